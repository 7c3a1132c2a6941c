// Documents far from any team file's shape are refused early, with messages
// of a line's length, whatever they hold.
#include <gtest/gtest.h>

#include "core/exchange/TeamFileJson.h"
#include "demo/DemoData.h"

namespace drib::exchange {
namespace {

// One oversized document, with the start of the path and of the reason that its single problem
// must carry.
struct Case {
  const char* name;
  std::string document;
  std::string pathStart;
  std::string reasonStart;
};

TEST(TeamFileImportBounds, HostileDocumentsAreRefusedWithShortMessages) {
  std::string wide = "{";
  // An object of 100000 members named k0 to k99999.
  for (int i = 0; i < 100000; ++i) wide += (i ? ",\"k" : "\"k") + std::to_string(i) + "\":0";
  wide += "}";
  // Exports a demo team file, then puts 300 members right after the first brace that follows the
  // "teams" key. That brace opens the first team object, which the case name gives as 340 members,
  // so it held 40 before.
  std::string wideTeam = ExportTeamFile(demo::MakeTeamFileBytes(8, 1, 1), 1252).dump();
  const std::size_t team = wideTeam.find("{", wideTeam.find("\"teams\"")) + 1;
  for (int i = 0; i < 300; ++i) wideTeam.insert(team, "\"x" + std::to_string(i) + "\":0,");
  // A name of 1 << 20 = 1048576 letters k.
  const std::string longName(1 << 20, 'k');
  const Case cases[] = {
      {"300,000 nested lists around a number no double holds",
       std::string(300000, '[') + "1e400" + std::string(300000, ']'), "[0][0][0][0][0][0]",
       "nests lists and objects more than 32 deep"},
      {"an object of 100,000 members", wide, "k256", "is one of more than 256 fields of one object"},
      {"a team of 340 members", wideTeam, "teams[0].x", "is one of more than 256 fields of one object"},
      {"an unknown field with a long name", "{\"" + longName + "\":1e400}", "kkkkkkkk", "cannot be read"},
      {"a long name twice", "{\"" + longName + "\":0,\"" + longName + "\":0}", "", "the field \"kkkk"},
      {"a long text that is not JSON", "{\"a\":\"" + longName + "\x01\"}", "", "is not JSON"},
  };
  for (const Case& c : cases) {
    const TeamFileImport imported = ImportTeamFileText(c.document);
    ASSERT_EQ(imported.problems.size(), 1u) << c.name;
    const FieldProblem& problem = imported.problems[0];
    EXPECT_TRUE(problem.path.starts_with(c.pathStart)) << c.name << ": " << problem.path.substr(0, 300);
    EXPECT_TRUE(problem.reason.starts_with(c.reasonStart)) << c.name << ": " << problem.reason.substr(0, 300);
    // Path and reason together stay within 400 characters, however large the input.
    EXPECT_LE(problem.path.size() + problem.reason.size(), 400u) << c.name;
  }
}

// Up to the bounds, a document is read as any other: the problems are those
// of its fields.
TEST(TeamFileImportBounds, WithinTheBoundsProblemsAreThoseOfTheFields) {
  // 32 nested lists is within the bound: the document is read, and its one problem is about its
  // fields, not its depth.
  const std::string nested = std::string(32, '[') + std::string(32, ']');
  ASSERT_EQ(ImportTeamFileText(nested).problems.size(), 1u);
  EXPECT_EQ(ImportTeamFileText(nested).problems[0].reason.find("nests"), std::string::npos);

  std::string wide = "{";
  // 256 members is still within the bound, so the first problem is that k0 is not a field.
  for (int i = 0; i < 256; ++i) wide += (i ? ",\"k" : "\"k") + std::to_string(i) + "\":0";
  const TeamFileImport imported = ImportTeamFileText(wide + "}");
  EXPECT_EQ(imported.problems.front().path, "k0");
  EXPECT_EQ(imported.problems.front().reason, "is not a field here");

  const Bytes image = demo::MakeTeamFileBytes(8, 3, 7);
  // A demo file exported with indentation imports back to identical bytes.
  const TeamFileImport back = ImportTeamFileText(ExportTeamFile(image, 1252).dump(2));
  ASSERT_TRUE(back.ok());
  EXPECT_EQ(back.image, image);
}

}  // namespace
}  // namespace drib::exchange
