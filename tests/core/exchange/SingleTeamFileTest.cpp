/*
 * Tests writing one team record to its own .TEAM file and reading it back, and the helpers around
 * it. ExportTeamPath adds the extension, SafeFileName turns a team name into a file name that
 * stays in its folder, and TeamNameWithoutZeros gives the name with zero bytes dropped.
 */
#include "core/exchange/SingleTeamFile.h"

#include <gtest/gtest.h>

#include "support/TempDir.h"

namespace drib {
namespace {
namespace fs = std::filesystem;
using testing::ReadBytes;
using testing::TempDir;
using testing::WriteBytes;

// Each byte is i * 7 + seed, taken modulo 256, so neighbouring offsets differ and a shifted or
// lost byte shows; seed 3 starts 3, 10, 17.
TeamRecord NumberedTeam(std::uint8_t seed) {
  TeamRecord team;
  Bytes image(TeamRecord::kSize);
  for (std::size_t i = 0; i < image.size(); ++i) image[i] = static_cast<std::uint8_t>(i * 7 + seed);
  return TeamRecord::FromBytes(std::span<const std::uint8_t, TeamRecord::kSize>(image.data(), TeamRecord::kSize));
}

// Serialises through WriteTo into a kSize buffer so records can be compared byte for byte.
Bytes ImageOf(const TeamRecord& team) {
  Bytes image(TeamRecord::kSize);
  team.WriteTo(std::span<std::uint8_t, TeamRecord::kSize>(image.data(), TeamRecord::kSize));
  return image;
}

TEST(SingleTeamFile, ExportAppendsTheExtensionOnlyWhenMissing) {
  // The suffix check ignores case and needs the whole ".TEAM" extension, so "A.TEAMS" and a bare
  // "TEAM" still get one added.
  const std::pair<const char*, const char*> cases[] = {
      {"/t/X", "/t/X.TEAM"}, {"/t/A.TEAM", "/t/A.TEAM"}, {"/t/a.team", "/t/a.team"},
      {"/t/A.TEAMS", "/t/A.TEAMS.TEAM"}, {"/t/TEAM", "/t/TEAM.TEAM"}};
  for (const auto& [chosen, written] : cases) EXPECT_EQ(ExportTeamPath(chosen), fs::path(written)) << chosen;
}

TEST(SingleTeamFile, WritesTheRecordAndKeepsBytesBeyondIt) {
  TempDir folder;
  const TeamRecord team = NumberedTeam(3);
  // An empty optional result means the write succeeded.
  EXPECT_FALSE(WriteSingleTeamFile(folder / "new.TEAM", team).has_value());
  EXPECT_EQ(ReadBytes(folder / "new.TEAM"), ImageOf(team));

  // A longer existing file keeps its tail: only the first kSize bytes are replaced and the 10
  // trailing 0xEE bytes stay.
  Bytes longer(TeamRecord::kSize + 10, 0xEE);
  WriteBytes(folder / "long.TEAM", longer);
  EXPECT_FALSE(WriteSingleTeamFile(folder / "long.TEAM", team).has_value());
  Bytes expected = ImageOf(team);
  expected.insert(expected.end(), 10, 0xEE);
  EXPECT_EQ(ReadBytes(folder / "long.TEAM"), expected);
}

TEST(SingleTeamFile, ReadsBackWhatWasWritten) {
  TempDir folder;
  const TeamRecord team = NumberedTeam(11);
  ASSERT_FALSE(WriteSingleTeamFile(folder / "club.TEAM", team).has_value());
  const Expected<TeamRecord> read = ReadSingleTeamFile(folder / "club.TEAM");
  ASSERT_TRUE(read.ok());
  EXPECT_EQ(ImageOf(read.value()), ImageOf(team));
}

TEST(SingleTeamFile, RefusesWhatIsNoTeamAndCreatesNothing) {
  TempDir folder;
  // A file one byte short, an empty file, a directory and a missing path are each refused with a
  // reason naming the cause.
  WriteBytes(folder / "short.TEAM", Bytes(TeamRecord::kSize - 1, 1));
  WriteBytes(folder / "empty.TEAM", {});
  fs::create_directories(folder / "folder.TEAM");
  const std::pair<const char*, const char*> cases[] = {{"missing.TEAM", "does not exist"},
                                                       {"short.TEAM", "too short"},
                                                       {"empty.TEAM", "too short"},
                                                       {"folder.TEAM", "not a file"}};
  for (const auto& [name, reason] : cases) {
    const Expected<TeamRecord> read = ReadSingleTeamFile(folder / name);
    ASSERT_FALSE(read.ok()) << name;
    EXPECT_NE(read.error().reason.find(reason), std::string::npos) << name << ": " << read.error().reason;
  }
  // A failed read creates nothing, not even the missing file.
  EXPECT_FALSE(fs::exists(folder / "missing.TEAM"));
}

TEST(SingleTeamFile, TeamNameLosesEveryZeroByte) {
  TeamRecord team;
  team.setTeamName("LEEDS");
  EXPECT_EQ(TeamNameWithoutZeros(team), "LEEDS");
  // A byte after the first zero still belongs to the name and is joined on without the zeros.
  team.head[TeamRecord::Offset::teamName + 8] = 'X';
  EXPECT_EQ(TeamNameWithoutZeros(team), "LEEDSX");
}

TEST(SingleTeamFile, SafeFileNamesStayInTheirFolder) {
  // Path separators, the colon, wildcards, quotes, angle brackets, the pipe and tabs become
  // underscores. "." and ".." become all underscores, while another leading dot becomes one
  // underscore. An empty name becomes NONAME, and inner dots and high bytes stay.
  const std::pair<std::string, std::string> cases[] = {
      {"LEEDS", "LEEDS"},          {"A/B", "A_B"},         {"..\\..\\x", "_._.._x"},
      {"C:*?\"<>|", "C_______"},   {".", "_"},             {"..", "__"},
      {"", "NONAME"},              {"TAB\tX", "TAB_X"},    {"\xC9QUIPE", "\xC9QUIPE"},
      {"...", "_.."},              {"ST. ETIENNE", "ST. ETIENNE"}, {"../../ESCAPE", "_._.._ESCAPE"},
      {".HIDDEN", "_HIDDEN"}};
  for (const auto& [name, safe] : cases) {
    EXPECT_EQ(SafeFileName(name), safe) << name;
    // The result must be a bare file name, with no part that a path would split off.
    EXPECT_EQ(fs::path(SafeFileName(name)).filename().string(), SafeFileName(name)) << name;
  }
}

}  // namespace
}  // namespace drib
