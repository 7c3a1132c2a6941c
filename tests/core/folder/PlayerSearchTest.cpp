/*
 * Checks PlayerSearch::Find over folder files built by FileOf, where each inner list is a team
 * name followed by its players' names. A query holds a text, an optional nationality and an
 * optional position. Each hit gives the file, the team and the player, and a team-name match has
 * no player. Packed files are not searched, text matching ignores case and accents, and the two
 * filters apply to players only.
 */
#include <gtest/gtest.h>

#include "core/folder/PlayerSearch.h"
#include "core/teamdata/PositionFace.h"

namespace drib::folder {
namespace {

// Players fill the slots from 0 in order, and slots with no given name keep TeamRecord's defaults.
FolderFile FileOf(std::vector<std::vector<std::string>> teams, bool packed = false) {
  FolderFile file;
  file.packed = packed;
  for (std::size_t t = 0; t < teams.size(); ++t) {
    TeamRecord team;
    team.setTeamName(teams[t][0]);
    for (std::size_t p = 1; p < teams[t].size(); ++p) team.players[p - 1].setPlayerName(teams[t][p]);
    file.teams.teams.push_back(team);
  }
  return file;
}

TEST(PlayerSearch, FindsTeamsThenTheirPlayersInFileOrder) {
  std::vector<FolderFile> files = {FileOf({{"KESTOW CITY", "ALAN KESTER", "BO"}, {"UPWELL", "KES"}}),
                                   FileOf({{"KESTOW TOWN", "KES"}}, true),  // packed: not searched
                                   FileOf({{"X", "", "", "kestrel"}})};
  const PlayerSearch search(1252);
  const std::vector<SearchHit> hits = search.Find(files, {"Kes", {}, {}});
  // The hits are KESTOW CITY by name, then its player 0, then UPWELL's player 0. The packed file 1
  // is skipped, and file 2's lower-case player kestrel is found at index 2.
  EXPECT_EQ(hits, (std::vector<SearchHit>{{0, 0, std::nullopt}, {0, 0, 0}, {0, 1, 0}, {2, 0, 2}}));
}

TEST(PlayerSearch, ANameMatchingTwiceIsOneHitAndNoMatchSpansTwoNames) {
  const std::vector<FolderFile> files = {FileOf({{"BANANA", "XA", "BX", "ANNA"}})};
  const PlayerSearch search(1252);
  // BANANA contains "an" twice but gives one hit, and among the players only ANNA matches. A match
  // never joins the end of one name to the start of the next.
  EXPECT_EQ(search.Find(files, {"an", {}, {}}), (std::vector<SearchHit>{{0, 0, std::nullopt}, {0, 0, 2}}));
  EXPECT_TRUE(search.Find(files, {"AB", {}, {}}).empty());
  EXPECT_TRUE(search.Find(files, {std::string("A\0B", 3), {}, {}}).empty());
}

TEST(PlayerSearch, FiltersApplyToPlayersOnlyAndAFacelessByteCountsAsItsPosition) {
  std::vector<FolderFile> files = {FileOf({{"ENGLISH A", "ONE", "TWO", "THREE"}})};
  TeamRecord& team = files[0].teams.teams[0];
  team.players[0].setNationality(8);
  team.players[0].setPositionFace(EncodePositionFace(7, 1));
  team.players[1].setNationality(8);
  team.players[1].setPositionFace(0xE4);  // no face: the editor shows position 0, G
  team.players[2].setNationality(12);
  const PlayerSearch search(1252);
  // Nationality 8 keeps players 0 and 1, and adding position 7 keeps only player 0.
  EXPECT_EQ(search.Find(files, {"", 8, {}}), (std::vector<SearchHit>{{0, 0, 0}, {0, 0, 1}}));
  EXPECT_EQ(search.Find(files, {"", 8, 7}), (std::vector<SearchHit>{{0, 0, 0}}));
  EXPECT_EQ(search.Find(files, {"", {}, 0}).size(), 15u);  // THREE and the twelve empty rows are G too
  EXPECT_EQ(search.Find(files, {"english", 8, {}}).size(), 0u);  // a team name never meets a filter
}

// Find Player and dribble find share this search: accents do not count.
TEST(PlayerSearch, PlainLettersFindAccentedNamesAndAccentedLettersFindPlainOnes) {
  const std::vector<FolderFile> files = {
      FileOf({{"\xC7" "ELIK SPOR", "HUGO S\xD8RENSEN", "REN\xC9 BLANC", "RENE BLANC", "J\xDCRGEN"}})};
  const PlayerSearch search(1252);
  EXPECT_EQ(search.Find(files, {"sor", {}, {}}), (std::vector<SearchHit>{{0, 0, 0}}));
  EXPECT_EQ(search.Find(files, {"rene", {}, {}}), (std::vector<SearchHit>{{0, 0, 1}, {0, 0, 2}}));
  // The query is in UTF-8 while the names are single bytes, yet the accented query finds both the
  // accented and the plain name.
  EXPECT_EQ(search.Find(files, {"ren\xC3\xA9", {}, {}}), (std::vector<SearchHit>{{0, 0, 1}, {0, 0, 2}}));  // "rené"
  EXPECT_EQ(search.Find(files, {"celik", {}, {}}), (std::vector<SearchHit>{{0, 0, std::nullopt}}));
  EXPECT_EQ(search.Find(files, {"jurgen", {}, {}}), (std::vector<SearchHit>{{0, 0, 3}}));
}

TEST(PlayerSearch, CodesAndLabelsInAnyCase) {
  EXPECT_EQ(NationalityOfCode("eng"), 8);
  EXPECT_EQ(NationalityOfCode("CUS"), 152);
  // Codes must have all three letters, and GK is not a position label.
  EXPECT_EQ(NationalityOfCode("EN"), std::nullopt);
  EXPECT_EQ(PositionOfLabel("lw"), 5);
  EXPECT_EQ(PositionOfLabel("GK"), std::nullopt);
}

}  // namespace
}  // namespace drib::folder
