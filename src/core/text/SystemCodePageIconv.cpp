#include <iconv.h>

#include <stdexcept>
#include <string>

#include "text/CodePage.h"
#include "text/SystemCodePage.h"

namespace drib {

CodePageCharacters ReadSystemCodePage(int codePage) {
  const std::string name = CodePageName(codePage);
  const iconv_t handle = iconv_open("UTF-32LE", name.c_str());
  if (handle == reinterpret_cast<iconv_t>(-1)) throw std::runtime_error("No conversion from " + name);
  CodePageCharacters characters;
  for (int b = 0; b < 256; ++b) {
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

}  // namespace drib
