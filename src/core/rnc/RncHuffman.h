#pragma once

#include <array>
#include <bit>
#include <cstdint>

namespace drib {

// Every number in an RNC method 1 stream (a literal run length, a match
// distance minus one, a match length minus two) is sent as a Huffman-coded
// symbol, the number's bit width, followed by the bits below its top bit.
inline constexpr int kRncSymbolCount = 16;

using RncSymbolCounts = std::array<std::uint32_t, kRncSymbolCount>;
// Zero marks an unused symbol.
using RncCodeLengths = std::array<std::uint8_t, kRncSymbolCount>;
using RncCodes = std::array<std::uint16_t, kRncSymbolCount>;

inline int RncValueSymbol(std::uint32_t value) { return std::bit_width(value); }

inline int RncExtraBitCount(int symbol) { return symbol >= 2 ? symbol - 1 : 0; }

// Optimal code lengths for the counts. With at most 16 symbols no code is
// longer than 15 bits, so each length fits the table's 4-bit fields.
RncCodeLengths BuildRncCodeLengths(const RncSymbolCounts& counts);

// The canonical codes the unpackers rebuild from the lengths: shorter codes
// first, equal lengths in symbol order. Codes are given most significant bit
// first, the order in which they are sent.
RncCodes RncCanonicalCodes(const RncCodeLengths& lengths);

// How many length fields the table sends: up to the last used symbol.
int RncTableSize(const RncCodeLengths& lengths);

}  // namespace drib
