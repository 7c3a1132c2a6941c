#include "core/text/CaseFold.h"

#include <algorithm>
#include <cctype>
#include <map>

#include "core/text/CodePage.h"
#include "core/text/SystemCodePage.h"

namespace drib {
namespace {

char32_t DecodeUtf8(std::string_view utf8) {
  if (utf8.empty()) return 0;
  const auto lead = static_cast<unsigned char>(utf8[0]);
  if (lead < 0x80) return lead;
  const int length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : 2;
  char32_t cp = lead & (0x3F >> (length - 1));
  for (int i = 1; i < length && i < static_cast<int>(utf8.size()); ++i)
    cp = (cp << 6) | (static_cast<unsigned char>(utf8[static_cast<std::size_t>(i)]) & 0x3F);
  return cp;
}

// Small letters to capitals for the scripts of single-byte code pages: Latin,
// Greek and Cyrillic. A range maps each small letter to small - shift; a
// paired range holds capital-small pairs side by side.
struct CaseRange {
  char32_t first, last;
  int shift;  // 0: pairs, the small letter of each pair on the odd (or even) side
  bool smallOnOdd = true;
};
constexpr CaseRange kCaseRanges[] = {
    {U'a', U'z', 0x20},        {0xE0, 0xFE, 0x20},       {0x100, 0x137, 0, true},  {0x139, 0x148, 0, false},
    {0x14A, 0x177, 0, true},   {0x179, 0x17E, 0, false}, {0x3B1, 0x3C9, 0x20},     {0x3AC, 0x3AC, 0x26},
    {0x3AD, 0x3AF, 0x25},      {0x3CC, 0x3CC, 0x40},     {0x3CD, 0x3CE, 0x3F},     {0x430, 0x44F, 0x20},
    {0x450, 0x45F, 0x50},      {0x491, 0x491, 1},
};

char32_t Capital(char32_t cp) {
  if (cp == 0xF7 || cp == 0x3C2) return cp;  // the division sign; final sigma stays as it is
  if (cp == 0xFF) return 0x178;              // ÿ
  for (const CaseRange& range : kCaseRanges) {
    if (cp < range.first || cp > range.last) continue;
    if (range.shift != 0) return cp - static_cast<char32_t>(range.shift);
    const bool odd = (cp & 1) != 0;
    return odd == range.smallOnOdd ? cp - 1 : cp;
  }
  return cp;
}

}  // namespace

CaseFold::CaseFold(int codePage) {
  std::map<char32_t, std::uint8_t> byteOf;
  std::array<char32_t, 256> codePoints{};
  for (int b = 0; b < 256; ++b) {
    const std::string character = CodePageToUtf8(std::string(1, static_cast<char>(b)), codePage);
    codePoints[static_cast<std::size_t>(b)] = DecodeUtf8(character);
    byteOf.emplace(codePoints[static_cast<std::size_t>(b)], static_cast<std::uint8_t>(b));
  }
  CodePageCharacters capitals;
  for (int b = 0; b < 256; ++b) {
    const auto found = byteOf.find(Capital(codePoints[static_cast<std::size_t>(b)]));
    table_[static_cast<std::size_t>(b)] = found != byteOf.end() ? found->second : static_cast<std::uint8_t>(b);
    capitals[static_cast<std::size_t>(b)] = Capital(codePoints[static_cast<std::size_t>(b)]);
  }
  // Letters are the bytes with a case: signs such as × or ª, which some
  // transliterations also make letters, keep their own bytes.
  std::array<bool, 256> hasCase{};
  for (std::size_t b = 0; b < table_.size(); ++b)
    if (table_[b] != b) hasCase[b] = hasCase[table_[b]] = true;
  const PlainLetters plain = TransliterateToPlainLetters(capitals);
  for (std::size_t b = 0; b < plain.size(); ++b)
    if (plain[b] && hasCase[b])
      table_[b] = static_cast<std::uint8_t>(std::toupper(static_cast<unsigned char>(*plain[b])));
}

std::string CaseFold::Fold(std::string_view raw) const {
  std::string out(raw);
  for (char& c : out) c = static_cast<char>(table_[static_cast<unsigned char>(c)]);
  return out;
}

bool CaseFold::Contains(std::string_view raw, std::string_view folded) const {
  if (folded.empty()) return true;  // also in an empty text
  const auto equal = [this](char a, char b) {
    return table_[static_cast<unsigned char>(a)] == static_cast<unsigned char>(b);
  };
  return std::search(raw.begin(), raw.end(), folded.begin(), folded.end(), equal) != raw.end();
}

}  // namespace drib
