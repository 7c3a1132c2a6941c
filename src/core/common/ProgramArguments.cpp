/*
 * Builds the UTF-8 argument words, then a main-style pointer array into them. The pointers are
 * taken only after words_ is complete, so they stay valid as long as words_ is left unchanged.
 */
#include "core/common/ProgramArguments.h"

#ifdef _WIN32
#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#include <windows.h>
// windows.h first: shellapi.h needs its types.
#include <shellapi.h>

#include "core/text/Utf16.h"
#endif

namespace drib {

ProgramArguments::ProgramArguments(int argc, char** argv) {
#ifdef _WIN32
  int count = 0;
  if (wchar_t** wide = CommandLineToArgvW(GetCommandLineW(), &count)) {
    for (int i = 0; i < count; ++i) {
      const std::wstring_view word(wide[i]);
      words_.push_back(Utf16UnitsToUtf8(std::u16string(word.begin(), word.end())));
    }
    LocalFree(wide);
  } else {
    // If the wide command line cannot be split, the narrow argv is used as given.
    words_.assign(argv, argv + argc);
  }
#else
  words_.assign(argv, argv + argc);
#endif
  for (std::string& word : words_) pointers_.push_back(word.data());
  pointers_.push_back(nullptr);
}

}  // namespace drib
