/*
 * Implements a stream buffer for descriptor 1 with a 64 KiB buffer. It writes with write or
 * _write, or through a ConsoleWriter when ForDescriptor supplies one. overflow, xsputn and sync
 * all pass through Drain to WriteAll, which records the first failure in error_. Once error_ is
 * set, WriteAll writes nothing more and returns false. The destructor drains whatever is still
 * buffered.
 */
#include "cli/StandardOutput.h"

#include <cerrno>
#include <cstring>

#include <algorithm>
#include <climits>

#ifdef _WIN32
#include <io.h>
#else
#include <unistd.h>
#endif

namespace drib::cli {
namespace {
constexpr int kStandardOutput = 1;
constexpr std::size_t kBufferSize = 64 * 1024;

// One write to the descriptor: the bytes written, or -1 with errno set.
long long WriteSome(const char* data, std::size_t count) {
#ifdef _WIN32
  // _write takes an unsigned count, so one call is capped at INT_MAX bytes, and WriteAll's loop
  // writes the rest.
  return _write(kStandardOutput, data, static_cast<unsigned>(std::min<std::size_t>(count, INT_MAX)));
#else
  return write(kStandardOutput, data, count);
#endif
}
}  // namespace

StandardOutputBuffer::StandardOutputBuffer()
    : buffer_(kBufferSize), console_(ConsoleWriter::ForDescriptor(kStandardOutput)) {
  setp(buffer_.data(), buffer_.data() + buffer_.size());
}

StandardOutputBuffer::~StandardOutputBuffer() { Drain(); }

bool StandardOutputBuffer::WriteAll(const char* data, std::size_t count) {
  if (console_) {
    // A console that does not take the text gives no errno, so EIO stands for that failure.
    if (error_ == 0 && !console_->Write(std::string_view(data, count))) error_ = EIO;
    return error_ == 0;
  }
  while (count > 0 && error_ == 0) {
    errno = 0;
    const long long written = WriteSome(data, count);
    // A write interrupted by a signal is retried.
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) {
      // A write of zero bytes with no errno is recorded as EIO, so the loop cannot spin without
      // making progress.
      error_ = errno ? errno : EIO;
      break;
    }
    data += written;
    count -= static_cast<std::size_t>(written);
  }
  return error_ == 0;
}

bool StandardOutputBuffer::Drain() {
  const std::size_t pending = static_cast<std::size_t>(pptr() - pbase());
  // The put area is reset before writing, so bytes that fail to go out are dropped rather than
  // retried.
  setp(buffer_.data(), buffer_.data() + buffer_.size());
  return WriteAll(buffer_.data(), pending);
}

StandardOutputBuffer::int_type StandardOutputBuffer::overflow(int_type c) {
  if (!Drain()) return traits_type::eof();
  if (traits_type::eq_int_type(c, traits_type::eof())) return traits_type::not_eof(c);
  *pptr() = traits_type::to_char_type(c);
  pbump(1);
  return c;
}

std::streamsize StandardOutputBuffer::xsputn(const char* data, std::streamsize count) {
  const auto size = static_cast<std::size_t>(count);
  // A piece that fits in the space left is only copied: 100 bytes with 200 free stay buffered.
  if (size <= static_cast<std::size_t>(epptr() - pptr())) {
    std::memcpy(pptr(), data, size);
    pbump(static_cast<int>(count));
    return count;
  }
  // A large piece goes out whole, after what is buffered.
  if (!Drain() || !WriteAll(data, size)) return 0;
  return count;
}

int StandardOutputBuffer::sync() { return Drain() ? 0 : -1; }

}  // namespace drib::cli
