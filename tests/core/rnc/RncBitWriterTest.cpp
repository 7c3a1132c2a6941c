#include <gtest/gtest.h>

#include "core/rnc/RncBitWriter.h"

namespace drib {
namespace {

TEST(RncBitWriter, PacksBitsIntoLittleEndianWordsLowBitFirst) {
  Bytes out;
  RncBitWriter writer(out);
  writer.WriteBits(0b01, 2);
  writer.WriteBits(0x3FFF, 14);
  writer.WriteBits(0b1, 1);
  EXPECT_EQ(out, (Bytes{0xFD, 0xFF, 0x01, 0x00}));
}

TEST(RncBitWriter, SendsCodesMostSignificantBitFirst) {
  Bytes out;
  RncBitWriter writer(out);
  writer.WriteCode(0b110, 3);
  EXPECT_EQ(out, (Bytes{0b011, 0}));
}

// The unpacker reads a new word only when it needs a bit, and literal bytes
// from wherever its input stands, so literals follow the word being filled.
TEST(RncBitWriter, PlacesLiteralsAfterTheWordBeingFilled) {
  Bytes out = {0xEE};
  RncBitWriter writer(out);
  writer.WriteBits(1, 1);
  writer.WriteByte('A');
  writer.WriteByte('B');
  writer.WriteBits(1, 1);  // still fits the first word
  writer.WriteBits(0, 14);
  writer.WriteBits(1, 1);  // opens a word after the literals
  EXPECT_EQ(out, (Bytes{0xEE, 0x03, 0x00, 'A', 'B', 0x01, 0x00}));
  EXPECT_EQ(writer.size(), 6u);
}

}  // namespace
}  // namespace drib
