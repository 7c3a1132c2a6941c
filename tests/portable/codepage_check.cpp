// Checks the code-page conversion of the system it runs on against the
// reference table of every offered code page (tests/data/codepages), so
// that every system's converter reads each byte as the same character and
// gives every byte back. Built for each system the core is built for; run
// with the table's path, it lists each difference and fails on any.
#include <cstdio>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>

#include "core/text/CodePage.h"

namespace {

std::string Utf8Of(char32_t c) {
  std::string out;
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (c < 0x800) {
    out += static_cast<char>(0xC0 | (c >> 6));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    out += static_cast<char>(0xE0 | (c >> 12));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  }
  return out;
}

std::string Hex(unsigned value) {
  char text[16];
  std::snprintf(text, sizeof text, "%02X", value);
  return text;
}

// Compares one code page's 256 bytes with their characters from the table;
// the number of differences.
int CheckCodePage(int codePage, const std::string (&expected)[256]) {
  int differences = 0;
  std::string allBytes;
  for (int b = 0; b < 256; ++b) {
    const std::string byte(1, static_cast<char>(b));
    allBytes += byte;
    const std::string shown = drib::CodePageToUtf8(byte, codePage);
    const std::string back = drib::Utf8ToCodePage(shown, codePage);
    if (shown != expected[b] || back != byte) {
      std::cerr << "cp " << codePage << ", byte " << Hex(static_cast<unsigned>(b))
                << (shown != expected[b] ? ": not the character of the table" : ": not given back") << "\n";
      ++differences;
    }
  }
  if (drib::Utf8ToCodePage(drib::CodePageToUtf8(allBytes, codePage), codePage) != allBytes) {
    std::cerr << "cp " << codePage << ": the 256 bytes in a row are not given back\n";
    ++differences;
  }
  return differences;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: codepage_check TABLE\n";
    return 2;
  }
  std::ifstream file(argv[1]);
  if (!file) {
    std::cerr << "codepage_check: " << argv[1] << " cannot be read\n";
    return 2;
  }
  std::stringstream text;
  for (std::string line; std::getline(file, line);)
    if (!line.starts_with('#')) text << line << "\n";

  int codePages = 0, differences = 0;
  for (std::string word; text >> word;) {
    int codePage = 0;
    std::string expected[256];
    bool complete = word == "cp" && static_cast<bool>(text >> codePage);
    for (int b = 0; complete && b < 256; ++b) {
      std::string cell;
      complete = static_cast<bool>(text >> cell);
      if (complete) expected[b] = Utf8Of(static_cast<char32_t>(std::stoul(cell, nullptr, 16)));
    }
    if (!complete) {
      std::cerr << "codepage_check: " << argv[1] << " is not a table of 256 characters a code page\n";
      return 2;
    }
    differences += CheckCodePage(codePage, expected);
    ++codePages;
  }
  if (codePages != static_cast<int>(drib::kOfferedCodePages.size())) {
    std::cerr << "codepage_check: the table holds " << codePages << " code pages, not "
              << drib::kOfferedCodePages.size() << "\n";
    return 2;
  }
  std::cout << codePages << " code pages checked, " << differences << " differences\n";
  return differences == 0 ? 0 : 1;
}
