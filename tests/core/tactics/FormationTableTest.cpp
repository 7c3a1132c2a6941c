/*
 * Tests the formation table and how a team's line-up is shown on pitch marks. Each formation
 * lists, for each starting place, the mark where that player stands. PitchMarkTexts uses the
 * tactic index to pick the formation and the line-up to write the shirt number of the player in
 * each place on its mark, leaving all other marks empty. LineupRowText gives number, blank and
 * name for one place, or "-" for a bad entry. LineupExchange keeps the first chosen place until a
 * second choice swaps the two line-up entries.
 */
#include "core/tactics/FormationTable.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

namespace drib {
namespace {

// Players 0..15 with shirt numbers 1..16 and line-up 0..15 in "4-4-2".
TeamRecord OrderedTeam() {
  TeamRecord team;
  for (std::size_t p = 0; p < TeamRecord::kPlayerCount; ++p) {
    team.players[p].setShirtNumber(static_cast<std::uint8_t>(p + 1));
    team.players[p].setPlayerName("P" + std::to_string(p));
    team.setLineup(p, static_cast<std::uint8_t>(p));
  }
  return team;
}

TEST(FormationTable, EveryFormationUsesElevenDistinctMarksOnThePitch) {
  for (const Formation& formation : FormationTable) {
    const std::set<int> marks(formation.marks.begin(), formation.marks.end());
    EXPECT_EQ(marks.size(), kStartingPlaces) << formation.name;
    EXPECT_EQ(formation.marks[0], 0) << formation.name << ": the goalkeeper stands on mark 0";
    for (int mark : marks) EXPECT_LT(mark, int(kPitchMarkCount));
  }
  for (const PitchMarkPosition& mark : kPitchMarkPositions) {
    // Each mark, plus 12 in either direction, must stay within 150 wide and 200 high.
    EXPECT_LE(mark.x + 12, 150);
    EXPECT_LE(mark.y + 12, 200);
  }
}

TEST(FormationTable, MarksShowTheStartersShirtNumbers) {
  TeamRecord team = OrderedTeam();
  auto texts = PitchMarkTexts(team);
  EXPECT_EQ(texts[0], "1");
  // In the first formation, place 1 (shirt 2) stands on mark 7 and place 2 on mark 1, and only the
  // eleven starters get text.
  EXPECT_EQ(texts[7], "2");
  EXPECT_EQ(texts[1], "3");
  EXPECT_EQ(texts[19], "11");
  EXPECT_EQ(std::count_if(texts.begin(), texts.end(), [](const std::string& t) { return !t.empty(); }), 11);

  team.setTacticIndex(10);  // "ATTACK": place 1 moves from mark 7 to 4, place 10 from 19 to 22
  texts = PitchMarkTexts(team);
  EXPECT_EQ(texts[4], "2");
  EXPECT_EQ(texts[22], "11");
  EXPECT_EQ(texts[7], "");
  EXPECT_EQ(texts[19], "9");  // place 8 in "ATTACK"
}

TEST(FormationTable, DamagedIndexesLeaveMarksEmpty) {
  TeamRecord team = OrderedTeam();
  // Tactic index 12 picks no formation, so every mark is empty.
  team.setTacticIndex(12);
  for (const std::string& text : PitchMarkTexts(team)) EXPECT_EQ(text, "");

  team.setTacticIndex(0);
  // Line-up entry 200 points past the sixteen players, so its mark stays empty and its row shows
  // "-" while the other places are shown as before.
  team.setLineup(3, 200);
  const auto texts = PitchMarkTexts(team);
  EXPECT_EQ(texts[FormationTable[0].marks[3]], "");
  EXPECT_EQ(texts[0], "1");
  EXPECT_EQ(LineupRowText(team, 3), "-");
}

TEST(FormationTable, RowTextIsNumberBlankName) {
  TeamRecord team = OrderedTeam();
  team.players[5].setPlayerName("\xC9LAN");
  team.setLineup(0, 5);
  // The name's bytes come through unchanged, with no conversion.
  EXPECT_EQ(LineupRowText(team, 0), "6 \xC9LAN");
  EXPECT_EQ(LineupRowText(team, 15), "16 P15");
}

TEST(LineupExchange, TwoChoicesSwapTheEntries) {
  struct Case {
    const char* name;
    std::size_t first, second;
  };
  for (const Case& c : {Case{"starter and substitute", 3, 12}, Case{"the same place twice", 7, 7},
                        Case{"backwards", 15, 0}}) {
    TeamRecord team = OrderedTeam();
    const TeamRecord before = team;
    LineupExchange exchange;
    // The first choice returns false and leaves a choice pending, and the second returns true and
    // swaps; choosing one place twice swaps it with itself.
    EXPECT_FALSE(exchange.Choose(team, c.first)) << c.name;
    EXPECT_TRUE(exchange.pending());
    EXPECT_TRUE(exchange.Choose(team, c.second)) << c.name;
    EXPECT_FALSE(exchange.pending());
    EXPECT_EQ(team.lineup(c.first), before.lineup(c.second)) << c.name;
    EXPECT_EQ(team.lineup(c.second), before.lineup(c.first)) << c.name;
    // Only the line-up entries move; every player record keeps its bytes.
    for (std::size_t p = 0; p < TeamRecord::kPlayerCount; ++p)
      EXPECT_EQ(team.players[p].bytes, before.players[p].bytes) << c.name << ": players never move";
  }
}

TEST(LineupExchange, AFormationChangeBetweenTheChoicesStillSwaps) {
  TeamRecord team = OrderedTeam();
  LineupExchange exchange;
  exchange.Choose(team, 3);
  // The pending choice is a line-up place, not a mark, so a formation change in between does not
  // matter: place 3 now holds player 12, shirt 13, shown on formation 5's mark for place 3.
  team.setTacticIndex(5);
  exchange.Choose(team, 12);
  EXPECT_EQ(team.lineup(3), 12);
  EXPECT_EQ(team.lineup(12), 3);
  EXPECT_EQ(PitchMarkTexts(team)[FormationTable[5].marks[3]], "13");
}

}  // namespace
}  // namespace drib
