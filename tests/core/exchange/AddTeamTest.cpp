/*
 * Checks adding a team. CheckGeneralNumber turns the typed general team number into a number or a
 * refusal text, MakeAddedTeam builds the new record, and RefusalToAddTeam decides whether a file
 * has room. The record test compares a whole written image byte for byte, so any byte
 * MakeAddedTeam sets beyond the two leading numbers, the number bytes and the name fields fails
 * it. Refusals are compared as exact strings, so any change of wording breaks these tests.
 */
#include "core/exchange/AddTeam.h"

#include <gtest/gtest.h>

namespace drib {
namespace {

TEST(AddTeam, AcceptedNumbersAndTheirBytes) {
  // Fractions are rounded half to even: 12.5 gives 12, 13.5 gives 14 and .5 gives 0. Exponent
  // notation is accepted while the result stays in range.
  const std::pair<const char*, int> cases[] = {{"1794", 1794}, {"255", 255}, {"9999", 9999}, {"0", 0},
                                               {" 12 ", 12},   {"+7", 7},    {"12.5", 12},  {"13.5", 14},
                                               {"1e3", 1000},  {".5", 0},    {"-0", 0}};
  for (const auto& [answer, number] : cases) {
    const GeneralNumberAnswer checked = CheckGeneralNumber(answer);
    ASSERT_TRUE(checked.number.has_value()) << answer << ": " << checked.refusal;
    EXPECT_EQ(*checked.number, number) << answer;
  }
  TeamRecord team = MakeAddedTeam(8, 20, 1794);
  // The number is stored high byte first: 1794 is 7 × 256 + 2, and 9999 is 39 × 256 + 15.
  EXPECT_EQ(team.head[2], 7);
  EXPECT_EQ(team.head[3], 2);
  team = MakeAddedTeam(8, 20, 9999);
  EXPECT_EQ(team.head[2], 39);
  EXPECT_EQ(team.head[3], 15);
}

TEST(AddTeam, RefusedAnswersInTheOrderChecked) {
  // Length is checked before content, so five letters are refused as too long rather than as not
  // numeric. Range comes last, so -5 and 1e5 parse and are then refused as outside 0..65535.
  const std::pair<const char*, const char*> cases[] = {
      {"", "Team not added. Numeric value is empty."},
      {"12345", "Team not added. Too long numeric value of Team ID"},
      {"abcde", "Team not added. Too long numeric value of Team ID"},
      {"12a", "Team not added. Not numeric value of Team ID"},
      {"  ", "Team not added. Not numeric value of Team ID"},
      {"1e", "Team not added. Not numeric value of Team ID"},
      {"-5", "Team not added. The General Team Number must be a whole number from 0 to 65535."},
      {"1e5", "Team not added. The General Team Number must be a whole number from 0 to 65535."},
  };
  for (const auto& [answer, refusal] : cases) {
    const GeneralNumberAnswer checked = CheckGeneralNumber(answer);
    EXPECT_FALSE(checked.number.has_value()) << answer;
    EXPECT_EQ(checked.refusal, refusal) << answer;
  }
}

TEST(AddTeam, TheNewTeamIsBlankButForItsNumbersAndNames) {
  const TeamRecord team = MakeAddedTeam(13, 4, 1794);
  Bytes expected(TeamRecord::kSize, 0);
  expected[0] = 13;
  expected[1] = 4;
  expected[2] = 7;
  expected[3] = 2;
  // Writes the six letters from the given offset and relies on the rest of the field already being
  // zero.
  const auto putName = [&expected](std::size_t offset) {
    for (char c : std::string("NONAME")) expected[offset++] = static_cast<std::uint8_t>(c);
  };
  putName(TeamRecord::Offset::teamName);
  putName(TeamRecord::Offset::coachName);
  for (std::size_t p = 0; p < TeamRecord::kPlayerCount; ++p)
    putName(TeamRecord::Offset::players + p * PlayerRecord::kSize + PlayerRecord::Offset::playerName);
  Bytes image(TeamRecord::kSize);
  team.WriteTo(std::span<std::uint8_t, TeamRecord::kSize>(image.data(), TeamRecord::kSize));
  EXPECT_EQ(image, expected);
}

TEST(AddTeam, AFullFileTakesNoMoreTeams) {
  TeamFile file;
  file.teams.resize(254);
  // 254 teams still take one more; 255 is the limit.
  EXPECT_EQ(RefusalToAddTeam(file), "");
  file.teams.resize(255);
  EXPECT_EQ(RefusalToAddTeam(file), "Team not added. A team file holds at most 255 teams.");
}

// The bytes after the last team move behind the new one, so they count
// towards the largest file the editor opens again.
TEST(AddTeam, TheBytesAfterTheLastTeamCountTowardsTheLargestFile) {
  TeamFile file;
  file.teams.resize(200);
  // 200 teams plus exactly 54 records' worth of trailer come to 255 records' worth after the add,
  // which is still allowed; one byte more is refused. The message's 36937 is 54 × 684 + 1, so a
  // record here is 684 bytes.
  file.trailer.assign(54 * TeamRecord::kSize, 0xEE);
  EXPECT_EQ(RefusalToAddTeam(file), "");
  file.trailer.push_back(0xEE);
  EXPECT_EQ(RefusalToAddTeam(file), "Team not added. With the 36937 bytes after its last team, the team file would "
                                    "be larger than 174422 bytes, the most the editor opens.");
}

}  // namespace
}  // namespace drib
