/*
 * Checks the team-file codec. DecodeTeamFile reads offset 0 into reserved0, takes the team count
 * from byte 1, cuts consecutive TeamRecord::kSize records from offset 2, and keeps what follows as
 * trailer. EncodeTeamFile and TeamFileImage write all of it back. The file also checks the text,
 * number, skill, position-face and kit accessors of the records, the packed-file check and the
 * per-division count. Round trips use seeded random bytes for arbitrary files and
 * demo::MakeTeamFileBytes for well-formed ones.
 */
#include <gtest/gtest.h>

#include <random>

#include "core/teamdata/PositionFace.h"
#include "core/teamdata/TeamFile.h"
#include "demo/DemoData.h"

namespace drib {
namespace {

// The seed makes each failing case reproducible. The cast keeps the low 8 bits of each 32-bit
// draw.
Bytes RandomBytes(std::size_t size, std::uint32_t seed) {
  std::mt19937 random(seed);
  Bytes bytes(size);
  for (auto& b : bytes) b = static_cast<std::uint8_t>(random());
  return bytes;
}

TEST(TeamFileCodec, DecodeThenEncodeGivesBackEveryByteOfRandomFiles) {
  for (std::uint32_t seed = 1; seed <= 20; ++seed) {
    // The image holds 300 records plus a tail that depends on the seed. Since the count byte names
    // at most 255 teams, every record it names is present and some trailing bytes always follow;
    // decoding and then encoding must reproduce them all.
    Bytes original = RandomBytes(2 + TeamRecord::kSize * 300 + seed, seed);
    const TeamFile file = DecodeTeamFile(original);
    // The count comes from byte 1 alone, whatever the file size.
    ASSERT_EQ(file.teamCount(), original[1]);
    Bytes image = original;
    EncodeTeamFile(file, image);
    EXPECT_EQ(image, original) << "seed " << seed;
  }
}

TEST(TeamFileCodec, RecordsAreConsecutiveSlicesFromOffsetTwo) {
  Bytes bytes(2 + 2 * TeamRecord::kSize, 0);
  bytes[1] = 2;
  // Team 1 starts at 2 + kSize, and its name begins 5 bytes into the record.
  bytes[2 + TeamRecord::kSize + 5] = 'Z';  // team 1, first byte of its name
  // Players start 76 bytes into a team record and take 38 bytes each, so player 15 begins at 2 +
  // 76 + 570 = 648. The player's name begins 3 bytes further on.
  bytes[2 + 76 + 38 * 15 + 3] = 'Q';       // team 0, player 15, first byte of the name
  const TeamFile file = DecodeTeamFile(bytes);
  ASSERT_EQ(file.teamCount(), 2u);
  EXPECT_EQ(file.teams[1].teamName(), "Z");
  EXPECT_EQ(file.teams[0].players[15].playerName(), "Q");
}

TEST(TeamFileCodec, ShortFileReadsMissingBytesAsZero) {
  Bytes bytes = demo::MakeTeamFileBytes(8, 3, 5);
  // The cut keeps team 0 whole and 100 bytes of team 1, and leaves team 2 wholly missing, while
  // the count byte still says 3.
  const std::size_t cut = 2 + TeamRecord::kSize + 100;
  bytes.resize(cut);
  const TeamFile file = DecodeTeamFile(bytes);
  ASSERT_EQ(file.teamCount(), 3u);
  Bytes image(2 + 3 * TeamRecord::kSize);
  EncodeTeamFile(file, image);
  // The bytes that were read come back unchanged, and every record byte past the cut comes out as
  // zero.
  EXPECT_TRUE(std::equal(bytes.begin() + 1, bytes.end(), image.begin() + 1));
  EXPECT_TRUE(std::all_of(image.begin() + static_cast<std::ptrdiff_t>(cut), image.end(),
                          [](std::uint8_t b) { return b == 0; }));
}

TEST(TeamFileCodec, EmptyAndTinyFilesHoldNoTeams) {
  EXPECT_EQ(DecodeTeamFile({}).teamCount(), 0u);
  EXPECT_EQ(DecodeTeamFile({7}).teamCount(), 0u);
  // With count 0 there are no records, so bytes 1 and 2 after the count are trailer rather than
  // part of a team.
  EXPECT_EQ(DecodeTeamFile({7, 0, 1, 2}).teamCount(), 0u);
}

TEST(TeamFileCodec, EncodeKeepsOffsetZeroAndTrailingBytes) {
  Bytes original = demo::MakeTeamFileBytes(13, 3, 9);
  // A non-zero byte at offset 0 makes it visible whether encoding keeps it.
  original[0] = 0xA5;
  const Bytes tail = {1, 2, 3, 4, 5};
  original.insert(original.end(), tail.begin(), tail.end());
  TeamFile file = DecodeTeamFile(original);
  // Renaming one team must leave the five trailing bytes and the file size as they were.
  file.teams[2].setTeamName("CHANGED");
  Bytes image = original;
  EncodeTeamFile(file, image);
  EXPECT_EQ(image[0], 0xA5);
  EXPECT_EQ(image.size(), original.size());
  EXPECT_TRUE(std::equal(tail.begin(), tail.end(), image.end() - 5));
  EXPECT_EQ(DecodeTeamFile(image).teams[2].teamName(), "CHANGED");
}

// The image holds what was read around the records, the bytes after the
// last record always behind the last team: a team more moves them on, a
// team less moves them back.
TEST(TeamFileCodec, TheImageKeepsOffsetZeroAndTheTrailerBehindTheLastTeam) {
  Bytes original = demo::MakeTeamFileBytes(13, 3, 9);
  original[0] = 0xA5;
  const Bytes trailer = {9, 8, 7, 6, 5, 4, 3, 2, 1, 0, 0xFF, 0x80};
  original.insert(original.end(), trailer.begin(), trailer.end());
  TeamFile file = DecodeTeamFile(original);
  EXPECT_EQ(file.reserved0, 0xA5);
  EXPECT_EQ(file.trailer, trailer);
  // With nothing changed, the image equals the input byte for byte. So reserved0 and trailer hold
  // everything that lies outside the records.
  EXPECT_EQ(TeamFileImage(file), original);
  EXPECT_EQ(TeamFileSize(file), original.size());

  // Appending a copy of team 0 grows the image by one record and raises the count byte to 4. The
  // old records keep their offsets, and the 12 trailer bytes move to the new end.
  file.teams.push_back(file.teams[0]);
  const Bytes grown = TeamFileImage(file);
  ASSERT_EQ(grown.size(), original.size() + TeamRecord::kSize);
  EXPECT_EQ(grown[0], 0xA5);
  EXPECT_EQ(grown[1], 4);
  EXPECT_TRUE(std::equal(original.begin() + 2, original.end() - 12, grown.begin() + 2));
  EXPECT_TRUE(std::equal(trailer.begin(), trailer.end(), grown.end() - 12));
  EXPECT_EQ(DecodeTeamFile(grown).trailer, trailer);

  // Removing the copy again restores the original image exactly.
  file.teams.pop_back();
  EXPECT_EQ(TeamFileImage(file), original);
}

TEST(TeamFileCodec, AShortFileHasNoTrailerAndTinyFilesKeepTheirFirstByte) {
  Bytes cut = demo::MakeTeamFileBytes(8, 3, 5);
  cut[0] = 0x11;
  // A file cut inside team 1 has no bytes after its last record, so it has no trailer, and its
  // image is padded out to all three records.
  cut.resize(2 + TeamRecord::kSize + 100);
  const TeamFile file = DecodeTeamFile(cut);
  EXPECT_TRUE(file.trailer.empty());
  EXPECT_EQ(TeamFileImage(file).size(), TeamFile::RecordOffset(3));
  EXPECT_EQ(TeamFileImage(file)[0], 0x11);
  // A one-byte file keeps its byte at offset 0 and gains a zero count. An empty file gives two
  // zero bytes.
  EXPECT_EQ(TeamFileImage(DecodeTeamFile({0x42})), (Bytes{0x42, 0}));
  EXPECT_EQ(TeamFileImage(DecodeTeamFile({})), (Bytes{0, 0}));
  EXPECT_EQ(DecodeTeamFile({7, 0, 1, 2}).trailer, (Bytes{1, 2}));
}

TEST(TeamFileCodec, EncodeIntoNewFileGivesZeroAtOffsetZero) {
  Bytes image;
  EncodeTeamFile(demo::MakeTeamFile(8, 3, 1), image);
  // The fresh image is 2 + 3 × 684 = 2054 bytes, with the count at byte 1.
  ASSERT_EQ(image.size(), 2u + 3 * 684);
  EXPECT_EQ(image[0], 0);
  EXPECT_EQ(image[1], 3);
}

TEST(TextFields, NamesFillTheirFieldWithZerosOrNotAtAll) {
  TeamRecord team;
  // The 0xEE fill shows up any byte that the setter leaves untouched.
  team.head.fill(0xEE);
  team.setTeamName("ABC");
  const std::uint8_t* name = team.head.data() + TeamRecord::Offset::teamName;
  EXPECT_EQ(std::string(name, name + 3), "ABC");
  EXPECT_TRUE(std::all_of(name + 3, name + 16, [](std::uint8_t b) { return b == 0; }));
  // The team name field is 16 bytes wide, and the byte just past it must keep its fill.
  EXPECT_EQ(team.head[TeamRecord::Offset::teamName + 16], 0xEE) << "the field must not spill over";

  // A 16-character name fills the field with no terminating zero, and reading still stops at the
  // field's end.
  team.setTeamName("SIXTEEN LETTERS!");
  EXPECT_EQ(team.teamName(), "SIXTEEN LETTERS!");
  EXPECT_EQ(name[15], '!');

  team.setTeamName("SEVENTEEN LETTERS");
  // A longer name is cut to 16 characters without an error.
  EXPECT_EQ(team.teamName(), "SEVENTEEN LETTER");
}

TEST(TextFields, TextStopsAtFirstZeroAndKeepsCodePageBytes) {
  PlayerRecord player;
  // Passing the length keeps the code-page byte intact, since text is stored byte for byte with no
  // conversion.
  player.setPlayerName(std::string("M\xDCLLER", 6));
  EXPECT_EQ(player.playerName(), "M\xDCLLER");
  // A zero byte ends the text that is read, even when letters follow it.
  player.bytes[PlayerRecord::Offset::playerName + 2] = 0;
  EXPECT_EQ(player.playerName(), "M\xDC");
  TeamRecord team;
  team.setCoachName("A COACH NAME OF 24 CHARS");
  EXPECT_EQ(team.coachName().size(), 24u);
}

TEST(GeneralNumber, IsBigEndian) {
  TeamRecord team;
  team.setGeneralNumber(300);
  // 300 is 0x012C, stored with the high byte at head[2] and the low byte at head[3].
  EXPECT_EQ(team.head[2], 0x01);
  EXPECT_EQ(team.head[3], 0x2C);
  EXPECT_EQ(team.generalNumber(), 300);
  team.head[2] = 0xFF;
  team.head[3] = 0xFE;
  // The number is read unsigned, so 0xFFFE gives 65534 rather than a negative value.
  EXPECT_EQ(team.generalNumber(), 65534);
}

TEST(Skills, PairBytesSplitIntoNibbles) {
  PlayerRecord player;
  // VE takes the high nibble and HE the low nibble of the same byte, so 0x7A gives 7 and 10.
  player.bytes[PlayerRecord::Offset::skillsVEHE] = 0x7A;
  EXPECT_EQ(player.skill(Skill::VE), 7);
  EXPECT_EQ(player.skill(Skill::HE), 10);
  player.setSkill(Skill::VE, 3);
  player.setSkill(Skill::HE, 15);
  // Each setter replaces only its own nibble, so 3 high and 15 low make 0x3F.
  EXPECT_EQ(player.bytes[PlayerRecord::Offset::skillsVEHE], 0x3F);
}

TEST(Skills, EachSkillHasItsOwnPlace) {
  const struct {
    Skill skill;
    std::size_t offset;
    int value;
    std::uint8_t byte;
  } cases[] = {
      {Skill::PA, 28, 200, 200}, {Skill::VE, 29, 5, 0x50}, {Skill::HE, 29, 5, 0x05}, {Skill::TA, 30, 9, 0x90},
      {Skill::CO, 30, 9, 0x09},  {Skill::SP, 31, 12, 0xC0}, {Skill::FI, 31, 12, 0x0C},
  };
  // PA owns the whole of byte 28. The other six share bytes 29 to 31 two to a byte, with the first
  // of each pair in the high nibble; for example, SP set to 12 writes 0xC0 at 31.
  for (const auto& c : cases) {
    PlayerRecord player;
    player.setSkill(c.skill, c.value);
    EXPECT_EQ(player.bytes[c.offset], c.byte) << kSkillHeads[static_cast<std::size_t>(c.skill)];
    EXPECT_EQ(player.skill(c.skill), c.value);
  }
}

TEST(PositionFaceByte, DecodesByTheGameRules) {
  const struct {
    std::uint8_t byte;
    PositionFace expected;
  } cases[] = {
      {200, {6, 1}}, {0xE0, {7, 0}}, {0x04, {0, std::nullopt}}, {232, {7, 1}}, {48, {1, 2}},
      {24, {0, std::nullopt}}, {5, {0, std::nullopt}}, {0, {0, 0}}, {16, {0, 2}}, {8, {0, 1}},
  };
  // The cases fit the position in the top three bits and the face in the next two. For example,
  // 200 is 0b11001000, which gives position 6 and face 1. Face bits of 3 (24), or any of the low
  // three bits set (4, 5), give no face.
  for (const auto& c : cases) EXPECT_EQ(DecodePositionFace(c.byte), c.expected) << int(c.byte);
}

TEST(PositionFaceByte, EncodeInvertsDecode) {
  for (int position = 0; position < 8; ++position)
    for (int face = 0; face < 3; ++face)
      EXPECT_EQ(DecodePositionFace(EncodePositionFace(position, face)), (PositionFace{position, face}));
  // 48 is position 1 shifted into bits 5 to 7 (32) plus face 2 in bits 3 and 4 (16).
  EXPECT_EQ(EncodePositionFace(1, 2), 48);
}

TEST(Kits, FieldsFollowRecordOrder) {
  TeamRecord team;
  using F = TeamRecord::KitField;
  team.setKit(TeamRecord::Kit::Home, F::Style, 3);
  team.setKit(TeamRecord::Kit::Home, F::Socks, 9);
  team.setKit(TeamRecord::Kit::Away, F::Style, 2);
  team.setKit(TeamRecord::Kit::Away, F::Socks, 7);
  // Home kit fields sit at head[26] to head[30], with Style first and Socks fifth. The away kit
  // follows at 31 to 35.
  EXPECT_EQ(team.head[26], 3);
  EXPECT_EQ(team.head[30], 9);
  EXPECT_EQ(team.head[31], 2);
  EXPECT_EQ(team.head[35], 7);
}

TEST(Packed, RecognisedByItsFirstThreeBytes) {
  // Only 'R', 'N', 'C' as the first three bytes count. Case and position matter, and fewer than
  // three bytes never match.
  EXPECT_TRUE(IsPackedFile({'R', 'N', 'C', 1}));
  EXPECT_TRUE(IsPackedFile({'R', 'N', 'C'}));
  EXPECT_FALSE(IsPackedFile({'R', 'N'}));
  EXPECT_FALSE(IsPackedFile({'r', 'n', 'c', 1}));
  EXPECT_FALSE(IsPackedFile({0, 'R', 'N', 'C'}));
}

}  // namespace
}  // namespace drib

namespace drib {
namespace {

TEST(DivisionCounts, CountOnlyDivisionsZeroToFour) {
  TeamFile file;
  // Divisions 7 and 255 lie outside 0 to 4, so they are left out of the counts rather than
  // rejected.
  for (std::uint8_t division : {0, 4, 4, 2, 7, 255, 0}) {
    TeamRecord team;
    team.setDivision(division);
    file.teams.push_back(team);
  }
  EXPECT_EQ(CountTeamsByDivision(file), (std::array<int, 5>{2, 0, 1, 0, 2}));
}

}  // namespace
}  // namespace drib
