#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/common/Bytes.h"
#include "core/common/Expected.h"
#include "core/exeedit/ExePositions.h"
#include "core/exeedit/ExecutableFile.h"

namespace drib::exe {

// A country's league settings: a 14-byte header and, for 2, 3 or 4 divisions,
// the first 7, 13 or 19 bytes of the division block that follows it. Offsets
// count from the header's first byte; bytes without a field are carried as read.
struct LeagueSettingsRecord {
  static constexpr std::size_t kHeaderSize = 14;
  struct Offset {
    static constexpr std::size_t competition = 0;
    static constexpr std::size_t startMonth = 3;
    static constexpr std::size_t endMonth = 4;
    static constexpr std::size_t divisions = 9;
    static constexpr std::size_t matches = 10;
    static constexpr std::size_t pointsPerWin = 11;
    static constexpr std::size_t substitutes = 12;  // high digit: substitutes, low digit: most substitutes
  };
  // Teams of each division, top first, and how many go up or down from it.
  static constexpr std::array<std::size_t, 4> kTeamsOffset = {13, 19, 25, 31};
  static constexpr std::array<std::size_t, 4> kPromotionOffset = {16, 20, 26, 32};

  std::array<std::uint8_t, kHeaderSize> header{};
  Bytes block;

  std::uint8_t divisions() const { return header[Offset::divisions]; }
  bool Holds(std::size_t offset) const { return offset < kHeaderSize + block.size(); }
  std::uint8_t at(std::size_t offset) const;
  void set(std::size_t offset, std::uint8_t value);
};

// 7, 13 or 19 for 2, 3 or 4 divisions; 0 for any other value.
std::size_t DivisionBlockLength(std::uint8_t divisions);

// The last position the league settings editors use in an executable.
Position LastLeaguePosition(Edition edition);

Expected<LeagueSettingsRecord> ReadLeagueRecord(ExecutableFile& file, const LeagueAddress& row, Edition edition);
// The header, then the block directly after it.
std::optional<IoError> WriteLeagueRecord(ExecutableFile& file, const LeagueAddress& row, Edition edition,
                                         const LeagueSettingsRecord& record);

// The anchor as shown beside the country: "1362241 / 14C941".
std::string AnchorText(const LeagueAddress& row, Edition edition);

// The month lists: the start-month list holds the twelve months three times
// over, the end-month list once; entry k stands for the byte 8k.
inline constexpr int kStartMonthEntries = 36;
inline constexpr int kEndMonthEntries = 12;
extern const std::array<std::string_view, 12> kMonthNames;
// The entry a month byte shows (byte / 8, halves to even); none when the list
// has no such entry or the entry's own byte would exceed 255.
std::optional<int> MonthEntryOfByte(std::uint8_t value, int entryCount);
// The byte an entry stands for; none above 255.
std::optional<std::uint8_t> MonthByteOfEntry(int entry);

// The two hexadecimal digits of the substitutes byte, upper case.
std::string HighDigit(std::uint8_t value);
std::string LowDigit(std::uint8_t value);

// What the editor's boxes hold when SAVE is pressed. A month entry of -1 keeps the byte.
struct LeagueBoxes {
  int startMonthEntry = -1;
  int endMonthEntry = -1;
  std::string matches, pointsPerWin, substitutes, maxSubstitutes;
  std::array<std::string, 4> teams, promotion;
};
// Puts the boxes into the fields the record holds. Every box that is used is
// checked first: on the first bad one the record is left alone and the
// returned text names the box and what it must hold.
std::optional<std::string> ApplyBoxes(LeagueSettingsRecord& record, const LeagueBoxes& boxes);

// A whole number 0..255 written in decimal digits.
std::optional<std::uint8_t> ParseByteText(std::string_view text);
// One hexadecimal digit of either case.
std::optional<std::uint8_t> ParseHexDigit(std::string_view text);
// Digits with an optional sign and decimal point: what the season boxes accept while typing.
bool IsNumberText(std::string_view text);

// The career's starting season (PC only): a byte and the position it goes to.
struct SeasonByte {
  Position position;
  std::uint8_t value;
};
struct SeasonWrite {
  std::array<SeasonByte, 4> bytes{};
  std::string refusal;  // set when the boxes cannot be written
};
// The first year must be 1..9 (its bytes are the year minus one and 208 plus
// the year), the second 0..255.
SeasonWrite SeasonBytes(std::string_view firstYearText, std::string_view secondYearText);
// A season byte as shown in its box: two digits at least.
std::string SeasonBoxText(std::uint8_t value);

// The team counts of divisions 0..3 in the record, 0 where its block does not reach.
std::array<int, 4> ExecutableTeamCounts(const LeagueSettingsRecord& record);
// One line per division whose counts differ: "ENGLAND  20D0" for the
// executable's count and the same with the data's count.
struct CountMismatch {
  std::string executable, data;
};
std::vector<CountMismatch> CompareTeamCounts(std::string_view country, const std::array<int, 4>& executable,
                                             const std::array<int, 4>& data);

}  // namespace drib::exe
