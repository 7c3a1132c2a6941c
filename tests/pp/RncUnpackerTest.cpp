/*
 * Checks UnpackRnc against the RNC samples in the test data: every .rnc sample must unpack to the
 * .bin file that shares its name up to the first dot, and bytes appended after the packed data
 * must not matter. Damaged samples must be refused, and a problem text must come back with the
 * refusal. Two damage cases call RecomputePackedCrc after flipping a bit, so the checksum over the
 * bytes after the header still matches and only decoding can find the damage.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

#include "RncUnpacker.h"
#include "TestInputs.h"
#include "rnc/RncFormat.h"

namespace drib::pp {
namespace {

namespace fs = std::filesystem;
using testing::RncSample;

TEST(UnpackRnc, UnpacksEverySampleToItsOriginal) {
  int samples = 0;
  for (const fs::directory_entry& entry : fs::directory_iterator(testing::RncSampleFolder())) {
    if (entry.path().extension() != ".rnc") continue;
    const std::string name = entry.path().filename().string();
    // The name is cut at its first dot, so "team013.m2.rnc" gives "team013.bin", and every
    // method's sample of one file is checked against the same original.
    const std::string original = name.substr(0, name.find('.')) + ".bin";
    std::string problem;
    const std::optional<Bytes> unpacked = UnpackRnc(RncSample(name), problem);
    ASSERT_TRUE(unpacked) << name << ": " << problem;
    EXPECT_EQ(*unpacked, RncSample(original)) << name;
    ++samples;
  }
  // A missing or partly empty sample folder would let the loop pass with nothing checked, so the
  // count is fixed.
  EXPECT_EQ(samples, 14);
}

TEST(UnpackRnc, IgnoresBytesAfterThePackedData) {
  Bytes padded = RncSample("team013.m2.rnc");
  // Sixty-four 0xAA bytes follow the packed data.
  padded.insert(padded.end(), 64, 0xAA);
  std::string problem;
  EXPECT_EQ(UnpackRnc(padded, problem), RncSample("team013.bin")) << problem;
}

void RecomputePackedCrc(Bytes& packed) {
  // The CRC covers every byte after the header and is stored high byte first in bytes 14 and 15,
  // so it matches whatever was damaged.
  const std::uint16_t crc = RncCrc16(packed.data() + kRncHeaderSize, packed.size() - kRncHeaderSize);
  packed[14] = static_cast<std::uint8_t>(crc >> 8);
  packed[15] = static_cast<std::uint8_t>(crc);
}

struct DamageCase {
  const char* name;
  const char* sample;
  std::function<void(Bytes&)> damage;
};

TEST(UnpackRnc, RefusesDamagedFiles) {
  const DamageCase cases[] = {
      {"last byte cut off", "mixed.m1.rnc", [](Bytes& b) { b.pop_back(); }},
      {"only the header left", "team008.m1.rnc", [](Bytes& b) { b.resize(kRncHeaderSize); }},
      {"header cut short", "team008.m1.rnc", [](Bytes& b) { b.resize(10); }},
      {"packed byte changed", "team008.m1.rnc", [](Bytes& b) { b[400] ^= 0x10; }},
      {"packed byte of method 2 changed", "team008.m2.rnc", [](Bytes& b) { b[400] ^= 0x10; }},
      {"stream changed behind a matching packed CRC", "mixed.m1.rnc",
       [](Bytes& b) {
         b[kRncHeaderSize + 3] ^= 0x40;
         RecomputePackedCrc(b);
       }},
      {"literal changed behind a matching packed CRC", "team013.m1.rnc",
       [](Bytes& b) {
         b[b.size() - 40] ^= 0x01;
         RecomputePackedCrc(b);
       }},
      {"unpacked CRC wrong", "zeros.m1.rnc", [](Bytes& b) { b[13] ^= 0x01; }},
      {"unpacked size too large", "zeros.m1.rnc", [](Bytes& b) { b[7] += 1; }},
      {"unpacked size too small", "zeros.m1.rnc", [](Bytes& b) { b[7] -= 1; }},
  };
  for (const DamageCase& c : cases) {
    Bytes packed = RncSample(c.sample);
    c.damage(packed);
    std::string problem;
    EXPECT_FALSE(UnpackRnc(packed, problem)) << c.name;
    // A refusal must also say why.
    EXPECT_NE(problem, "") << c.name;
  }
}

}  // namespace
}  // namespace drib::pp
