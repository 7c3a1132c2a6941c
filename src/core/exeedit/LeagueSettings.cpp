/*
 * Moves a country's league settings record between the executable and the settings editor.
 * ReadLeagueRecord reads the header, takes the division count from it to size the block, and
 * WriteLeagueRecord puts both back in one write. ApplyBoxes checks the editor's text boxes into a
 * copy of the record before replacing it. The month, hexadecimal-digit and season helpers convert
 * between stored bytes and what the boxes show, and the team-count functions compare the record
 * with counts from the data folder.
 */
#include "core/exeedit/LeagueSettings.h"

#include <algorithm>
#include <cctype>
#include <cstdio>

namespace drib::exe {

namespace {

using Record = LeagueSettingsRecord;

constexpr std::array<const char*, 4> kTeamsBoxNames = {"PREMIERE", "FIRST", "SECOND", "THIRD"};
constexpr std::array<const char*, 4> kPromotionBoxNames = {"Relegate", "Promote / Relegate (FIRST)",
                                                           "Promote / Relegate (SECOND)", "Promote (THIRD)"};

std::string MustBeByte(const char* box) { return std::string(box) + " must be a whole number from 0 to 255."; }

std::string UpperHex(std::uint32_t value) {
  char text[16];
  std::snprintf(text, sizeof text, "%X", static_cast<unsigned>(value));
  return text;
}

}  // namespace

// Offsets 0..13 index the header and the rest the block; vector::at throws std::out_of_range for
// an offset the block does not reach, so callers test Holds first.
std::uint8_t Record::at(std::size_t offset) const {
  return offset < kHeaderSize ? header[offset] : block.at(offset - kHeaderSize);
}

void Record::set(std::size_t offset, std::uint8_t value) {
  if (offset < kHeaderSize)
    header[offset] = value;
  else
    block.at(offset - kHeaderSize) = value;
}

// Each further division adds six bytes, ending on that division's promotion byte: 3 divisions give
// 13 block bytes, offsets 14..26, covering teams at 25 and promotion at 26.
std::size_t DivisionBlockLength(std::uint8_t divisions) {
  switch (divisions) {
    case 2:
      return 7;
    case 3:
      return 13;
    case 4:
      return 19;
    default:
      return 0;
  }
}

Position LastLeaguePosition(Edition edition) {
  Position last = 0;
  for (const LeagueAddress& row : LeagueAddressTable)
    last = std::max<Position>(last, LeagueRecordPosition(row, edition) + Record::kPromotionOffset[3]);
  if (edition == Edition::Pc)
    last = std::max({last, SeasonPositions::firstYearMinusOne, SeasonPositions::firstYear,
                     SeasonPositions::firstYearHexD, SeasonPositions::secondYear});
  return last;
}

Expected<Record> ReadLeagueRecord(ExecutableFile& file, const LeagueAddress& row, Edition edition) {
  const Position first = LeagueRecordPosition(row, edition);
  // The header must come first, since its divisions byte decides the block length; any value but
  // 2, 3 or 4 leaves the block empty.
  Expected<Bytes> header = file.Read(first, Record::kHeaderSize);
  if (!header) return header.error();
  Record record;
  std::copy(header.value().begin(), header.value().end(), record.header.begin());
  if (const std::size_t length = DivisionBlockLength(record.divisions())) {
    Expected<Bytes> block = file.Read(first + Record::kHeaderSize, length);
    if (!block) return block.error();
    record.block = std::move(block).value();
  }
  return record;
}

std::optional<IoError> WriteLeagueRecord(ExecutableFile& file, const LeagueAddress& row, Edition edition,
                                         const Record& record) {
  // One run, so that a refused write leaves neither part written.
  Bytes image(record.header.begin(), record.header.end());
  image.insert(image.end(), record.block.begin(), record.block.end());
  return file.Write(LeagueRecordPosition(row, edition), image);
}

std::string AnchorText(const LeagueAddress& row, Edition edition) {
  // The decimal part always comes from Anchor; the hexadecimal part is the table's own text for
  // the PC and is formatted from the number for the Amiga.
  const std::int32_t anchor = Anchor(row, edition);
  std::string hex;
  if (edition == Edition::Pc) {
    hex = row.pcAnchorHex;
    std::transform(hex.begin(), hex.end(), hex.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
  } else {
    hex = UpperHex(static_cast<std::uint32_t>(anchor));
  }
  return std::to_string(anchor) + " / " + hex;
}

const std::array<std::string_view, 12> kMonthNames = {"January",   "February", "March",    "April",
                                                      "May",       "June",     "July",     "August",
                                                      "September", "October",  "November", "December"};

std::optional<int> MonthEntryOfByte(std::uint8_t value, int entryCount) {
  // Rounds byte/8 to the nearest entry, halves to the even one: 12 gives 1 rest 4, odd, so 2; 20
  // gives 2 rest 4 and stays 2; 13 gives 2. From 252 up the entry is 32, whose byte 256 does not
  // fit, so none.
  int entry = value / 8;
  const int rest = value % 8;
  if (rest > 4 || (rest == 4 && entry % 2 == 1)) ++entry;
  if (entry >= entryCount || !MonthByteOfEntry(entry)) return std::nullopt;
  return entry;
}

std::optional<std::uint8_t> MonthByteOfEntry(int entry) {
  // Only entries 0..31 have a byte, since 32*8 = 256.
  if (entry < 0 || entry * 8 > 255) return std::nullopt;
  return static_cast<std::uint8_t>(entry * 8);
}

// Example: 0x3A gives "3" and "A".
std::string HighDigit(std::uint8_t value) { return UpperHex(value >> 4); }
std::string LowDigit(std::uint8_t value) { return UpperHex(value & 0x0F); }

std::optional<std::uint8_t> ParseByteText(std::string_view text) {
  // At most three digits, so the sum stays below 1000 before the 255 test; a sign, a space or
  // empty text is refused, while "007" reads as 7.
  if (text.empty() || text.size() > 3) return std::nullopt;
  int value = 0;
  for (char c : text) {
    if (c < '0' || c > '9') return std::nullopt;
    value = value * 10 + (c - '0');
  }
  if (value > 255) return std::nullopt;
  return static_cast<std::uint8_t>(value);
}

std::optional<std::uint8_t> ParseHexDigit(std::string_view text) {
  // The cast to unsigned char keeps isxdigit defined for characters above 127; HexVal of one valid
  // digit gives 0..15.
  if (text.size() != 1 || !std::isxdigit(static_cast<unsigned char>(text[0]))) return std::nullopt;
  return static_cast<std::uint8_t>(HexVal(text));
}

bool IsNumberText(std::string_view text) {
  // A lone sign or point has no digits and is refused, as is a second point: "+.5" passes, "1.2.3"
  // does not.
  std::size_t i = 0;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
  bool digits = false, point = false;
  for (; i < text.size(); ++i) {
    if (text[i] >= '0' && text[i] <= '9') {
      digits = true;
    } else if (text[i] == '.' && !point) {
      point = true;
    } else {
      return false;
    }
  }
  return digits;
}

std::optional<std::string> ApplyBoxes(Record& record, const LeagueBoxes& boxes) {
  // Every change goes into this copy, which replaces the record only after all boxes pass.
  Record edited = record;
  if (boxes.startMonthEntry >= 0) {
    // The start list has 36 entries, but only the first 32 fit in a byte, so the last four are
    // refused here.
    const auto month = MonthByteOfEntry(boxes.startMonthEntry);
    if (!month)
      return "Starting Month: the month chosen lies beyond what the game can store; choose one of the first 32.";
    edited.header[Record::Offset::startMonth] = *month;
  }
  if (boxes.endMonthEntry >= 0) {
    const auto month = MonthByteOfEntry(boxes.endMonthEntry);
    if (!month || boxes.endMonthEntry >= kEndMonthEntries) return "End Month: choose one of the twelve months.";
    edited.header[Record::Offset::endMonth] = *month;
  }
  struct ByteBox {
    std::size_t offset;
    const std::string& text;
    const char* name;
  };
  std::vector<ByteBox> byteBoxes = {{Record::Offset::pointsPerWin, boxes.pointsPerWin, "Points Per Win"},
                                    {Record::Offset::matches, boxes.matches, "Number Of Matches"}};
  // Boxes are checked in this order, points, matches, then each division's teams and promotion,
  // and the first failure is the one reported.
  for (std::size_t k = 0; k < 4; ++k) {
    byteBoxes.push_back({Record::kTeamsOffset[k], boxes.teams[k], kTeamsBoxNames[k]});
    byteBoxes.push_back({Record::kPromotionOffset[k], boxes.promotion[k], kPromotionBoxNames[k]});
  }
  for (const ByteBox& box : byteBoxes) {
    if (!edited.Holds(box.offset)) continue;  // a division the record does not have
    const auto value = ParseByteText(box.text);
    if (!value) return MustBeByte(box.name);
    edited.set(box.offset, *value);
  }
  // The two substitute boxes are always required, whatever the division count; 3 and A combine
  // into 0x3A, 58.
  const auto substitutes = ParseHexDigit(boxes.substitutes);
  if (!substitutes) return "Number of Subs must be one hexadecimal digit, 0 to 9 or A to F.";
  const auto maxSubstitutes = ParseHexDigit(boxes.maxSubstitutes);
  if (!maxSubstitutes) return "Max Subs must be one hexadecimal digit, 0 to 9 or A to F.";
  edited.header[Record::Offset::substitutes] = static_cast<std::uint8_t>(*substitutes * 16 + *maxSubstitutes);
  record = std::move(edited);
  return std::nullopt;
}

SeasonWrite SeasonBytes(std::string_view firstYearText, std::string_view secondYearText) {
  SeasonWrite write;
  const auto first = ParseByteText(firstYearText);
  // The first year is checked before the second, so only its message shows when both are wrong; on
  // a refusal the bytes stay zeroed and must not be written.
  if (!first || *first < 1 || *first > 9) {
    write.refusal = "The first year of the season must be a number from 1 to 9.";
    return write;
  }
  const auto second = ParseByteText(secondYearText);
  if (!second) {
    write.refusal = "The second year of the season must be a whole number from 0 to 255.";
    return write;
  }
  // HexVal of "D" and the year: year 5 gives 0xD5, 213, so years 5 and 6 give the four bytes 4, 5,
  // 213 and 6.
  const std::string hexD = "D" + std::to_string(*first);
  write.bytes = {{{SeasonPositions::firstYearMinusOne, static_cast<std::uint8_t>(*first - 1)},
                  {SeasonPositions::firstYear, *first},
                  {SeasonPositions::firstYearHexD, static_cast<std::uint8_t>(HexVal(hexD))},
                  {SeasonPositions::secondYear, *second}}};
  return write;
}

// 7 shows as "07", 12 as "12".
std::string SeasonBoxText(std::uint8_t value) { return (value <= 9 ? "0" : "") + std::to_string(value); }

std::array<int, 4> ExecutableTeamCounts(const Record& record) {
  // Division 0's teams byte lies in the header and is always read; the other divisions need the
  // block to reach their offset.
  std::array<int, 4> counts{};
  for (std::size_t k = 0; k < 4; ++k)
    if (record.Holds(Record::kTeamsOffset[k])) counts[k] = record.at(Record::kTeamsOffset[k]);
  return counts;
}

std::vector<CountMismatch> CompareTeamCounts(std::string_view country, const std::array<int, 4>& executable,
                                             const std::array<int, 4>& data) {
  std::vector<CountMismatch> lines;
  for (std::size_t k = 0; k < 4; ++k) {
    if (executable[k] == data[k]) continue;
    // Divisions are labelled D0 to D3 by index: country England with 20 in the executable and 22
    // in the data gives "England  20D0" and "England  22D0".
    const std::string division = "D" + std::to_string(k);
    const std::string start = std::string(country) + "  ";
    lines.push_back({start + std::to_string(executable[k]) + division, start + std::to_string(data[k]) + division});
  }
  return lines;
}

}  // namespace drib::exe
