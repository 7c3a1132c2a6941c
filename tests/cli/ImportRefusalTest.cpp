// A bad document is refused with the path of the field and the reason, and nothing is written.
#include <gtest/gtest.h>

#include <functional>

#include "CliFixtures.h"
#include "core/exchange/Json.h"
#include "support/TempDir.h"

namespace drib::testing {
namespace {

using exchange::Json;

// One way to spoil a good exported document: a label for failure messages, the edit to make, and
// the field path and reason text that the error must contain.
struct BadInput {
  const char* what;
  std::function<void(Json&)> spoil;
  const char* path;    // as the message names it
  const char* reason;  // part of the message
};

// Used only on documents exported from PlainTeamFile(8, 4), which has teams 0..3 with 16 players
// each, so every index used in the table exists.
Json& Player(Json& doc, int team, int row) { return doc["teams"][team]["players"][row]; }

// One spoil for each kind of rule the importer enforces: numeric ranges, whole numbers, list
// lengths, unknown and missing fields, text length, code page and zero characters, codes from
// fixed lists, hexadecimal reserved bytes, and the file-level fields.
const std::vector<BadInput> kBadInputs = {
    {"skill above 15", [](Json& d) { Player(d, 3, 7)["skills"]["VE"] = 16; }, "teams[3].players[7].skills.VE",
     "16 is outside 0..15"},
    {"PA above a byte", [](Json& d) { Player(d, 0, 0)["skills"]["PA"] = 256; }, "teams[0].players[0].skills.PA",
     "outside 0..255"},
    {"negative shirt number", [](Json& d) { Player(d, 1, 2)["shirtNumber"] = -1; },
     "teams[1].players[2].shirtNumber", "outside 0..255"},
    {"fractional number", [](Json& d) { Player(d, 1, 2)["shirtNumber"] = 1.5; }, "teams[1].players[2].shirtNumber",
     "whole number"},
    {"number as text", [](Json& d) { d["teams"][2]["tacticIndex"] = "3"; }, "teams[2].tacticIndex", "whole number"},
    {"general number above two bytes", [](Json& d) { d["teams"][0]["generalNumber"] = 65536; },
     "teams[0].generalNumber", "outside 0..65535"},
    {"fifteen players", [](Json& d) { d["teams"][1]["players"].erase(0); }, "teams[1].players", "exactly 16"},
    {"unknown field", [](Json& d) { d["teams"][0]["colour"] = 1; }, "teams[0].colour", "not a field"},
    {"missing field", [](Json& d) { d["teams"][1].erase("coachName"); }, "teams[1].coachName", "missing"},
    {"name too long", [](Json& d) { d["teams"][0]["teamName"] = "SEVENTEEN LETTERS"; }, "teams[0].teamName",
     "17 characters long; the field holds 16"},
    {"character outside the code page", [](Json& d) { Player(d, 2, 3)["playerName"] = "LI \xE4\xB8\xAD"; },
     "teams[2].players[3].playerName", "has no byte in WINDOWS-1252"},
    {"zero inside a text", [](Json& d) { d["teams"][0]["coachName"] = std::string("AB\0CD", 5); },
     "teams[0].coachName", "zero character"},
    {"text that is not the text of its bytes",
     [](Json& d) { d["teams"][0]["teamName"] = Json{{"text", "ABC"}, {"bytes", std::string(32, '0')}}; },
     "teams[0].teamName.text", "is not the text of \"bytes\""},
    {"unknown nationality", [](Json& d) { Player(d, 0, 5)["nationality"] = "XYZ"; },
     "teams[0].players[5].nationality", "\"XYZ\" is not one of the 153 codes"},
    {"unknown division", [](Json& d) { d["teams"][0]["division"] = "FOURTH"; }, "teams[0].division",
     "\"FOURTH\" is not one of \"PREMIER\""},
    {"unknown position", [](Json& d) { Player(d, 0, 1)["positionFace"]["position"] = "Q"; },
     "teams[0].players[1].positionFace.position", "is not one of \"G\""},
    {"position number past the list", [](Json& d) { Player(d, 0, 1)["positionFace"]["position"] = 8; },
     "teams[0].players[1].positionFace.position", "outside 0..7"},
    {"face 3", [](Json& d) { Player(d, 0, 1)["positionFace"]["face"] = 3; }, "teams[0].players[1].positionFace.face",
     "outside 0..2"},
    {"reserved byte not hexadecimal", [](Json& d) { d["teams"][0]["reserved4"] = "GG"; }, "teams[0].reserved4",
     "must be 2 hexadecimal digits"},
    {"reserved field too short", [](Json& d) { Player(d, 0, 0)["reserved34"] = "00"; },
     "teams[0].players[0].reserved34", "must be 8 hexadecimal digits"},
    {"line-up of fifteen", [](Json& d) { d["teams"][3]["lineup"].erase(15); }, "teams[3].lineup",
     "list of 16 player indices"},
    {"count that does not match the teams", [](Json& d) { d["teamCount"] = 3; }, "teamCount",
     "is 3 but \"teams\" holds 4 teams"},
    {"256 teams",
     [](Json& d) {
       while (d["teams"].size() < 256) d["teams"].push_back(d["teams"][0]);
       // The count is set to 255, the highest a team file takes, while "teams" holds 256 entries;
       // the message must name the list's limit at "teams".
       d["teamCount"] = 255;
     },
     "teams", "at most 255 teams"},
    {"odd trailer", [](Json& d) { d["trailer"] = "ABC"; }, "trailer", "hexadecimal digits"},
    {"unknown code page", [](Json& d) { d["codePage"] = "NO-SUCH-PAGE"; }, "codePage", "code page"},
    {"another format", [](Json& d) { d["format"] = "something else"; }, "format", "must be"},
    {"length that cuts off data", [](Json& d) { d["fileLength"] = 100; }, "fileLength",
     "cut off bytes that are not zero"},
};

// Fixture: the program itself exports a four-team TEAM.008 to good.json, so each test starts from
// a document in the exporter's exact shape. The ASSERT stops the test if that export fails.
class ImportRefusal : public ::testing::Test {
 protected:
  void SetUp() override {
    WriteBytes(dir_ / "TEAM.008", ImageOf(PlainTeamFile(8, 4)));
    ASSERT_EQ(RunDribble(dir_.path(), {"export", "TEAM.008", "-o", "good.json"}).status, 0);
    good_ = Json::parse(ReadText(dir_ / "good.json"));
  }
  TempDir dir_;
  Json good_;
};

TEST_F(ImportRefusal, EachBadInputIsNamedByItsFieldAndNothingIsWritten) {
  // TEAM.100 is rewritten with three bytes before every case, and those bytes must survive each
  // refusal, which shows that a refused import leaves the target untouched.
  const Bytes existing = {1, 2, 3};
  for (const BadInput& bad : kBadInputs) {
    Json document = good_;
    bad.spoil(document);
    WriteText(dir_ / "bad.json", document.dump(2));
    WriteBytes(dir_ / "TEAM.100", existing);

    const ProgramRun run = RunDribble(dir_.path(), {"import", "bad.json", "-o", "TEAM.100"});
    EXPECT_EQ(run.status, 1) << bad.what;
    EXPECT_NE(run.err.find(std::string("bad.json: ") + bad.path + ": "), std::string::npos)
        << bad.what << "\n" << run.err;
    EXPECT_NE(run.err.find(bad.reason), std::string::npos) << bad.what << "\n" << run.err;
    EXPECT_EQ(ReadBytes(dir_ / "TEAM.100"), existing) << bad.what;
  }
}

// Both problems must be reported, in document order, followed by one line saying the target was
// not written. TEAM.100 does not exist beforehand and must still not exist afterwards.
TEST_F(ImportRefusal, EveryProblemOfADocumentIsListed) {
  Json document = good_;
  Player(document, 0, 0)["skills"]["FI"] = 99;
  Player(document, 3, 15)["valueIndex"] = 300;
  WriteText(dir_ / "bad.json", document.dump());
  const ProgramRun run = RunDribble(dir_.path(), {"import", "bad.json", "-o", "TEAM.100"});
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(Lines(run.err), (std::vector<std::string>{
                                "dribble: bad.json: teams[0].players[0].skills.FI: 99 is outside 0..15",
                                "dribble: bad.json: teams[3].players[15].valueIndex: 300 is outside 0..255",
                                "dribble: TEAM.100: not written"}));
  EXPECT_FALSE(std::filesystem::exists(dir_ / "TEAM.100"));
}

TEST_F(ImportRefusal, TextThatIsNotJsonOrNotThereIsRefused) {
  // The first 500 characters of the compact dump end in the middle of the document, so parsing
  // fails.
  WriteText(dir_ / "cut.json", good_.dump().substr(0, 500));
  ProgramRun run = RunDribble(dir_.path(), {"import", "cut.json", "-o", "TEAM.100"});
  EXPECT_EQ(run.status, 1);
  EXPECT_NE(run.err.find("cut.json: is not JSON: parse error"), std::string::npos) << run.err;
  EXPECT_FALSE(std::filesystem::exists(dir_ / "TEAM.100"));

  // A field named twice: either value could be the one meant.
  std::string twice = good_.dump();
  // Inserting with length 0 at the first "VE" adds a second VE key just before the existing one,
  // inside the same skills object.
  twice.replace(twice.find("\"VE\":"), 0, "\"VE\":3,");
  WriteText(dir_ / "twice.json", twice);
  run = RunDribble(dir_.path(), {"import", "twice.json", "-o", "TEAM.100"});
  EXPECT_EQ(run.status, 1);
  EXPECT_NE(run.err.find("twice.json: the field \"VE\" is given twice in one object"), std::string::npos) << run.err;
  EXPECT_FALSE(std::filesystem::exists(dir_ / "TEAM.100"));

  // A missing input file gives status 1 and the system's reason after the file's name.
  run = RunDribble(dir_.path(), {"import", "missing.json", "-o", "TEAM.100"});
  EXPECT_EQ(run.status, 1);
  EXPECT_NE(run.err.find("missing.json: No such file or directory"), std::string::npos) << run.err;
}

// Numbers JSON allows but a double cannot hold, anywhere in a document.
TEST_F(ImportRefusal, NumbersBeyondADoubleAreRefusedAtTheirField) {
  // The 1e999 goes under a top-level key placed before the closing brace, so the overflow must be
  // reported at "extra" even though no such field exists.
  std::string unknownKey = good_.dump();
  unknownKey.insert(unknownKey.size() - 1, ",\"extra\":1e999");
  std::string deep = good_.dump();
  // The first VE after "players" is found, and adding 5 skips the five characters of "VE" with its
  // quotes and colon to reach the value. That value is then replaced by a 1 followed by 400 zeros.
  const std::size_t skill = deep.find("\"VE\":", deep.find("\"players\"")) + 5;
  deep.replace(skill, deep.find_first_of(",}", skill) - skill, "1" + std::string(400, '0'));
  const struct {
    std::string text;
    std::string message;
  } cases[] = {
      {"{\"version\": 1e400}", "bad.json: version: cannot be read: number overflow"},
      {"{\"version\": -1e400}", "bad.json: version: cannot be read: number overflow"},
      {"[1" + std::string(400, '0') + "]", "bad.json: [0]: cannot be read: number overflow"},
      {unknownKey, "bad.json: extra: cannot be read: number overflow"},
      {deep, "bad.json: teams[0].players[0].skills.VE: cannot be read: number overflow"},
  };
  for (const auto& c : cases) {
    WriteText(dir_ / "bad.json", c.text);
    const ProgramRun run = RunDribble(dir_.path(), {"import", "bad.json", "-o", "TEAM.100"});
    EXPECT_EQ(run.status, 1) << c.message;
    EXPECT_TRUE(run.err.starts_with("dribble: " + c.message)) << run.err;
    EXPECT_FALSE(std::filesystem::exists(dir_ / "TEAM.100"));
  }
}

// Documents of no team file's shape, as an attacker would write them: each
// is refused with one line of a line's length (their time is measured in
// core_bench, BM_ImportDeeplyNestedLists and the others).
TEST_F(ImportRefusal, HostileDocumentsAreRefusedWithShortLines) {
  // An object with 100000 keys, k0 to k99999. The refusal names k256, the 257th key and the first
  // past the limit of 256 fields.
  std::string wide = "{";
  for (int i = 0; i < 100000; ++i) wide += (i ? ",\"k" : "\"k") + std::to_string(i) + "\":0";
  const struct {
    std::string text;
    std::string message;
  } cases[] = {
      {std::string(300000, '[') + "1e400" + std::string(300000, ']'),
       "dribble: bad.json: [0][0][0][0][0][0][0][0][0][0][0][0][0][0][0][0][0][0][0][0][0][0][0][0][0][0][0][0][0][0]"
       "[0][0][0]: nests lists and objects more than 32 deep; a team file's document nests 6\n"},
      {wide + "}", "dribble: bad.json: k256: is one of more than 256 fields of one object; no object of a team "
                   "file's document has so many\n"},
      {"{\"" + std::string(50 << 20, 'k') + "\":1e400}",
       "dribble: bad.json: " + std::string(64, 'k') + "...: cannot be read: number overflow"},
  };
  // Every case must give exactly two lines, the reason and "not written", with the first under 300
  // characters. The nested path stops at 33 levels, one past the limit of 32, and the 50 << 20
  // character key (50 MiB) is cut to 64 characters and "...".
  for (const auto& c : cases) {
    WriteText(dir_ / "bad.json", c.text);
    const ProgramRun run = RunDribble(dir_.path(), {"import", "bad.json", "-o", "TEAM.100"});
    EXPECT_EQ(run.status, 1) << c.message;
    ASSERT_EQ(Lines(run.err).size(), 2u) << run.err.substr(0, 500);
    EXPECT_TRUE(run.err.starts_with(c.message)) << run.err.substr(0, 500);
    EXPECT_LT(Lines(run.err)[0].size(), 300u);
    EXPECT_EQ(Lines(run.err)[1], "dribble: TEAM.100: not written");
    EXPECT_FALSE(std::filesystem::exists(dir_ / "TEAM.100"));
  }
}

TEST_F(ImportRefusal, ADocumentForATeamFileTooBigForTheEditorIsRefused) {
  Json document = good_;
  // The trailer is hexadecimal text with two digits per byte, so 2 x (kMaxFileSize - image size +
  // 1) characters make a file one byte too big: 174423 against the 174422 the message names.
  document["trailer"] = std::string(2 * (TeamFile::kMaxFileSize - ImageOf(PlainTeamFile(8, 4)).size() + 1), 'A');
  WriteText(dir_ / "big.json", document.dump());
  ProgramRun run = RunDribble(dir_.path(), {"import", "big.json", "-o", "TEAM.100"});
  EXPECT_EQ(run.status, 1);
  EXPECT_TRUE(run.err.starts_with("dribble: big.json: trailer: makes a team file of 174423 bytes; the editor "
                                  "opens team files of at most 174422 bytes"))
      << run.err;
  EXPECT_FALSE(std::filesystem::exists(dir_ / "TEAM.100"));

  // Dropping two characters removes one trailer byte, so the file is exactly kMaxFileSize bytes
  // and the import must succeed.
  document["trailer"] = std::string(document["trailer"].get<std::string>().size() - 2, 'A');  // just fits
  WriteText(dir_ / "big.json", document.dump());
  run = RunDribble(dir_.path(), {"import", "big.json", "-o", "TEAM.100"});
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(ReadBytes(dir_ / "TEAM.100").size(), TeamFile::kMaxFileSize);
}

// With only the owner's read bit set, the write must fail with status 1, the message must name the
// target, and its two bytes must stay as they were.
TEST_F(ImportRefusal, ReadOnlyTargetIsReportedAndKept) {
  WriteBytes(dir_ / "TEAM.101", {9, 9});
  std::filesystem::permissions(dir_ / "TEAM.101", std::filesystem::perms::owner_read);
  const ProgramRun run = RunDribble(dir_.path(), {"import", "good.json", "-o", "TEAM.101"});
  EXPECT_EQ(run.status, 1);
  EXPECT_NE(run.err.find("TEAM.101"), std::string::npos) << run.err;
  EXPECT_EQ(ReadBytes(dir_ / "TEAM.101"), (Bytes{9, 9}));
}

}  // namespace
}  // namespace drib::testing
