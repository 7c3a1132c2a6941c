#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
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
//
// Packers stop writing once the last bit is out, so a stream may end inside
// the bit word (or byte) that a reader fetches whole: the missing bytes of
// that one last fetch read as zero. Nothing is read past it, and no byte
// after the stream is ever read; the checksums decide whether the result is
// the packed file's.
class RncByteSource {
 public:
  RncByteSource(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}

  std::uint8_t Byte() {
    if (pos_ == size_) throw RncStreamBroken();
    return data_[pos_++];
  }

  // `count` literal bytes, copied to `to`.
  void Bytes(std::uint8_t* to, std::size_t count) {
    if (count > size_ - pos_) throw RncStreamBroken();
    std::memcpy(to, data_ + pos_, count);
    pos_ += count;
  }

 protected:
  // The next `count` bytes of a bit fetch as a little-endian number, the ones
  // missing at the end of the stream as zero the first time only.
  std::uint32_t Fetch(int count) {
    std::uint32_t value = 0;
    if (size_ - pos_ >= static_cast<std::size_t>(count)) {
      for (int i = 0; i < count; ++i) value |= std::uint32_t{data_[pos_ + i]} << (8 * i);
      pos_ += static_cast<std::size_t>(count);
      return value;
    }
    if (endPadded_) throw RncStreamBroken();
    endPadded_ = true;
    for (int i = 0; pos_ < size_; ++i) value |= std::uint32_t{data_[pos_++]} << (8 * i);
    return value;
  }

  // What Fetch(count) would give, without taking it.
  std::uint32_t PeekFetch(int count) const {
    std::uint32_t value = 0;
    for (int i = 0; i < count && pos_ + i < size_; ++i) value |= std::uint32_t{data_[pos_ + i]} << (8 * i);
    return value;
  }

 private:
  const std::uint8_t* data_;
  std::size_t size_;
  std::size_t pos_ = 0;
  bool endPadded_ = false;
};

// Method 1: bits least significant first out of 16-bit little-endian words;
// a word is read when its first bit is needed (see RncBitWriter).
class RncMethod1Reader : public RncByteSource {
 public:
  using RncByteSource::RncByteSource;

  // `count` bits, up to 16, the first read the least significant.
  std::uint32_t Bits(int count) {
    if (count <= bitsLeft_) {
      const std::uint32_t value = word_ & ((1u << count) - 1);
      word_ >>= count;
      bitsLeft_ -= count;
      return value;
    }
    return BitsAcrossWords(count);
  }
  int Bit() { return static_cast<int>(Bits(1)); }

  // The next 16 bits in the order Bits reads them, without taking them: the
  // rest of the current word, then the word that a further read would fetch
  // (read as far as the stream has it, as only Bits decides what a read
  // may take).
  std::uint32_t Peek16() const { return (word_ | (PeekFetch(2) << bitsLeft_)) & 0xFFFF; }

 private:
  std::uint32_t BitsAcrossWords(int count);

  std::uint32_t word_ = 0;
  int bitsLeft_ = 0;
};

// Method 2: bits most significant first out of single bytes; a byte is read
// when its first bit is needed.
class RncMethod2Reader : public RncByteSource {
 public:
  using RncByteSource::RncByteSource;

  int Bit() {
    if (bitsLeft_ == 0) {
      byte_ = static_cast<std::uint8_t>(Fetch(1));
      bitsLeft_ = 8;
    }
    --bitsLeft_;
    return (byte_ >> bitsLeft_) & 1;
  }
  // `count` bits, the first read the most significant.
  std::uint32_t Bits(int count);

 private:
  std::uint8_t byte_ = 0;
  int bitsLeft_ = 0;
};

}  // namespace drib
