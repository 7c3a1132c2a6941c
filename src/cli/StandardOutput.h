#pragma once

#include <memory>
#include <streambuf>
#include <vector>

#include "core/common/ConsoleText.h"

namespace drib::cli {

// Standard output written straight to its file descriptor, so that a write
// that fails is known with its reason (a full disk, a closed pipe) instead of
// being lost in a library's buffer. After the first failure nothing more is
// written. A Windows console is written in UTF-16 (see ConsoleWriter).
class StandardOutputBuffer : public std::streambuf {
 public:
  StandardOutputBuffer();
  ~StandardOutputBuffer() override;

  // The errno of the first failed write, 0 while every write succeeded.
  int error() const { return error_; }

 protected:
  int_type overflow(int_type c) override;
  std::streamsize xsputn(const char* data, std::streamsize count) override;
  int sync() override;

 private:
  bool WriteAll(const char* data, std::size_t count);
  bool Drain();

  std::vector<char> buffer_;
  std::unique_ptr<ConsoleWriter> console_;
  int error_ = 0;
};

}  // namespace drib::cli
