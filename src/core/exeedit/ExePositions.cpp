/*
 * Holds the fixed byte positions the editors use in the PC and Amiga executables and picks between
 * them by Edition: each country's league record anchor, each cup's entrant count and list, and the
 * four name regions. A league row's PC anchor is kept as hexadecimal text and turned into a number
 * by HexVal, while its Amiga anchor is stored as a number already. EditorRefusal gives the message
 * that stops a guarded editor before the files are chosen.
 */
#include "core/exeedit/ExePositions.h"

namespace drib::exe {

namespace {

// Maps one ASCII hexadecimal digit to 0..15; -1 marks any other character, which HexVal takes as
// the end of the number.
int HexDigitValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

}  // namespace

std::int32_t HexVal(std::string_view text) {
  // Accumulates in unsigned 32-bit arithmetic, so text of more than eight digits wraps modulo 2^32
  // instead of overflowing a signed value. Example: "1aZ" reads 1, then 1*16+10 = 26, and stops at
  // Z.
  std::uint32_t value = 0;
  for (char c : text) {
    const int digit = HexDigitValue(c);
    if (digit < 0) break;
    value = value * 16 + static_cast<std::uint32_t>(digit);
  }
  return static_cast<std::int32_t>(value);
}

// The PC anchor of every row exceeds the Amiga anchor by 1035724.
const std::array<LeagueAddress, kLeagueCount> LeagueAddressTable = {{
    {"Albania", "14c941", 326517},    {"Algeria", "14cfb3", 328167},     {"Argentina", "14cfc7", 328187},
    {"Australia", "14cfe1", 328213},  {"Austria", "14c955", 326537},     {"Belarus", "14c969", 326557},
    {"Belgium", "14c97d", 326577},    {"Bolivia", "14d027", 328283},     {"Brazil", "14d03b", 328303},
    {"Bulgaria", "14c991", 326597},   {"Chile", "14d04f", 328323},       {"Columbia", "14d063", 328343},
    {"Croatia", "14c9a5", 326617},    {"Cyprus", "14c9b9", 326637},      {"Czech Rep.", "14c9cd", 326657},
    {"Denmark", "14c9e1", 326677},    {"El Salvador", "14d08b", 328383}, {"England", "14c9f5", 326697},
    {"Equador", "14d077", 328363},    {"Estonia", "14cb8b", 327103},     {"Faroe Isl.", "14cb9f", 327123},
    {"Finland", "14cbb3", 327143},    {"France", "14cbc7", 327163},      {"Germany", "14cbf1", 327205},
    {"Ghana", "14d22b", 328799},      {"Greece", "14cc1b", 327247},      {"Holland", "14cc2f", 327267},
    {"Hungary", "14ccb9", 327405},    {"Iceland", "14cccd", 327425},     {"India", "14d0b1", 328421},
    {"Israel", "14cce1", 327445},     {"Italy", "14ccf5", 327465},       {"Japan", "14d0c5", 328441},
    {"Latvia", "14cd1f", 327507},     {"Lithuania", "14cd33", 327527},   {"Luxembourg", "14cd47", 327547},
    {"Malta", "14cd5b", 327567},      {"Mexico", "14d0ef", 328483},      {"N. Ireland", "14cd6f", 327587},
    {"N. Zealand", "14d109", 328509}, {"Norway", "14cd83", 327607},      {"Paraguay", "14d141", 328565},
    {"Peru", "14d155", 328585},       {"Poland", "14cd97", 327627},      {"Portugal", "14cdab", 327647},
    {"R. Ireland", "14cdbf", 327667}, {"Romania", "14cdd3", 327687},     {"Russia", "14cde7", 327707},
    {"S. Africa", "14d169", 328605},  {"San Marino", "14cdfb", 327727},  {"Scotland", "14ce0f", 327747},
    {"Slovakia", "14ce79", 327853},   {"Slovenia", "14ce8d", 327873},    {"Spain", "14cea1", 327893},
    {"Surinam", "14d17d", 328625},    {"Sweden", "14cf3b", 328047},      {"Switzerland", "14cf4f", 328067},
    {"Taiwan", "14d191", 328645},     {"Turkey", "14cf63", 328087},      {"Ukraine", "14cf77", 328107},
    {"Uruguay", "14d1a5", 328665},    {"USA", "14d203", 328759},         {"Venezuela", "14d217", 328779},
    {"Wales", "14cf8b", 328127},      {"Yugoslavia", "14cf9f", 328147},
}};

std::int32_t Anchor(const LeagueAddress& row, Edition edition) {
  // PC rows parse their text on every call; Amiga rows are returned as stored.
  return edition == Edition::Pc ? HexVal(row.pcAnchorHex) : row.amigaAnchor;
}

Position LeagueRecordPosition(const LeagueAddress& row, Edition edition) {
  // Twelve back because the teams byte sits at record offset 13: for Albania on the Amiga, anchor
  // 326517 gives position 326505, zero-based offset 326504, and 326504 + 13 lands on 326517 again.
  return static_cast<Position>(Anchor(row, edition) - 12);
}

const std::array<CupLocation, kCupCount> CupLocations = {{
    {"CHAMPIONS LEAGUE", {1360237, 1360269}, CupPositions{324458, 324489}},
    {"WINNERS CUP", {1360311, 1360329}, CupPositions{324531, 324549}},
    {"UEFA CUP", {1360403, 1360421}, CupPositions{324623, 324641}},
    {"WORLD CUP", {1360612, 1360645}, CupPositions{324832, 324865}},
    {"EURO CUP", {1361610, 1361641}, CupPositions{325830, 325861}},
    {"COPA AMERICA", {1362004, 1362035}, std::nullopt},
}};

std::optional<CupPositions> CupPositionsOf(const CupLocation& cup, Edition edition) {
  // The PC pair is always present; the Amiga pair is empty for a cup the Amiga build lacks, so
  // callers must test the result.
  return edition == Edition::Pc ? std::optional<CupPositions>(cup.pc) : cup.amiga;
}

// Both tables are function-local statics, built once and returned by reference, so a caller may
// keep the reference. Their order is the scanning order, not position order: in the PC table the
// fourth region lies before the first.
const NameRegions& NameRegionsOf(Edition edition) {
  static const NameRegions pc = {{
      {RegionKind::SeparatedNames, 1355724, 1357087},
      {RegionKind::ThreeCharacterCodes, 1358233, 1358692},
      {RegionKind::SeparatedNames, 1358699, 1359302},
      {RegionKind::SeparatedNamesOrFullStop, 1353977, 1354396},
  }};
  static const NameRegions amiga = {{
      {RegionKind::SeparatedNames, 319948, 321341},
      {RegionKind::ThreeCharacterCodes, 322453, 322911},
      {RegionKind::SeparatedNames, 322919, 323521},
      {RegionKind::SeparatedNamesOrFullStop, 355727, 355870},
  }};
  return edition == Edition::Pc ? pc : amiga;
}

std::optional<std::string_view> EditorRefusal(bool executablePathSet, bool dataFolderOpened) {
  // The executable is checked before the data folder, so with neither chosen only the executable
  // message is given.
  if (!executablePathSet) return "Please Choose DRIB executable file first.";
  if (!dataFolderOpened) return "Please Choose DRIB data folder first.";
  return std::nullopt;
}

}  // namespace drib::exe
