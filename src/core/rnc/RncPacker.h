#pragma once

#include <cstddef>

#include "common/Bytes.h"

namespace drib {

// The packer cuts its input into chunks of this many bytes, or of an equal
// share of at most 255 chunks when the input is larger, each chunk with its own
// Huffman tables. The Amiga unpackers read as many chunks as the header counts.
inline constexpr std::size_t kRncChunkSize = 0x3000;

// The largest input PackRncMethod1 takes: the header counts at most 255
// chunks, and a chunk holds at most 32767 bytes, the longest literal run.
inline constexpr std::size_t kRncMaxUnpackedSize = 255 * 32767;

// Packs the bytes in RNC method 1: the header, then the chunks, each with its
// own Huffman tables for literal run lengths, match distances and match
// lengths. Throws std::length_error when the input exceeds kRncMaxUnpackedSize.
Bytes PackRncMethod1(const Bytes& data);

}  // namespace drib
