#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <set>
#include <utility>

#include "core/rnc/RncFormat.h"
#include "core/rnc/RncPacker.h"
#include "core/rnc/RncUnpacker.h"
#include "support/TestInputs.h"

namespace drib {
namespace {

namespace fs = std::filesystem;
using testing::RncSample;

// Every sample was packed by another packer and checked with another unpacker;
// the end-* samples end inside their last bit word.
TEST(UnpackRnc, UnpacksEverySampleToItsOriginal) {
  int samples = 0;
  for (const fs::directory_entry& entry : fs::directory_iterator(testing::RncSampleFolder())) {
    if (entry.path().extension() != ".rnc") continue;
    const std::string name = entry.path().filename().string();
    const std::string original = name.substr(0, name.find('.')) + ".bin";
    std::string problem;
    const std::optional<Bytes> unpacked = UnpackRnc(RncSample(name), problem);
    ASSERT_TRUE(unpacked) << name << ": " << problem;
    EXPECT_EQ(*unpacked, RncSample(original)) << name;
    ++samples;
  }
  EXPECT_EQ(samples, 26);
}

TEST(UnpackRnc, IgnoresBytesAfterThePackedData) {
  Bytes padded = RncSample("team013.m2.rnc");
  padded.insert(padded.end(), 64, 0xAA);
  std::string problem;
  EXPECT_EQ(UnpackRnc(padded, problem), RncSample("team013.bin")) << problem;
}

void RecomputePackedCrc(Bytes& packed) {
  const std::uint16_t crc = RncCrc16(packed.data() + kRncHeaderSize, packed.size() - kRncHeaderSize);
  packed[14] = static_cast<std::uint8_t>(crc >> 8);
  packed[15] = static_cast<std::uint8_t>(crc);
}

// The stream without its last `count` bytes, behind a header true to it.
Bytes WithoutLastStreamBytes(Bytes packed, std::size_t count) {
  packed.resize(packed.size() - count);
  const std::uint32_t packedSize = static_cast<std::uint32_t>(packed.size() - kRncHeaderSize);
  for (int i = 0; i < 4; ++i) packed[8 + i] = static_cast<std::uint8_t>(packedSize >> (8 * (3 - i)));
  RecomputePackedCrc(packed);
  return packed;
}

// Text-like bytes that end in a repeat, so that the stream ends in a bit word
// rather than in literals.
Bytes EndsInARepeat(std::size_t length, std::uint32_t seed) {
  Bytes bytes(length);
  std::uint32_t state = seed;
  for (std::size_t i = 0; i < length; ++i) {
    state = state * 1103515245u + 12345u;
    bytes[i] = static_cast<std::uint8_t>('A' + (state >> 16) % 6);
  }
  const std::size_t tail = std::min<std::size_t>(length / 2, 3 + seed % 40);
  for (std::size_t i = length - tail; i < length; ++i) bytes[i] = bytes[i - 7];
  return bytes;
}

// Streams cut the way other packers end them: the zero bytes at the end of
// the last bit word left out, all of it (the word cut after 0 bytes) or its
// high byte (cut after 1 byte). Each still unpacks to the original; without
// one byte more than that, it is refused.
TEST(UnpackRnc, TakesTheMissingBytesOfTheLastBitWordAsZero) {
  std::set<std::pair<bool, std::size_t>> kindsSeen;  // (odd length, bytes cut)
  for (std::size_t length : {35, 36, 101, 102, 999, 1000, 4095, 4096, 12287, 12288, 12289, 12290, 30001, 30002}) {
    for (std::uint32_t seed = 1; seed <= 12; ++seed) {
      const Bytes original = EndsInARepeat(length, seed);
      const Bytes packed = PackRncMethod1(original);
      std::size_t zeros = 0;
      while (zeros < 2 && packed[packed.size() - 1 - zeros] == 0) ++zeros;
      for (std::size_t cut = 1; cut <= zeros; ++cut) {
        std::string problem;
        EXPECT_EQ(UnpackRnc(WithoutLastStreamBytes(packed, cut), problem), original)
            << length << "/" << seed << " cut " << cut << ": " << problem;
        kindsSeen.insert({length % 2 == 1, cut});
      }
      std::string problem;
      EXPECT_FALSE(UnpackRnc(WithoutLastStreamBytes(packed, zeros + 1), problem)) << length << "/" << seed;
    }
  }
  const std::set<std::pair<bool, std::size_t>> everyKind{{false, 1}, {false, 2}, {true, 1}, {true, 2}};
  EXPECT_EQ(kindsSeen, everyKind);
}

// Whatever is cut from the end of a stream, of either method, the unpacker
// gives the original or refuses: a zero read for a missing byte never
// passes off other bytes as the file's.
TEST(UnpackRnc, GivesTheOriginalOrNothingForEveryStreamCutShort) {
  for (const fs::directory_entry& entry : fs::directory_iterator(testing::RncSampleFolder())) {
    if (entry.path().extension() != ".rnc") continue;
    const std::string name = entry.path().filename().string();
    const Bytes packed = RncSample(name);
    const Bytes original = RncSample(name.substr(0, name.find('.')) + ".bin");
    for (std::size_t cut = 1; cut <= 3 && cut < packed.size() - kRncHeaderSize; ++cut) {
      std::string problem;
      const std::optional<Bytes> unpacked = UnpackRnc(WithoutLastStreamBytes(packed, cut), problem);
      if (unpacked) {
        EXPECT_EQ(*unpacked, original) << name << " cut " << cut;
      }
    }
  }
}

// The missing bytes are zero, not whatever follows the packed data in the file.
TEST(UnpackRnc, NeverReadsTheBytesAfterACutStream) {
  for (const char* name : {"end-short35", "end-teamfile12k", "end-block12289"}) {
    Bytes packed = RncSample(std::string(name) + ".m1.rnc");
    packed.insert(packed.end(), 4, 0xFF);
    std::string problem;
    EXPECT_EQ(UnpackRnc(packed, problem), RncSample(std::string(name) + ".bin")) << name << ": " << problem;
  }
}

// A packed file of the stream with a header true to it: only the stream is at fault.
Bytes PackedStream(std::uint8_t method, std::uint32_t unpackedSize, const Bytes& stream) {
  RncHeader header;
  header.method = method;
  header.unpackedSize = unpackedSize;
  header.packedSize = static_cast<std::uint32_t>(stream.size());
  header.packedCrc = RncCrc16(stream.data(), stream.size());
  header.chunkCount = 1;
  Bytes packed;
  AppendRncHeader(header, packed);
  packed.insert(packed.end(), stream.begin(), stream.end());
  return packed;
}

struct DamageCase {
  const char* name;
  const char* sample;
  std::function<void(Bytes&)> damage;
  const char* says;  // part of the problem given
};

TEST(UnpackRnc, RefusesDamagedFiles) {
  const DamageCase cases[] = {
      {"last byte cut off", "mixed.m1.rnc", [](Bytes& b) { b.pop_back(); }, "truncated"},
      {"only the header left", "team008.m1.rnc", [](Bytes& b) { b.resize(kRncHeaderSize); }, "truncated"},
      {"header cut short", "team008.m1.rnc", [](Bytes& b) { b.resize(10); }, "truncated"},
      {"not packed at all", "team008.bin", [](Bytes&) {}, "not an RNC-packed file"},
      {"packed byte changed", "team008.m1.rnc", [](Bytes& b) { b[400] ^= 0x10; }, "packed data fails its CRC"},
      {"packed byte of method 2 changed", "team008.m2.rnc", [](Bytes& b) { b[400] ^= 0x10; },
       "packed data fails its CRC"},
      {"stream changed behind a matching packed CRC", "mixed.m1.rnc",
       [](Bytes& b) {
         b[kRncHeaderSize + 3] ^= 0x40;
         RecomputePackedCrc(b);
       },
       "damaged"},
      {"literal changed behind a matching packed CRC", "team013.m1.rnc",
       [](Bytes& b) {
         b[b.size() - 40] ^= 0x01;
         RecomputePackedCrc(b);
       },
       "unpacked data fails its CRC"},
      {"method 2 stream changed behind a matching packed CRC", "mixed.m2.rnc",
       [](Bytes& b) {
         b[kRncHeaderSize + 100] ^= 0x21;
         RecomputePackedCrc(b);
       },
       "damaged"},
      {"method 2 stream cut short behind a matching packed CRC", "team013.m2.rnc",
       [](Bytes& b) {
         b.resize(b.size() - 30);
         b[11] -= 30;
         RecomputePackedCrc(b);
       },
       "packed data does not unpack"},
      {"unpacked CRC wrong", "zeros.m1.rnc", [](Bytes& b) { b[13] ^= 0x01; }, "unpacked data fails its CRC"},
      {"unpacked size too large", "zeros.m1.rnc", [](Bytes& b) { b[7] += 1; }, "does not unpack"},
      {"unpacked size too small", "zeros.m1.rnc", [](Bytes& b) { b[7] -= 1; }, "does not unpack"},
      {"method 2 unpacked size too small", "zeros.m2.rnc", [](Bytes& b) { b[7] -= 1; }, "damaged"},
      {"unpacked size forged to 4 GiB", "team008.m1.rnc", [](Bytes& b) { std::fill(b.begin() + 4, b.begin() + 8, 0xFF); },
       "too large: it would unpack to 4294967295 bytes"},
      {"method 1 literals encrypted", "team008.m1.rnc",
       [](Bytes& b) {
         b[kRncHeaderSize] |= 0x02;  // the second bit, least significant first
         RecomputePackedCrc(b);
       },
       "encrypted with a key"},
      {"method 2 literals encrypted", "team008.m2.rnc",
       [](Bytes& b) {
         b[kRncHeaderSize] |= 0x40;  // the second bit, most significant first
         RecomputePackedCrc(b);
       },
       "encrypted with a key"},
  };
  for (const DamageCase& c : cases) {
    Bytes packed = RncSample(c.sample);
    c.damage(packed);
    std::string problem;
    EXPECT_FALSE(UnpackRnc(packed, problem)) << c.name;
    EXPECT_NE(problem.find(c.says), std::string::npos) << c.name << ": " << problem;
  }
}

// Streams that break the format's rules, each behind a header true to it.
TEST(UnpackRnc, RefusesStreamsThatBreakTheFormat) {
  const struct {
    const char* name;
    Bytes packed;
  } cases[] = {
      // Two flag bits, then a table of 17 code lengths.
      {"method 1 table of 17 symbols", PackedStream(1, 10, {17 << 2, 0})},
      // Flags, three empty tables and a count of one pair: its literal run has no code.
      {"method 1 value from an empty table", PackedStream(1, 10, {0, 0, 1 << 1, 0, 0, 0})},
      // Flags, 110 and a distance byte: two bytes from before the start.
      {"method 2 copy from before the start", PackedStream(2, 2, {0x30, 0x00})},
      // Flags, 0 and a literal byte, then 1110 and a distance of 1: three
      // bytes where two are left.
      {"method 2 copy past the unpacked size", PackedStream(2, 3, {0x1C, 0x41, 0x00})},
      // Flags, 1111 and a length byte of 0 that ends the chunk, then 0 for a
      // literal byte, but the stream ends.
      {"method 2 stream ends early", PackedStream(2, 5, {0x3C, 0x00})},
      {"method 2 nothing but the header", PackedStream(2, 1, {})},
  };
  for (const auto& c : cases) {
    std::string problem;
    EXPECT_FALSE(UnpackRnc(c.packed, problem)) << c.name;
    EXPECT_NE(problem.find("does not unpack"), std::string::npos) << c.name << ": " << problem;
  }
}

// The largest size the packer packs is unpacked; one byte more is refused
// before anything is allocated.
TEST(UnpackRnc, TakesHeadersUpToTheLargestSizeThePackerPacks) {
  const Bytes largest = PackRncMethod1(Bytes(kRncMaxUnpackedSize, 0x33));
  std::string problem;
  const std::optional<Bytes> unpacked = UnpackRnc(largest, problem);
  ASSERT_TRUE(unpacked) << problem;
  EXPECT_EQ(unpacked->size(), kRncMaxUnpackedSize);

  Bytes forged = largest;
  forged[7] += 1;
  EXPECT_FALSE(UnpackRnc(forged, problem));
  EXPECT_NE(problem.find("too large"), std::string::npos) << problem;
}

}  // namespace
}  // namespace drib
