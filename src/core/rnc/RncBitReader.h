#pragma once

#include <cstddef>
#include <cstdint>
#include <stdexcept>

namespace drib {

// Thrown when a packed stream asks for more than it holds or breaks a rule of
// its format.
class RncStreamBroken : public std::runtime_error {
 public:
  RncStreamBroken() : std::runtime_error("The RNC stream is broken.") {}
};

// The packed bytes behind the header. Literal bytes are read from them
// directly, between the bit words or bytes, at the place where the packer
// put them: right after the bit word or byte being read when it wrote them.
class RncByteSource {
 public:
  RncByteSource(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}

  std::uint8_t Byte() {
    if (pos_ == size_) throw RncStreamBroken();
    return data_[pos_++];
  }

 private:
  const std::uint8_t* data_;
  std::size_t size_;
  std::size_t pos_ = 0;
};

// Method 1: bits least significant first out of 16-bit little-endian words;
// a word is read when its first bit is needed (see RncBitWriter).
class RncMethod1Reader : public RncByteSource {
 public:
  using RncByteSource::RncByteSource;

  // `count` bits, up to 16, the first read the least significant.
  std::uint32_t Bits(int count);
  int Bit() { return static_cast<int>(Bits(1)); }

 private:
  std::uint32_t word_ = 0;
  int bitsLeft_ = 0;
};

// Method 2: bits most significant first out of single bytes; a byte is read
// when its first bit is needed.
class RncMethod2Reader : public RncByteSource {
 public:
  using RncByteSource::RncByteSource;

  int Bit();
  // `count` bits, the first read the most significant.
  std::uint32_t Bits(int count);

 private:
  std::uint8_t byte_ = 0;
  int bitsLeft_ = 0;
};

}  // namespace drib
