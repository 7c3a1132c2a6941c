#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace drib {

// The single-byte code pages the editor offers for the game's text fields,
// by their Windows numbers; 1252 unless the settings choose another.
inline constexpr int kDefaultCodePageNumber = 1252;
inline constexpr std::array<int, 6> kOfferedCodePages = {1250, 1251, 1252, 1253, 1254, 1257};

// The code page a setting names: its number alone ("1253"), or with a
// "cp" or "windows-" prefix in any case. None for anything not offered.
std::optional<int> ParseCodePage(std::string_view setting);

// Code-page bytes to UTF-8 (the code page by its number, converted through
// the system's own converter), one character per byte. Every byte survives
// the way back: a byte the code page leaves undefined becomes a character no
// defined byte gives, and converts back to that byte:
//   0x80..0x9F: the control character of the same number (U+0080..U+009F),
//               as the system's own conversion does for such bytes;
//   any other:  the private-use character U+F700 + byte (0xAA: U+F7AA).
std::string CodePageToUtf8(std::string_view raw, int codePage = kDefaultCodePageNumber);

// UTF-8 to code-page bytes, one per character. Characters the code page
// cannot hold become '?'; invalid UTF-8 bytes are skipped.
std::string Utf8ToCodePage(std::string_view utf8, int codePage = kDefaultCodePageNumber);

// The code page's name as iconv and web pages know it: "WINDOWS-1253".
std::string CodePageName(int codePage);

}  // namespace drib
