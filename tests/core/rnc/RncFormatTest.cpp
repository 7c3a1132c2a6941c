/*
 * Checks the RNC format helpers against fixed answers. It covers the CRC-16, both against its
 * standard check value and against a bit-by-bit reference at every length, and a header read from
 * a packed sample and written back. It also checks the magic-and-method test, the symbol of a
 * value, and Huffman code lengths that must be complete and fit 15 bits. Last, it checks the
 * canonical numbering of codes from those lengths.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/rnc/RncFormat.h"
#include "core/rnc/RncHuffman.h"
#include "support/TestInputs.h"

namespace drib {
namespace {

TEST(RncCrc16, GivesTheStandardCheckValue) {
  const std::string check = "123456789";
  // 0xBB3D is the published check value of the reflected CRC-16 with polynomial 0xA001; no bytes
  // leave the starting value of zero.
  EXPECT_EQ(RncCrc16(reinterpret_cast<const std::uint8_t*>(check.data()), check.size()), 0xBB3D);
  EXPECT_EQ(RncCrc16(nullptr, 0), 0);
}

// The definition, one bit at a time: the yardstick for the table-driven CRC
// at every length, whole blocks of eight bytes and the bytes after them.
std::uint16_t CrcBitByBit(const Bytes& bytes, std::size_t size) {
  std::uint16_t crc = 0;
  for (std::size_t i = 0; i < size; ++i) {
    crc ^= bytes[i];
    // Shift right and, when the low bit falls out set, xor in 0xA001: no table, no final xor.
    for (int bit = 0; bit < 8; ++bit) crc = (crc & 1) ? static_cast<std::uint16_t>((crc >> 1) ^ 0xA001) : crc >> 1;
  }
  return crc;
}

TEST(RncCrc16, AgreesWithTheBitByBitDefinitionAtEveryLength) {
  const Bytes bytes = testing::MixedBytes(300, 9);
  for (std::size_t size = 0; size <= bytes.size(); ++size)
    EXPECT_EQ(RncCrc16(bytes.data(), size), CrcBitByBit(bytes, size)) << size;
}

TEST(ReadRncHeader, ReadsTheSampleHeadersWhoseCrcsMatchTheirBytes) {
  const Bytes packed = testing::RncSample("team008.m1.rnc");
  const Bytes original = testing::RncSample("team008.bin");
  const std::optional<RncHeader> header = ReadRncHeader(packed);
  ASSERT_TRUE(header);
  EXPECT_EQ(header->method, 1);
  EXPECT_EQ(header->unpackedSize, original.size());
  // packedSize counts only the stream after the header.
  EXPECT_EQ(header->packedSize + kRncHeaderSize, packed.size());
  EXPECT_EQ(header->unpackedCrc, RncCrc16(original.data(), original.size()));
  EXPECT_EQ(header->packedCrc, RncCrc16(packed.data() + kRncHeaderSize, header->packedSize));
  EXPECT_EQ(header->chunkCount, 1);

  Bytes written;
  AppendRncHeader(*header, written);
  // Writing the read header back must reproduce the sample's header bytes exactly, so reading and
  // writing agree on every field.
  EXPECT_EQ(written, Bytes(packed.begin(), packed.begin() + kRncHeaderSize));
}

TEST(IsRncPacked, TakesOnlyMethodsOneAndTwo) {
  const struct {
    Bytes bytes;
    bool packed;
  } cases[] = {
      {{'R', 'N', 'C', 1}, true}, {{'R', 'N', 'C', 2}, true}, {{'R', 'N', 'C', 0}, false},
      {{'R', 'N', 'C', 'A'}, false}, {{'R', 'N', 'C'}, false}, {{'r', 'n', 'c', 1}, false}, {{}, false},
  };
  for (const auto& c : cases) EXPECT_EQ(IsRncPacked(c.bytes), c.packed) << c.bytes.size();
  // The magic and method are good, but eight bytes are fewer than a whole header, so reading
  // refuses.
  EXPECT_FALSE(ReadRncHeader({'R', 'N', 'C', 1, 0, 0, 0, 9}));
}

TEST(RncValueSymbol, IsTheBitWidthOfTheValue) {
  const struct {
    std::uint32_t value;
    int symbol;
  } cases[] = {{0, 0}, {1, 1}, {2, 2}, {3, 2}, {4, 3}, {4095, 12}, {4096, 13}, {32767, 15}};
  for (const auto& c : cases) EXPECT_EQ(RncValueSymbol(c.value), c.symbol) << c.value;
}

// The sum over used symbols of 2^-length: 1 for a complete code, above 1 for
// one that is not a prefix code.
double KraftSum(const RncCodeLengths& lengths) {
  double sum = 0;
  for (const std::uint8_t length : lengths)
    if (length) sum += 1.0 / (1u << length);
  return sum;
}

TEST(BuildRncCodeLengths, GivesCompleteCodesThatFitTheTableFields) {
  // Fibonacci counts push a plain Huffman build toward its deepest tree, which tests the 15-bit
  // limit.
  RncSymbolCounts fibonacci{};
  fibonacci[0] = fibonacci[1] = 1;
  for (int i = 2; i < kRncSymbolCount; ++i) fibonacci[i] = fibonacci[i - 1] + fibonacci[i - 2];
  RncSymbolCounts sparse{};
  sparse[3] = 10;
  sparse[9] = 1;
  sparse[15] = 1;

  for (const RncSymbolCounts& counts : {fibonacci, sparse}) {
    const RncCodeLengths lengths = BuildRncCodeLengths(counts);
    EXPECT_DOUBLE_EQ(KraftSum(lengths), 1.0);
    for (int symbol = 0; symbol < kRncSymbolCount; ++symbol) {
      EXPECT_LE(lengths[symbol], 15);
      EXPECT_EQ(lengths[symbol] == 0, counts[symbol] == 0) << symbol;
    }
  }
  // Symbol 3 holds 10 of the 12 counts, so it gets the one-bit code.
  EXPECT_EQ(BuildRncCodeLengths(sparse)[3], 1);
}

TEST(BuildRncCodeLengths, GivesALoneSymbolOneBitAndNoSymbolsNone) {
  RncSymbolCounts lone{};
  lone[5] = 7;
  const RncCodeLengths lengths = BuildRncCodeLengths(lone);
  EXPECT_EQ(lengths[5], 1);
  // Here the size is the last used symbol plus one: symbol 5 gives 6, and no symbols give 0.
  EXPECT_EQ(RncTableSize(lengths), 6);
  EXPECT_EQ(RncTableSize(BuildRncCodeLengths({})), 0);
}

TEST(RncCanonicalCodes, NumbersShorterCodesFirstThenBySymbol) {
  RncCodeLengths lengths{};
  lengths[0] = 2;
  lengths[1] = 1;
  lengths[2] = 3;
  lengths[3] = 3;
  const RncCodes codes = RncCanonicalCodes(lengths);
  // Trace: length 1 takes 0, length 2 starts at (0+1)<<1 = 10, and length 3 starts at (10+1)<<1 =
  // 110, then 111.
  EXPECT_EQ(codes[1], 0b0);
  EXPECT_EQ(codes[0], 0b10);
  EXPECT_EQ(codes[2], 0b110);
  EXPECT_EQ(codes[3], 0b111);
}

}  // namespace
}  // namespace drib
