/*
 * Converts text between single-byte code pages and UTF-8 through one cached ByteTable per code
 * page, built from ReadSystemCodePage. CodePageToUtf8 looks up each byte in toUnicode.
 * Utf8ToCodePage splits the UTF-8 with NextCharacter and looks up each character in fromUnicode.
 * ParseCodePage turns a setting into an offered code-page number, and CodePageName turns a number
 * into a converter name.
 */
#include "core/text/CodePage.h"

#include <algorithm>
#include <cctype>
#include <map>
#include <memory>
#include <mutex>
#include <unordered_map>

#include "core/text/SystemCodePage.h"

namespace drib {
namespace {

constexpr char32_t kUndefinedHighBase = 0xF700;

// Each code page is read through the system's converter once into a table of
// its 256 bytes; both directions then use that table, so they are exact
// inverses.
struct ByteTable {
  std::array<char32_t, 256> toUnicode{};
  std::unordered_map<char32_t, unsigned char> fromUnicode;
};

char32_t UndefinedByteCharacter(unsigned char byte) {
  return byte >= 0x80 && byte <= 0x9F ? char32_t{byte} : kUndefinedHighBase + byte;
}

ByteTable BuildTable(int codePage) {
  const CodePageCharacters characters = ReadSystemCodePage(codePage);
  ByteTable table;
  for (int b = 0; b < 256; ++b) {
    const auto byte = static_cast<unsigned char>(b);
    table.toUnicode[byte] = characters[byte].value_or(UndefinedByteCharacter(byte));
  }
  // The table is filled from 255 down, so when two bytes give the same character the lower byte is
  // written last and wins.
  for (int b = 255; b >= 0; --b) table.fromUnicode[table.toUnicode[static_cast<std::size_t>(b)]] = static_cast<unsigned char>(b);
  return table;
}

const ByteTable& TableOf(int codePage) {
  static std::mutex mutex;
  // Tables are built on first use and kept for the program's life; each sits behind a unique_ptr,
  // so a returned reference keeps pointing at the same table as the map grows.
  static std::map<int, std::unique_ptr<ByteTable>> tables;
  // The lock covers both the lookup and the building, so concurrent first requests for a code page
  // build its table once.
  const std::lock_guard lock(mutex);
  std::unique_ptr<ByteTable>& table = tables[codePage];
  if (!table) table = std::make_unique<ByteTable>(BuildTable(codePage));
  return *table;
}

void AppendUtf8(char32_t c, std::string& out) {
  if (c < 0x80) {
    out.push_back(static_cast<char>(c));
  } else if (c < 0x800) {
    // For example, é (U+00E9) becomes 0xC0 | 3 = 0xC3, then 0x80 | 0x29 = 0xA9.
    out.push_back(static_cast<char>(0xC0 | (c >> 6)));
    out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
  } else if (c < 0x10000) {
    out.push_back(static_cast<char>(0xE0 | (c >> 12)));
    out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
  } else {
    out.push_back(static_cast<char>(0xF0 | (c >> 18)));
    out.push_back(static_cast<char>(0x80 | ((c >> 12) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
  }
}

// The character at the start of `utf8` and its length; length 0 for a byte
// that starts no valid sequence.
std::pair<char32_t, std::size_t> NextCharacter(std::string_view utf8) {
  const auto lead = static_cast<unsigned char>(utf8[0]);
  std::size_t length = 0;
  char32_t c = 0;
  if (lead < 0x80) return {lead, 1};
  if ((lead & 0xE0) == 0xC0) length = 2, c = lead & 0x1F;
  else if ((lead & 0xF0) == 0xE0) length = 3, c = lead & 0x0F;
  else if ((lead & 0xF8) == 0xF0) length = 4, c = lead & 0x07;
  // A lead byte of 0x80..0xBF or 0xF8 and up, or a sequence cut off at the end of the text, gives
  // length 0.
  if (length == 0 || length > utf8.size()) return {0, 0};
  for (std::size_t i = 1; i < length; ++i) {
    const auto next = static_cast<unsigned char>(utf8[i]);
    if ((next & 0xC0) != 0x80) return {0, 0};
    c = c << 6 | (next & 0x3F);
  }
  return {c, length};
}

}  // namespace

std::optional<int> ParseCodePage(std::string_view setting) {
  const auto blank = [](char c) { return c == ' ' || c == '\t'; };
  while (!setting.empty() && blank(setting.front())) setting.remove_prefix(1);
  while (!setting.empty() && blank(setting.back())) setting.remove_suffix(1);
  std::string text;
  for (char c : setting) text.push_back(static_cast<char>(std::tolower(static_cast<unsigned char>(c))));
  // Both prefixes are tried in turn, so "Windows-1250" and "cp1250" both reduce to "1250".
  for (std::string_view prefix : {"windows-", "cp"})
    if (text.starts_with(prefix)) text.erase(0, prefix.size());
  // Only the exact decimal forms of the offered numbers match, so "1255" and "01252" give none.
  for (int number : kOfferedCodePages)
    if (text == std::to_string(number)) return number;
  return std::nullopt;
}

std::string CodePageToUtf8(std::string_view raw, int codePage) {
  const ByteTable& table = TableOf(codePage);
  std::string out;
  out.reserve(raw.size() * 2);
  for (char c : raw) AppendUtf8(table.toUnicode[static_cast<unsigned char>(c)], out);
  return out;
}

std::string Utf8ToCodePage(std::string_view utf8, int codePage) {
  const ByteTable& table = TableOf(codePage);
  std::string out;
  out.reserve(utf8.size());
  while (!utf8.empty()) {
    const auto [c, length] = NextCharacter(utf8);
    if (length == 0) {
      // Only the one bad byte is dropped, and decoding resumes at the next byte.
      utf8.remove_prefix(1);
      continue;
    }
    const auto found = table.fromUnicode.find(c);
    out.push_back(found == table.fromUnicode.end() ? '?' : static_cast<char>(found->second));
    utf8.remove_prefix(length);
  }
  return out;
}

std::string CodePageName(int codePage) { return "WINDOWS-" + std::to_string(codePage); }

}  // namespace drib
