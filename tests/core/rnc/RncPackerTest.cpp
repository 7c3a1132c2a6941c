#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/rnc/RncFormat.h"
#include "core/rnc/RncPacker.h"
#include "core/rnc/RncUnpacker.h"
#include "demo/DemoData.h"
#include "support/TestInputs.h"

namespace drib {
namespace {

using testing::MixedBytes;
using testing::RandomBytes;

struct PackCase {
  std::string name;
  std::function<Bytes()> make;
};

void PrintTo(const PackCase& packCase, std::ostream* os) { *os << packCase.name; }

Bytes Concatenated(Bytes first, const Bytes& second) {
  first.insert(first.end(), second.begin(), second.end());
  return first;
}

const PackCase kPackCases[] = {
    {"OneByte", [] { return Bytes{0x42}; }},
    {"TwoEqualBytes", [] { return Bytes{7, 7}; }},
    {"AllZeros", [] { return Bytes(100000, 0); }},
    {"RandomBytes", [] { return RandomBytes(50000, 1); }},
    {"TeamFileOf1Team", [] { return demo::MakeTeamFileBytes(8, 1, 1); }},
    {"TeamFileOf3Teams", [] { return demo::MakeTeamFileBytes(13, 3, 2); }},
    {"TeamFileOf42Teams", [] { return demo::MakeTeamFileBytes(1, 42, 3); }},
    {"TeamFileOf255Teams", [] { return demo::MakeTeamFileBytes(20, 255, 4); }},
    {"Text", [] { return testing::TextBytes(); }},
    {"MixedOfOneChunk", [] { return MixedBytes(0x3000, 5); }},
    {"MixedOfOneChunkAndOneByte", [] { return MixedBytes(0x3001, 6); }},
    {"MixedOf1MiB", [] { return MixedBytes(1 << 20, 7); }},
    {"RepeatFartherThanTheWindow", [] {
       const Bytes block = RandomBytes(40000, 8);
       return Concatenated(block, block);
     }},
    {"RunsOfEveryLength", [] {
       Bytes bytes;
       for (int length = 1; length < 300; ++length)
         bytes.insert(bytes.end(), length, static_cast<std::uint8_t>(length));
       return bytes;
     }},
    // Over 255 default chunks: the chunks grow to keep their count in one byte.
    {"MoreThan255DefaultChunks", [] {
       Bytes bytes(255 * 0x3000 + 5000, 0);
       for (std::size_t i = 0; i < bytes.size(); i += 997) bytes[i] = static_cast<std::uint8_t>(i >> 3);
       return bytes;
     }},
};

class PackRncMethod1Case : public ::testing::TestWithParam<PackCase> {};

// The unpacker, checked against files packed elsewhere (RncUnpackerTest),
// gives every input back.
TEST_P(PackRncMethod1Case, UnpacksToTheSameBytes) {
  const Bytes input = GetParam().make();
  const Bytes packed = PackRncMethod1(input);

  const std::optional<RncHeader> header = ReadRncHeader(packed);
  ASSERT_TRUE(header);
  EXPECT_EQ(header->method, 1);
  EXPECT_EQ(header->unpackedSize, input.size());
  EXPECT_EQ(header->packedSize + kRncHeaderSize, packed.size());
  EXPECT_EQ(header->unpackedCrc, RncCrc16(input.data(), input.size()));
  EXPECT_GE(header->chunkCount, 1);

  std::string problem;
  EXPECT_EQ(UnpackRnc(packed, problem), input) << problem;
}

INSTANTIATE_TEST_SUITE_P(Inputs, PackRncMethod1Case, ::testing::ValuesIn(kPackCases),
                         [](const ::testing::TestParamInfo<PackCase>& info) { return info.param.name; });

TEST(PackRncMethod1, PacksNothingAsOneEmptyChunk) {
  const Bytes packed = PackRncMethod1({});
  const std::optional<RncHeader> header = ReadRncHeader(packed);
  ASSERT_TRUE(header);
  EXPECT_EQ(header->unpackedSize, 0u);
  EXPECT_EQ(header->unpackedCrc, 0);
  EXPECT_EQ(header->chunkCount, 1);
  EXPECT_EQ(header->packedSize + kRncHeaderSize, packed.size());
  EXPECT_EQ(header->packedCrc, RncCrc16(packed.data() + kRncHeaderSize, header->packedSize));
  std::string problem;
  EXPECT_EQ(UnpackRnc(packed, problem), Bytes()) << problem;
}

// Unpackers on the PC read chunks until the output is complete; the Amiga
// unpackers read as many as the header counts.
TEST(PackRncMethod1, CountsTheChunksAsTheReferencePackerDoes) {
  for (const char* name : {"team008", "team013", "mixed", "zeros"}) {
    const std::string stem(name);
    EXPECT_EQ(ReadRncHeader(PackRncMethod1(testing::RncSample(stem + ".bin")))->chunkCount,
              ReadRncHeader(testing::RncSample(stem + ".m1.rnc"))->chunkCount)
        << name;
  }
  const struct {
    std::size_t size;
    int chunks;
  } cases[] = {{1, 1},
               {kRncChunkSize, 1},
               {kRncChunkSize + 1, 2},
               {255 * kRncChunkSize, 255},
               {255 * kRncChunkSize + 1, 255},
               {kRncMaxUnpackedSize, 255}};
  for (const auto& c : cases)
    EXPECT_EQ(ReadRncHeader(PackRncMethod1(Bytes(c.size, 0x55)))->chunkCount, c.chunks) << c.size;
}

TEST(PackRncMethod1, RefusesInputBeyondTheLargestItCanCount) {
  EXPECT_THROW(PackRncMethod1(Bytes(kRncMaxUnpackedSize + 1, 0)), RncPackRefused);
}

// Unpacking in place, the output runs ahead of the input while zeros unpack
// and falls back over the stored random bytes; the leeway covers the lead.
TEST(PackRncMethod1, GivesTheLeewayAnInPlaceUnpackerNeeds) {
  EXPECT_EQ(ReadRncHeader(PackRncMethod1(Bytes(20000, 0)))->leeway, 0);
  EXPECT_GT(ReadRncHeader(PackRncMethod1(Concatenated(Bytes(20000, 0), RandomBytes(3000, 9))))->leeway, 0);
}

// Data that grows when packed must have room for all of it before the first
// byte unpacks; beyond what the header's byte holds it is refused.
TEST(PackRncMethod1, GivesIncompressibleDataTheRoomOfItsGrowthOrRefusesIt) {
  const Bytes noise = RandomBytes(50000, 4);
  const Bytes packed = PackRncMethod1(noise);
  const std::optional<RncHeader> header = ReadRncHeader(packed);
  ASSERT_TRUE(header);
  ASSERT_GT(header->packedSize, header->unpackedSize);
  EXPECT_GE(header->leeway, header->packedSize - header->unpackedSize);
  try {
    PackRncMethod1(RandomBytes(400000, 5));
    ADD_FAILURE() << "packed with a leeway the header cannot state";
  } catch (const RncPackRefused& refused) {
    EXPECT_NE(std::string(refused.what()).find("more than the 255 an RNC header can state"), std::string::npos)
        << refused.what();
  }
}

// The reference totals are those of the .m1.rnc samples beside each file.
TEST(PackRncMethod1, PacksSmallerThanTheReferencePackerAndGivesEveryOriginalBack) {
  const struct {
    std::vector<std::string> names;
    std::size_t largestTotal;
  } sets[] = {
      // At most 99.5% of the reference's 187471 bytes.
      {{"demo-team-002", "demo-team-003", "demo-team-004"}, 186533},
      // No more than the reference's total.
      {{"team008", "team013", "mixed", "zeros"}, 16652},
  };
  for (const auto& set : sets) {
    std::size_t total = 0;
    for (const std::string& name : set.names) {
      const Bytes original = testing::RncSample(name + ".bin");
      const Bytes packed = PackRncMethod1(original);
      total += packed.size();
      RecordProperty(name, std::to_string(packed.size()));
      std::string problem;
      EXPECT_EQ(UnpackRnc(packed, problem), original) << name << ": " << problem;
    }
    EXPECT_LE(total, set.largestTotal) << set.names.front() << "...";
  }
}

}  // namespace
}  // namespace drib
