#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#include <windows.h>

#include <stdexcept>
#include <string>

#include "text/CodePage.h"
#include "text/SystemCodePage.h"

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

}  // namespace drib
