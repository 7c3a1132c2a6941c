#pragma once

// What every fuzz target shares: its entry point, the property check, and a
// scratch folder for the readers that take a path.

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>

#include "core/common/Bytes.h"

// libFuzzer calls LLVMFuzzerTestOneInput; the regression tests build every
// target into one program and give each entry its own name through this macro.
#ifndef DRIB_FUZZ_ENTRY
#define DRIB_FUZZ_ENTRY LLVMFuzzerTestOneInput
#endif

namespace drib::fuzz {

// A property that does not hold for an input.
class PropertyBroken : public std::logic_error {
 public:
  using std::logic_error::logic_error;
};

// Under libFuzzer a broken property must stop the run as a crash, so that the
// input is kept; the regression tests report it as a failure instead.
[[noreturn]] inline void Fail(const char* condition, const char* file, int line) {
  const std::string what = std::string(file) + ":" + std::to_string(line) + ": property broken: " + condition;
#ifdef DRIB_FUZZ_REGRESSION
  throw PropertyBroken(what);
#else
  std::fprintf(stderr, "%s\n", what.c_str());
  std::abort();
#endif
}

// A folder of this process under the system's temporary folder, removed at exit.
const std::filesystem::path& ScratchFolder();

// Writes the bytes as the whole file, replacing what was there.
void PutFile(const std::filesystem::path& path, const Bytes& bytes);
Bytes GetFile(const std::filesystem::path& path);

}  // namespace drib::fuzz

#define FUZZ_CHECK(condition) \
  ((condition) ? static_cast<void>(0) : ::drib::fuzz::Fail(#condition, __FILE__, __LINE__))
