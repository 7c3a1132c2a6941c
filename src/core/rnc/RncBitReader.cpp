#include "rnc/RncBitReader.h"

#include <algorithm>

namespace drib {

std::uint32_t RncMethod1Reader::Bits(int count) {
  std::uint32_t value = 0;
  for (int got = 0; got < count;) {
    if (bitsLeft_ == 0) {
      const std::uint32_t low = Byte();
      word_ = low | (std::uint32_t{Byte()} << 8);
      bitsLeft_ = 16;
    }
    const int take = std::min(count - got, bitsLeft_);
    value |= (word_ & ((1u << take) - 1)) << got;
    word_ >>= take;
    bitsLeft_ -= take;
    got += take;
  }
  return value;
}

int RncMethod2Reader::Bit() {
  if (bitsLeft_ == 0) {
    byte_ = Byte();
    bitsLeft_ = 8;
  }
  --bitsLeft_;
  return (byte_ >> bitsLeft_) & 1;
}

std::uint32_t RncMethod2Reader::Bits(int count) {
  std::uint32_t value = 0;
  for (int i = 0; i < count; ++i) value = (value << 1) | static_cast<std::uint32_t>(Bit());
  return value;
}

}  // namespace drib
