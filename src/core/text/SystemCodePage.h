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

// The plain letter that the system's transliteration gives each character,
// where it gives exactly one ASCII letter: 'O' for Ø, 'e' for é, none for ß
// (two letters), for a character of a script without such a letter, or for
// a character that is none.
using PlainLetters = std::array<std::optional<char>, 256>;
PlainLetters TransliterateToPlainLetters(const CodePageCharacters& characters);

}  // namespace drib
