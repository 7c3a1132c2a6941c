#pragma once

#include <functional>
#include <memory>
#include <streambuf>
#include <string>
#include <string_view>

namespace drib {

// The programs' text is UTF-8. A Windows console shows it right only when it
// is written as UTF-16 (WriteConsoleW), whatever the console's code page; a
// file or a pipe takes the UTF-8 bytes themselves, as on other systems, whose
// terminals take UTF-8 too.

// Writes UTF-8 text to a console as UTF-16. A character split between two
// writes is written whole with the second.
class ConsoleWriter {
 public:
  // Takes UTF-16 text; false when it could not be written.
  using Console = std::function<bool(std::u16string_view)>;
  explicit ConsoleWriter(Console console) : console_(std::move(console)) {}

  // For the console window of standard output (1) or standard error (2);
  // none when the descriptor is a file, a pipe or anything but a Windows
  // console (always none on other systems): then its bytes are written as
  // they are.
  static std::unique_ptr<ConsoleWriter> ForDescriptor(int descriptor);

  // False when the console did not take the text.
  bool Write(std::string_view utf8);

 private:
  Console console_;
  std::string unfinished_;  // the start of a character still to come
};

// A stream's buffer writing through a ConsoleWriter.
class ConsoleStreamBuffer : public std::streambuf {
 public:
  explicit ConsoleStreamBuffer(std::unique_ptr<ConsoleWriter> writer);
  ~ConsoleStreamBuffer() override;

 protected:
  int_type overflow(int_type c) override;
  std::streamsize xsputn(const char* data, std::streamsize count) override;
  int sync() override;

 private:
  bool Drain();

  std::unique_ptr<ConsoleWriter> writer_;
  char buffer_[1024];
};

// While it lives, std::cout and std::cerr write through a ConsoleWriter each
// where they are Windows consoles; they are left as they are elsewhere.
class ConsoleStandardStreams {
 public:
  ConsoleStandardStreams();
  ~ConsoleStandardStreams();
  ConsoleStandardStreams(const ConsoleStandardStreams&) = delete;
  ConsoleStandardStreams& operator=(const ConsoleStandardStreams&) = delete;

 private:
  std::unique_ptr<ConsoleStreamBuffer> output_, error_;
  std::streambuf* previousOutput_ = nullptr;
  std::streambuf* previousError_ = nullptr;
};

}  // namespace drib
