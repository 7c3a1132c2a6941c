#pragma once

#include <cstddef>
#include <cstdint>

#include "core/common/Bytes.h"

namespace drib {

// Writes the RNC method 1 stream: bits go least significant first into 16-bit
// little-endian words, and literal bytes go straight into the stream. A word
// takes its place when its first bit is written, so the literals written while
// it fills follow it, which is where the unpacker reads them.
class RncBitWriter {
 public:
  explicit RncBitWriter(Bytes& out) : out_(out), start_(out.size()) {}

  // The low `count` bits of `value`, least significant first.
  void WriteBits(std::uint32_t value, int count);
  // A Huffman code, most significant bit first.
  void WriteCode(std::uint32_t code, int length);
  void WriteByte(std::uint8_t byte) { out_.push_back(byte); }

  // Bytes of stream written so far.
  std::size_t size() const { return out_.size() - start_; }

 private:
  Bytes& out_;
  std::size_t start_;
  std::size_t wordOffset_ = 0;
  int bitsInWord_ = 16;
};

}  // namespace drib
