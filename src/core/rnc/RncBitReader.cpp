/*
 * Holds the out-of-line bit reads of the two RNC readers: method 1 splicing a read across two
 * 16-bit words, method 2 gathering bits most significant first.
 */
#include "core/rnc/RncBitReader.h"

namespace drib {

std::uint32_t RncMethod1Reader::BitsAcrossWords(int count) {
  const int fromCurrent = bitsLeft_;
  std::uint32_t value = word_;
  word_ = Fetch(2);
  const int fromNext = count - fromCurrent;
  // With 3 bits left and a count of 5, the 3 stay lowest, 2 bits of the new word go above them,
  // and 14 remain.
  value |= (word_ & ((1u << fromNext) - 1)) << fromCurrent;
  word_ >>= fromNext;
  bitsLeft_ = 16 - fromNext;
  return value;
}

std::uint32_t RncMethod2Reader::Bits(int count) {
  std::uint32_t value = 0;
  for (int i = 0; i < count; ++i) value = (value << 1) | static_cast<std::uint32_t>(Bit());
  return value;
}

}  // namespace drib
