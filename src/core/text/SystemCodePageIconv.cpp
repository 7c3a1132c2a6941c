/*
 * Builds the code-page tables with iconv. ReadSystemCodePage converts each byte on its own to
 * UTF-32LE and records the character it gives. TransliterateToPlainLetters converts each character
 * to ASCII with transliteration under the C.UTF-8 locale, keeping only results that are a single
 * ASCII letter.
 */
#include <iconv.h>
#include <locale.h>

#include <cctype>
#include <stdexcept>
#include <string>

#include "core/text/CodePage.h"
#include "core/text/SystemCodePage.h"

namespace drib {

CodePageCharacters ReadSystemCodePage(int codePage) {
  const std::string name = CodePageName(codePage);
  const iconv_t handle = iconv_open("UTF-32LE", name.c_str());
  if (handle == reinterpret_cast<iconv_t>(-1)) throw std::runtime_error("No conversion from " + name);
  CodePageCharacters characters;
  for (int b = 0; b < 256; ++b) {
    // The conversion state is reset before each byte, so no byte's result depends on the byte
    // before.
    iconv(handle, nullptr, nullptr, nullptr, nullptr);
    char in = static_cast<char>(b);
    unsigned char out[8];
    char* inPtr = &in;
    char* outPtr = reinterpret_cast<char*>(out);
    std::size_t inLeft = 1, outLeft = sizeof out;
    const bool defined = iconv(handle, &inPtr, &inLeft, &outPtr, &outLeft) != static_cast<std::size_t>(-1) &&
                         inLeft == 0 && sizeof out - outLeft == 4;
    if (defined)
      characters[static_cast<std::size_t>(b)] =
          static_cast<char32_t>(out[0] | out[1] << 8 | out[2] << 16 | out[3] << 24);
  }
  iconv_close(handle);
  return characters;
}

PlainLetters TransliterateToPlainLetters(const CodePageCharacters& characters) {
  PlainLetters letters;
  // The transliteration follows the locale's character type; C.UTF-8 holds
  // the same tables on every machine, whatever the user's language. It is
  // set for this thread only, while the table is made.
  const locale_t utf8 = newlocale(LC_CTYPE_MASK, "C.UTF-8", static_cast<locale_t>(nullptr));
  // Without a C.UTF-8 locale the table stays empty, and no letter is made plain.
  if (utf8 == static_cast<locale_t>(nullptr)) return letters;
  const locale_t previous = uselocale(utf8);
  const iconv_t handle = iconv_open("ASCII//TRANSLIT", "UTF-32LE");
  if (handle != reinterpret_cast<iconv_t>(-1)) {
    for (std::size_t b = 0; b < characters.size(); ++b) {
      if (!characters[b]) continue;
      iconv(handle, nullptr, nullptr, nullptr, nullptr);
      const char32_t c = *characters[b];
      char in[4] = {static_cast<char>(c & 0xFF), static_cast<char>((c >> 8) & 0xFF),
                    static_cast<char>((c >> 16) & 0xFF), static_cast<char>((c >> 24) & 0xFF)};
      char out[8];
      char* inPtr = in;
      char* outPtr = out;
      std::size_t inLeft = sizeof in, outLeft = sizeof out;
      const bool converted = iconv(handle, &inPtr, &inLeft, &outPtr, &outLeft) != static_cast<std::size_t>(-1);
      // Only a one-byte result that is an ASCII letter counts; a two-letter result or a non-letter
      // such as '?' is dropped.
      if (converted && sizeof out - outLeft == 1 && std::isalpha(static_cast<unsigned char>(out[0])) &&
          static_cast<unsigned char>(out[0]) < 0x80)
        letters[b] = out[0];
    }
    iconv_close(handle);
  }
  // The thread's previous locale is put back before the temporary one is freed.
  uselocale(previous);
  freelocale(utf8);
  return letters;
}

}  // namespace drib
