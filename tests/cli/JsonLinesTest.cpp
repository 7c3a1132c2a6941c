// --json: every line one JSON object, with the fields and paths of the
// exported documents, read back here by a JSON parser.
#include <gtest/gtest.h>

#include "CliFixtures.h"
#include "core/exchange/Json.h"
#include "core/teamdata/PositionFace.h"
#include "support/TempDir.h"

namespace drib::testing {
namespace {

using exchange::Json;

// Parses each output line as its own JSON document, so a line holding two objects or half of one
// fails here; the vector keeps output order, which the tests index into.
std::vector<Json> JsonLines(const std::string& out) {
  std::vector<Json> objects;
  for (const std::string& line : Lines(out)) objects.push_back(Json::parse(line));
  return objects;
}

class JsonOutput : public ::testing::Test {
 protected:
  // The data folder holds a team file with the fields the tests look for, plus a six-byte file
  // starting RNC that list reports as packed; the changed copy lies outside data, so list, find
  // and check never see it.
  void SetUp() override {
    std::filesystem::create_directories(dir_ / "data");
    // The first argument matches the file's number 008 and the reported country, and the second
    // gives the teamCount of 2 that list prints.
    TeamFile england = PlainTeamFile(8, 2);
    // Names are stored as single code-page bytes; the JSON lines must carry them as UTF-8, as the
    // expectations below spell out.
    england.teams[1].setTeamName("B\xC9TON FC");                    // É
    england.teams[1].players[3].setPlayerName("ALAN S\xD8RENSEN");  // Ø
    england.teams[1].players[3].setNationality(13);                 // GER
    england.teams[1].players[3].setPositionFace(EncodePositionFace(7, 2));
    // This is the only value out of range, so check reports exactly one finding for this file.
    england.teams[1].players[5].setSkill(Skill::PA, 100);
    WriteBytes(dir_ / "data" / "TEAM.008", ImageOf(england));
    WriteBytes(dir_ / "data" / "TEAM.046", {'R', 'N', 'C', 1, 0, 0});
    TeamFile changed = england;
    // The copy differs from the original in this one field only, so diff gives a single line.
    changed.teams[0].players[2].setShirtNumber(9);
    WriteBytes(dir_ / "TEAM.008.changed", ImageOf(changed));
  }
  TempDir dir_;
};

// Given a folder, list writes one line per file, and a packed file gets packed true with no
// teamCount; given a single file, it writes one line per team.
TEST_F(JsonOutput, ListGivesAFileALineOrATeamALine) {
  ProgramRun run = RunDribble(dir_.path(), {"list", "data", "--json"});
  EXPECT_EQ(run.status, 0) << run.err;
  std::vector<Json> lines = JsonLines(run.out);
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0], (Json{{"file", "data/TEAM.008"}, {"country", "ENGLAND"}, {"packed", false}, {"teamCount", 2}}));
  EXPECT_EQ(lines[1], (Json{{"file", "data/TEAM.046"}, {"country", "BRAZIL"}, {"packed", true}}));

  // The flag comes before the path here, so its place on the command line does not matter.
  run = RunDribble(dir_.path(), {"list", "--json", "data/TEAM.008"});
  lines = JsonLines(run.out);
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[1]["file"], "data/TEAM.008");
  EXPECT_EQ(lines[1]["path"], "teams[1]");
  EXPECT_EQ(lines[1]["teamIndex"], 1);
  EXPECT_EQ(lines[1]["generalNumber"], 801);
  EXPECT_EQ(lines[1]["division"], "FIRST");
  // The team name's single byte 0xC9 comes back as the two UTF-8 bytes C3 89.
  EXPECT_EQ(lines[1]["teamName"], "B\xC3\x89TON FC");
}

// The lowercase query without the stroked letter still hits ALAN SØRENSEN, the only match in the
// file.
TEST_F(JsonOutput, FindGivesEachHitWithItsPathAndFields) {
  const ProgramRun run = RunDribble(dir_.path(), {"find", "--json", "data", "sor"});
  EXPECT_EQ(run.status, 0) << run.err;
  const std::vector<Json> lines = JsonLines(run.out);
  ASSERT_EQ(lines.size(), 2u) << run.out;
  EXPECT_EQ(lines[0]["file"], "data/TEAM.008");
  EXPECT_EQ(lines[0]["country"], "ENGLAND");
  EXPECT_EQ(lines[0]["path"], "teams[1].players[3]");
  EXPECT_EQ(lines[0]["teamName"], "B\xC3\x89TON FC");
  EXPECT_EQ(lines[0]["playerName"], "ALAN S\xC3\x98RENSEN");
  EXPECT_EQ(lines[0]["nationality"], "GER");
  // The packed position and face value is written as an object, with the position as a letter
  // rather than a number.
  EXPECT_EQ(lines[0]["positionFace"], (Json{{"position", "A"}, {"face", 2}}));
  // The packed file is not searched, but it still gets a line of its own.
  EXPECT_EQ(lines[1], (Json{{"file", "data/TEAM.046"}, {"country", "BRAZIL"}, {"packed", true}}));
}

TEST_F(JsonOutput, CheckGivesEachFindingAtItsField) {
  const ProgramRun run = RunDribble(dir_.path(), {"check", "data", "--json"});
  // Exit status 1 means findings were reported.
  EXPECT_EQ(run.status, 1);
  const std::vector<Json> lines = JsonLines(run.out);
  ASSERT_EQ(lines.size(), 2u) << run.out;
  EXPECT_EQ(lines[0], (Json{{"file", "data/TEAM.008"},
                            {"country", "ENGLAND"},
                            {"path", "teams[1].players[5].skills.PA"},
                            {"finding", "skills.PA 100 is above 15"}}));
  EXPECT_EQ(lines[1]["file"], "data/TEAM.046");
  // The packed file's finding is about the whole file, so its path is empty.
  EXPECT_EQ(lines[1]["path"], "");
}

TEST_F(JsonOutput, DiffGivesEachChangeWithBothValues) {
  ProgramRun run = RunDribble(dir_.path(), {"diff", "--json", "data/TEAM.008", "TEAM.008.changed"});
  // Status 1 means the two files differ.
  EXPECT_EQ(run.status, 1);
  std::vector<Json> lines = JsonLines(run.out);
  ASSERT_EQ(lines.size(), 1u) << run.out;
  EXPECT_EQ(lines[0]["path"], "teams[0].players[2].shirtNumber");
  EXPECT_EQ(lines[0]["before"], 3);
  EXPECT_EQ(lines[0]["after"], 9);

  // A team only one side has: its name on one side, null on the other.
  TeamFile three = PlainTeamFile(8, 3);
  WriteBytes(dir_ / "TEAM.three", ImageOf(three));
  WriteBytes(dir_ / "TEAM.two", ImageOf(PlainTeamFile(8, 2)));
  run = RunDribble(dir_.path(), {"diff", "TEAM.two", "TEAM.three", "--json"});
  lines = JsonLines(run.out);
  ASSERT_EQ(lines.size(), 2u) << run.out;
  // The count change comes first, and the line names the first file given.
  EXPECT_EQ(lines[0], (Json{{"file", "TEAM.two"}, {"path", "teamCount"}, {"before", 2}, {"after", 3}}));
  EXPECT_EQ(lines[1]["path"], "teams[2]");
  // TEAM.two has no third team, so that side is null and the other side holds the team name.
  EXPECT_TRUE(lines[1]["before"].is_null());
  EXPECT_TRUE(lines[1]["after"].is_string());
}

}  // namespace
}  // namespace drib::testing
