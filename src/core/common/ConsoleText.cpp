/*
 * Shows UTF-8 text correctly on a Windows console by writing it as UTF-16.
 * ConsoleWriter::ForDescriptor creates a writer only when the handle is a console.
 * ConsoleStreamBuffer puts a 1024-byte buffer in front of that writer. ConsoleStandardStreams
 * installs such buffers in std::cout and std::cerr for as long as it lives, and restores the
 * previous buffers when it is destroyed. On other systems no writer is made and the streams are
 * left unchanged.
 */
#include "core/common/ConsoleText.h"

#include <algorithm>
#include <cstring>
#include <iostream>

#include "core/text/Utf16.h"

#ifdef _WIN32
#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#include <windows.h>
#endif

namespace drib {

std::unique_ptr<ConsoleWriter> ConsoleWriter::ForDescriptor([[maybe_unused]] int descriptor) {
#ifdef _WIN32
  // Descriptor 2 selects standard error, and any other value selects standard output.
  const HANDLE handle = GetStdHandle(descriptor == 2 ? STD_ERROR_HANDLE : STD_OUTPUT_HANDLE);
  DWORD mode = 0;
  // Only a console has a console mode.
  if (handle == INVALID_HANDLE_VALUE || handle == nullptr || !GetConsoleMode(handle, &mode)) return nullptr;
  return std::make_unique<ConsoleWriter>([handle](std::u16string_view units) {
    while (!units.empty()) {
      constexpr std::size_t kMostAtOnce = 16 * 1024;
      DWORD written = 0;
      const auto piece = static_cast<DWORD>(std::min(units.size(), kMostAtOnce));
      // A call that writes no units counts as a failure, since the loop would otherwise never
      // advance.
      if (!WriteConsoleW(handle, units.data(), piece, &written, nullptr) || written == 0) return false;
      // Only the units the console took are removed, and the rest are written on the next pass.
      units.remove_prefix(written);
    }
    return true;
  });
#else
  return nullptr;
#endif
}

bool ConsoleWriter::Write(std::string_view utf8) {
  unfinished_.append(utf8);
  // Only complete characters are converted. If a three-byte character arrives without its last
  // byte, its first two bytes stay in unfinished_ until the next Write.
  const std::size_t complete = CompleteUtf8Length(unfinished_);
  const std::u16string units = Utf8ToUtf16Units(std::string_view(unfinished_).substr(0, complete));
  unfinished_.erase(0, complete);
  // When there is not yet a complete character, the text counts as written.
  return units.empty() || console_(units);
}

ConsoleStreamBuffer::ConsoleStreamBuffer(std::unique_ptr<ConsoleWriter> writer) : writer_(std::move(writer)) {
  setp(buffer_, buffer_ + sizeof buffer_);
}

ConsoleStreamBuffer::~ConsoleStreamBuffer() { Drain(); }

bool ConsoleStreamBuffer::Drain() {
  const std::size_t pending = static_cast<std::size_t>(pptr() - pbase());
  setp(buffer_, buffer_ + sizeof buffer_);
  // The pointers are reset before writing, so text the writer refuses is not written again.
  return pending == 0 || writer_->Write(std::string_view(buffer_, pending));
}

ConsoleStreamBuffer::int_type ConsoleStreamBuffer::overflow(int_type c) {
  if (!Drain()) return traits_type::eof();
  if (traits_type::eq_int_type(c, traits_type::eof())) return traits_type::not_eof(c);
  *pptr() = traits_type::to_char_type(c);
  pbump(1);
  return c;
}

std::streamsize ConsoleStreamBuffer::xsputn(const char* data, std::streamsize count) {
  const auto size = static_cast<std::size_t>(count);
  if (size <= static_cast<std::size_t>(epptr() - pptr())) {
    std::memcpy(pptr(), data, size);
    pbump(static_cast<int>(count));
    return count;
  }
  // A piece larger than the free space is written after the buffered text, which keeps the output
  // in order.
  if (!Drain() || !writer_->Write(std::string_view(data, size))) return 0;
  return count;
}

int ConsoleStreamBuffer::sync() { return Drain() ? 0 : -1; }

namespace {

// A console buffer for the stream where its descriptor is a console.
std::unique_ptr<ConsoleStreamBuffer> ConsoleBufferFor(int descriptor, std::ostream& stream,
                                                      std::streambuf*& previous) {
  std::unique_ptr<ConsoleWriter> writer = ConsoleWriter::ForDescriptor(descriptor);
  if (!writer) return nullptr;
  auto buffer = std::make_unique<ConsoleStreamBuffer>(std::move(writer));
  // The stream is flushed before its buffer is swapped, so text already held by the old buffer is
  // written first.
  stream.flush();
  previous = stream.rdbuf(buffer.get());
  return buffer;
}

}  // namespace

ConsoleStandardStreams::ConsoleStandardStreams()
    : output_(ConsoleBufferFor(1, std::cout, previousOutput_)), error_(ConsoleBufferFor(2, std::cerr, previousError_)) {}

ConsoleStandardStreams::~ConsoleStandardStreams() {
  // Only a stream whose buffer was replaced is restored. It is flushed first, and the console
  // buffer itself is destroyed after this body, once the stream no longer uses it.
  if (output_) {
    std::cout.flush();
    std::cout.rdbuf(previousOutput_);
  }
  if (error_) {
    std::cerr.flush();
    std::cerr.rdbuf(previousError_);
  }
}

}  // namespace drib
