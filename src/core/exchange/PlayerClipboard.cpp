/*
 * Formats one copied player as a row of the clipboard list, turning record bytes into labels
 * through the reference and price tables and falling back to "?" where a table has no entry.
 */
#include "core/exchange/PlayerClipboard.h"

#include <algorithm>

#include "core/teamdata/ReferenceTables.h"
#include "core/valuation/PriceTable.h"

namespace drib {
namespace {
constexpr int kPositionShift = 32;  // the position sits in the high three bits of positionFace
constexpr const char* kSeparator = "  ";
constexpr const char* kUnknown = "?";

std::string NameWithoutZeros(const PlayerRecord& player) {
  const auto first = player.bytes.begin() + PlayerRecord::Offset::playerName;
  std::string name(first, first + PlayerRecord::kPlayerNameWidth);
  // Zero bytes pad the fixed-width name, and all of them are dropped, not only the trailing ones.
  name.erase(std::remove(name.begin(), name.end(), '\0'), name.end());
  return name;
}
}  // namespace

std::string ClipboardRowText(const PlayerRecord& player) {
  // Integer division by 32 keeps the top three bits of the byte: 0x65 (101) / 32 gives position 3.
  const std::string position(PositionLabel(player.positionFace() / kPositionShift).value_or(kUnknown));
  const std::string nationality(NationalityLabel(player.nationality()).value_or(kUnknown));
  const std::string price = player.valueIndex() < PriceTable.size() ? std::string(PriceTable[player.valueIndex()]) : kUnknown;
  return std::to_string(player.shirtNumber()) + kSeparator + NameWithoutZeros(player) + kSeparator + position +
         kSeparator + nationality + kSeparator + price;
}

}  // namespace drib
