#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

namespace drib::exe {

// The two builds of the game whose executables the editors know.
enum class Edition { Pc, Amiga };

// Positions inside the executables are 1-based: position 1 is the first byte.
using Position = std::uint32_t;
constexpr std::uint64_t OffsetOf(Position position) { return std::uint64_t{position} - 1; }

// The value of the longest prefix of hexadecimal digits (either case); 0 when
// the text does not begin with one.
std::int32_t HexVal(std::string_view text);

// One country's league settings: where its record lies in each executable.
// The anchor is the zero-based offset of the byte that counts the teams of the
// top division.
struct LeagueAddress {
  std::string_view countryName;  // as the game spells it; listed upper-cased
  std::string_view pcAnchorHex;  // six lower-case hexadecimal digits
  std::int32_t amigaAnchor;
};
inline constexpr std::size_t kLeagueCount = 65;
extern const std::array<LeagueAddress, kLeagueCount> LeagueAddressTable;

std::int32_t Anchor(const LeagueAddress& row, Edition edition);
// The first position of the row's settings record: anchor - 12.
Position LeagueRecordPosition(const LeagueAddress& row, Edition edition);

// A cup competition's entrant count and list, in each executable.
struct CupPositions {
  Position count;
  Position list;
};
struct CupLocation {
  std::string_view caption;  // the button that shows the competition
  CupPositions pc;
  std::optional<CupPositions> amiga;  // the Amiga build has no Copa America
};
inline constexpr std::size_t kCupCount = 6;
extern const std::array<CupLocation, kCupCount> CupLocations;
std::optional<CupPositions> CupPositionsOf(const CupLocation& cup, Edition edition);

// A run of the executable that holds names, first and last position inclusive.
enum class RegionKind { SeparatedNames, ThreeCharacterCodes, SeparatedNamesOrFullStop };
struct NameRegion {
  RegionKind kind;
  Position first;
  Position last;
};
inline constexpr std::size_t kNameRegionCount = 4;
using NameRegions = std::array<NameRegion, kNameRegionCount>;
// The regions in their order of scanning.
const NameRegions& NameRegionsOf(Edition edition);

// The bytes of the PC build that hold the career's starting season.
struct SeasonPositions {
  static constexpr Position firstYearMinusOne = 734203;
  static constexpr Position firstYear = 756687;
  static constexpr Position firstYearHexD = 834733;  // "D" and the first year's digit, read as hexadecimal
  static constexpr Position secondYear = 834742;
};

// Why a guarded editor command may not open its window yet, checked in this
// order; none when it may.
std::optional<std::string_view> EditorRefusal(bool executablePathSet, bool dataFolderOpened);

}  // namespace drib::exe
