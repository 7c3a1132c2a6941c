#pragma once

#include <array>
#include <optional>

namespace drib {

// What the system's own converter makes of each byte of a single-byte code
// page (by its Windows number): the character the byte stands for, or none
// where the code page leaves the byte undefined. Throws std::runtime_error
// when the system has no conversion for that code page.
//
// One implementation per system: iconv where there is one, the Win32
// code-page functions on Windows.
using CodePageCharacters = std::array<std::optional<char32_t>, 256>;
CodePageCharacters ReadSystemCodePage(int codePage);

}  // namespace drib
