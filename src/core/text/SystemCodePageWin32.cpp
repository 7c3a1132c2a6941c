#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#include <windows.h>

#include <stdexcept>
#include <string>

#include "core/text/CodePage.h"
#include "core/text/SystemCodePage.h"

namespace drib {
namespace {

// The code-page tables of Windows give some bytes that other converters
// leave undefined a private-use character of their own (0xAA of 1253 reads
// as U+F8F9); they count as undefined here, so that such a byte reads the
// same as on other systems.
bool IsPrivateUse(wchar_t c) { return c >= 0xE000 && c <= 0xF8FF; }

}  // namespace

CodePageCharacters ReadSystemCodePage(int codePage) {
  CPINFO info{};
  if (!GetCPInfo(static_cast<UINT>(codePage), &info) || info.MaxCharSize != 1)
    throw std::runtime_error("No conversion from " + CodePageName(codePage));
  CodePageCharacters characters;
  for (int b = 0; b < 256; ++b) {
    const char in = static_cast<char>(b);
    wchar_t out[2] = {};
    // A byte the code page leaves undefined is an error here rather than a
    // stand-in character.
    const int written = MultiByteToWideChar(static_cast<UINT>(codePage), MB_ERR_INVALID_CHARS, &in, 1, out, 2);
    if (written == 1 && !IsPrivateUse(out[0])) characters[static_cast<std::size_t>(b)] = char32_t{out[0]};
  }
  return characters;
}

PlainLetters TransliterateToPlainLetters(const CodePageCharacters& characters) {
  // The system's best fit into US-ASCII (code page 20127) is its transliteration.
  constexpr UINT kUsAscii = 20127;
  PlainLetters letters;
  for (std::size_t b = 0; b < characters.size(); ++b) {
    if (!characters[b] || *characters[b] > 0xFFFF) continue;
    const wchar_t in = static_cast<wchar_t>(*characters[b]);
    char out[4] = {};
    const int written = WideCharToMultiByte(kUsAscii, 0, &in, 1, out, sizeof out, nullptr, nullptr);
    const unsigned char letter = static_cast<unsigned char>(out[0]);
    if (written == 1 && letter < 0x80 && ((letter >= 'A' && letter <= 'Z') || (letter >= 'a' && letter <= 'z')))
      letters[b] = out[0];
  }
  return letters;
}

}  // namespace drib
