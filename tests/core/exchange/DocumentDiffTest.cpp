/*
 * Checks DiffDocuments, which compares two JSON documents and returns one FieldChange per
 * difference. Each change carries a path built from member names and [index] parts, plus the old
 * and new values rendered as short text.
 */
#include <gtest/gtest.h>

#include "core/exchange/DocumentDiff.h"

namespace drib::exchange {
namespace {

TEST(DocumentDiff, NamesEachChangedFieldByItsPath) {
  const Json before = Json::parse(R"({"teamCount": 1, "teams": [{"teamName": "A", "lineup": [0, 1, 2],
      "players": [{"skills": {"PA": 1, "VE": 2}}]}], "trailer": ""})");
  Json after = before;
  after["teams"][0]["players"][0]["skills"]["VE"] = 9;
  after["teams"][0]["lineup"] = {0, 2, 1};
  after["teams"].push_back(Json{{"teamName", "NEW"}});
  after["teamCount"] = 2;
  after["trailer"] = std::string(100, 'F');
  // The changes come sorted by path. The list of numbers in lineup is reported as one whole value.
  // A team added at index 1 shows "(none)" before and its name after. The 100-character trailer is
  // cut to 48 characters, followed by its length.
  EXPECT_EQ(DiffDocuments(before, after),
            (std::vector<FieldChange>{
                {"teamCount", "1", "2"},
                {"teams[0].lineup", "[0,1,2]", "[0,2,1]"},
                {"teams[0].players[0].skills.VE", "2", "9"},
                {"teams[1]", "(none)", "\"NEW\""},
                {"trailer", "\"\"", "\"" + std::string(48, 'F') + "...\" (100 characters)"},
            }));
  // A document compared with itself gives no changes.
  EXPECT_TRUE(DiffDocuments(after, after).empty());
}

TEST(DocumentDiff, ATextKeptAsBytesIsShownByItsText) {
  const Json before = Json::parse(R"({"teamName": "ABC"})");
  // A text held as a text/bytes object is compared and shown by its text member alone, so only the
  // visible text "AB" appears in the change.
  const Json after = Json::parse(R"({"teamName": {"text": "AB", "bytes": "41420043"}})");
  EXPECT_EQ(DiffDocuments(before, after), (std::vector<FieldChange>{{"teamName", "\"ABC\"", "\"AB\""}}));
}

}  // namespace
}  // namespace drib::exchange
