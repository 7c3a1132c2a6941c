/*
 * Moves a team between its 684-byte image and the head array plus the player images, and reads and
 * writes the named head fields at the offsets in TeamRecord::Offset. Text fields go through
 * DecodeText and EncodeText over spans of fixed width.
 */
#include "core/teamdata/TeamRecord.h"

#include <algorithm>

#include "core/teamdata/TextField.h"

namespace drib {

TeamRecord TeamRecord::FromBytes(std::span<const std::uint8_t, kSize> image) {
  TeamRecord team;
  std::copy_n(image.begin(), kHeadSize, team.head.begin());
  // Player j's image begins at kHeadSize + j * PlayerRecord::kSize, so player 0 follows the 76
  // head bytes directly.
  for (std::size_t j = 0; j < kPlayerCount; ++j)
    std::copy_n(image.begin() + kHeadSize + j * PlayerRecord::kSize, PlayerRecord::kSize,
                team.players[j].bytes.begin());
  return team;
}

void TeamRecord::WriteTo(std::span<std::uint8_t, kSize> image) const {
  std::copy(head.begin(), head.end(), image.begin());
  for (std::size_t j = 0; j < kPlayerCount; ++j)
    std::copy(players[j].bytes.begin(), players[j].bytes.end(),
              image.begin() + kHeadSize + j * PlayerRecord::kSize);
}

void TeamRecord::setGeneralNumber(int v) {
  // Only the low 16 bits of v are kept, high byte first: 300 stores 0x01, 0x2C and reads back as 1
  // * 256 + 44 = 300.
  head[Offset::generalNumber] = static_cast<std::uint8_t>((v >> 8) & 0xFF);
  head[Offset::generalNumber + 1] = static_cast<std::uint8_t>(v & 0xFF);
}

std::string TeamRecord::teamName() const {
  return DecodeText(std::span(head).subspan(Offset::teamName, kTeamNameWidth));
}

void TeamRecord::setTeamName(std::string_view raw) {
  EncodeText(raw, std::span(head).subspan(Offset::teamName, kTeamNameWidth));
}

std::string TeamRecord::coachName() const {
  return DecodeText(std::span(head).subspan(Offset::coachName, kCoachNameWidth));
}

void TeamRecord::setCoachName(std::string_view raw) {
  EncodeText(raw, std::span(head).subspan(Offset::coachName, kCoachNameWidth));
}

namespace {
std::size_t KitOffset(TeamRecord::Kit which, TeamRecord::KitField field) {
  const std::size_t base =
      which == TeamRecord::Kit::Home ? TeamRecord::Offset::homeKit : TeamRecord::Offset::awayKit;
  // KitField order picks the byte: the away kit's Shorts (3) is head[31 + 3] = head[34].
  return base + static_cast<std::size_t>(field);
}
}  // namespace

std::uint8_t TeamRecord::kit(Kit which, KitField field) const { return head[KitOffset(which, field)]; }

void TeamRecord::setKit(Kit which, KitField field, std::uint8_t v) { head[KitOffset(which, field)] = v; }

}  // namespace drib
