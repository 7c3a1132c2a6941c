#pragma once

#include <string>
#include <string_view>

namespace drib {

// The single-byte code page of the game's text fields.
inline constexpr const char* kDefaultCodePage = "WINDOWS-1252";

// Code-page bytes to UTF-8. A byte the code page leaves undefined becomes the
// control character of the same number and converts back to that byte.
std::string CodePageToUtf8(std::string_view raw, const char* codePage = kDefaultCodePage);

// UTF-8 to code-page bytes, one per character. Characters the code page
// cannot hold become '?'; invalid UTF-8 bytes are skipped.
std::string Utf8ToCodePage(std::string_view utf8, const char* codePage = kDefaultCodePage);

// Whether the system can convert between the code page and UTF-8.
bool IsKnownCodePage(const char* codePage);

}  // namespace drib
