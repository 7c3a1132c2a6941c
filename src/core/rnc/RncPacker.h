#pragma once

#include <cstddef>
#include <stdexcept>

#include "core/common/Bytes.h"

namespace drib {

// The packer cuts its input into chunks of this many bytes, or of an equal
// share of at most 255 chunks when the input is larger, each chunk with its own
// Huffman tables. The Amiga unpackers read as many chunks as the header counts.
inline constexpr std::size_t kRncChunkSize = 0x3000;

// The largest input PackRncMethod1 takes: the header counts at most 255
// chunks, and a chunk holds at most 32767 bytes, the longest literal run.
inline constexpr std::size_t kRncMaxUnpackedSize = 255 * 32767;

// The most room an in-place unpacker can be told to leave behind the packed
// data: the header has one byte for it.
inline constexpr std::size_t kRncMaxLeeway = 255;

// Why an input cannot be packed, in words fit for the user.
class RncPackRefused : public std::length_error {
 public:
  using std::length_error::length_error;
};

// Packs the bytes in RNC method 1: the header, then the chunks, each with its
// own Huffman tables for literal run lengths, match distances and match
// lengths. Throws RncPackRefused when the input exceeds kRncMaxUnpackedSize,
// or when unpacking it in place would need more room than the header can
// state, which an unpacker would then trust wrongly.
Bytes PackRncMethod1(const Bytes& data);

}  // namespace drib
