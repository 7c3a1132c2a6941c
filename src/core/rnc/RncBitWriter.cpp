/*
 * Packs bit fields into 16-bit little-endian words, reserving each word in the output only once
 * the previous one is full; WriteCode reverses a code so that this low-bit-first packing sends its
 * top bit first.
 */
#include "core/rnc/RncBitWriter.h"

#include <algorithm>

namespace drib {

void RncBitWriter::WriteBits(std::uint32_t value, int count) {
  while (count > 0) {
    // The starting value 16 makes the very first write reserve a word too.
    if (bitsInWord_ == 16) {
      wordOffset_ = out_.size();
      out_.insert(out_.end(), {0, 0});
      bitsInWord_ = 0;
    }
    const int take = std::min(count, 16 - bitsInWord_);
    std::uint32_t word = out_[wordOffset_] | (out_[wordOffset_ + 1] << 8);
    word |= (value & ((1u << take) - 1)) << bitsInWord_;
    out_[wordOffset_] = static_cast<std::uint8_t>(word);
    out_[wordOffset_ + 1] = static_cast<std::uint8_t>(word >> 8);
    value >>= take;
    count -= take;
    bitsInWord_ += take;
  }
}

void RncBitWriter::WriteCode(std::uint32_t code, int length) {
  std::uint32_t reversed = 0;
  for (int i = 0; i < length; ++i) reversed |= ((code >> i) & 1u) << (length - 1 - i);
  WriteBits(reversed, length);
}

}  // namespace drib
