// Export to JSON and import back gives the original file byte for byte.
#include <gtest/gtest.h>

#include "CliFixtures.h"
#include "core/exchange/Json.h"
#include "demo/DemoData.h"
#include "support/TempDir.h"

namespace drib::testing {
namespace {

// Exports `image`, imports the document into a new file and returns that
// file's bytes. The file is read whatever its name.
Bytes ThroughJson(const TempDir& dir, const Bytes& image, const std::string& name) {
  WriteBytes(dir / name, image);
  const ProgramRun exported = RunDribble(dir.path(), {"export", "--any-name", name, "-o", name + ".json"});
  EXPECT_EQ(exported.status, 0) << exported.err;
  const ProgramRun imported = RunDribble(dir.path(), {"import", name + ".json", "-o", name + ".back"});
  EXPECT_EQ(imported.status, 0) << imported.err;
  return ReadBytes(dir / (name + ".back"));
}

TEST(RoundTrip, EveryDemoFileComesBackByteForByte) {
  const TempDir dir;
  ASSERT_FALSE(demo::WriteDemoFolder(dir / "demo"));
  for (const demo::DemoFileSpec& spec : demo::kDemoFolder) {
    const Bytes original = ReadBytes(dir / "demo" / spec.fileName);
    EXPECT_EQ(ThroughJson(dir, original, spec.fileName), original) << spec.fileName;
  }
}

TEST(RoundTrip, OddBytesEverywhereComeBackByteForByte) {
  const TempDir dir;
  for (std::uint32_t seed : {1u, 2u, 3u}) {
    const Bytes original = OddBytesFile(5, seed);
    EXPECT_EQ(ThroughJson(dir, original, "TEAM.00" + std::to_string(seed)), original) << seed;
  }
  // The odd first team name is kept as bytes beside its text.
  const auto document = exchange::Json::parse(ReadText(dir / "TEAM.001.json"));
  const auto& name = document["teams"][0]["teamName"];
  ASSERT_TRUE(name.is_object());
  EXPECT_EQ(name["bytes"].get<std::string>().substr(0, 8), "8107005A");
  EXPECT_EQ(name["text"], "\xC2\x81\x07");
  EXPECT_EQ(document["reserved0"], "A5");
  EXPECT_EQ(document["trailer"].get<std::string>().size(), 37u * 2);
}

// A byte the code page leaves undefined: one of 0x80..0x9F stands for a
// control character and keeps its bytes beside the text; any other is in the
// plain string as U+F700 + byte, as the editor shows it.
TEST(RoundTrip, UndefinedBytesAreWrittenAsDocumented) {
  const TempDir dir;
  TeamFile file = PlainTeamFile(8, 1);
  file.teams[0].setTeamName("A\xAA" "B");      // undefined in 1253
  file.teams[0].setCoachName("C\x81" "D");     // undefined in 1252 and 1253
  const Bytes original = ImageOf(file);
  WriteBytes(dir / "TEAM.008", original);
  const ProgramRun run = RunDribble(dir.path(), {"export", "TEAM.008", "--codepage", "1253"});
  ASSERT_EQ(run.status, 0) << run.err;
  const auto document = exchange::Json::parse(run.out);
  EXPECT_EQ(document["teams"][0]["teamName"], "A\xEF\x9E\xAA" "B");  // U+F7AA
  ASSERT_TRUE(document["teams"][0]["coachName"].is_object());
  EXPECT_EQ(document["teams"][0]["coachName"]["text"], "C\xC2\x81" "D");
  WriteText(dir / "TEAM.008.json", run.out);
  EXPECT_EQ(RunDribble(dir.path(), {"import", "TEAM.008.json", "-o", "TEAM.008.back"}).status, 0);
  EXPECT_EQ(ReadBytes(dir / "TEAM.008.back"), original);
}

TEST(RoundTrip, FilesShorterThanTheirCountAndTinyFilesComeBack) {
  const TempDir dir;
  Bytes cut = ImageOf(PlainTeamFile(8, 3));
  cut.resize(cut.size() - 700);  // the last team is cut short, a player of the second too
  const std::vector<std::pair<std::string, Bytes>> cases = {
      {"cut", cut}, {"empty", {}}, {"one-byte", {0x42}}, {"no-teams", {0x00, 0x00}}};
  for (const auto& [name, original] : cases) EXPECT_EQ(ThroughJson(dir, original, name), original) << name;
}

TEST(RoundTrip, FolderExportsOneImportableDocumentPerTeamFile) {
  const TempDir dir;
  ASSERT_FALSE(demo::WriteDemoFolder(dir / "demo"));
  WriteBytes(dir / "demo" / "TEAM.046", {'R', 'N', 'C', 1, 0, 0});  // packed: reported, not exported
  WriteText(dir / "demo" / "notes.txt", "not a team file");
  const ProgramRun exported = RunDribble(dir.path(), {"export", "demo", "-o", "json"});
  EXPECT_EQ(exported.status, 1);
  EXPECT_NE(exported.err.find("TEAM.046: packed"), std::string::npos) << exported.err;
  EXPECT_EQ(exported.err.find("\r"), std::string::npos) << "no progress without a terminal";
  for (const demo::DemoFileSpec& spec : demo::kDemoFolder) {
    const std::string json = "json/" + std::string(spec.fileName) + ".json";
    const ProgramRun imported = RunDribble(dir.path(), {"import", json, "-o", spec.fileName});
    EXPECT_EQ(imported.status, 0) << imported.err;
    EXPECT_EQ(ReadBytes(dir / spec.fileName), ReadBytes(dir / "demo" / spec.fileName)) << spec.fileName;
  }
  EXPECT_FALSE(std::filesystem::exists(dir / "json" / "TEAM.046.json"));
  EXPECT_FALSE(std::filesystem::exists(dir / "json" / "notes.txt.json"));
}

TEST(RoundTrip, EditedDocumentChangesOnlyTheFieldsEdited) {
  const TempDir dir;
  const Bytes original = ImageOf(PlainTeamFile(8, 2));
  WriteBytes(dir / "TEAM.008", original);
  ASSERT_EQ(RunDribble(dir.path(), {"export", "TEAM.008", "-o", "team.json"}).status, 0);
  auto document = exchange::Json::parse(ReadText(dir / "team.json"));
  document["teams"][1]["players"][4]["playerName"] = "J\xC3\x9CRGEN";  // Ü, one byte in the code page
  document["teams"][1]["players"][4]["skills"]["HE"] = 15;
  WriteText(dir / "team.json", document.dump());
  ASSERT_EQ(RunDribble(dir.path(), {"import", "team.json", "-o", "TEAM.008"}).status, 0);

  Bytes expected = original;
  const std::size_t player = TeamFile::RecordOffset(1) + TeamRecord::kHeadSize + 4 * PlayerRecord::kSize;
  const std::string name = "J\xDCRGEN";
  std::fill_n(expected.begin() + static_cast<std::ptrdiff_t>(player + 3), 22, 0);
  std::copy(name.begin(), name.end(), expected.begin() + static_cast<std::ptrdiff_t>(player + 3));
  expected[player + 29] = static_cast<std::uint8_t>((expected[player + 29] & 0xF0) | 0x0F);
  EXPECT_EQ(ReadBytes(dir / "TEAM.008"), expected);
}

}  // namespace
}  // namespace drib::testing
