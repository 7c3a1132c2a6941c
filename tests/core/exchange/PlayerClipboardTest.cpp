/*
 * Tests ClipboardRowText, which formats a player record as one line of text, and PlayerClipboard,
 * which keeps copied players in copy order and chooses which entry a paste uses.
 */
#include "core/exchange/PlayerClipboard.h"

#include <gtest/gtest.h>

namespace drib {
namespace {

// The position goes into the bits above the low five of the position-face byte, with face 2 below
// it; position 6 gives 6 * 32 + 2 = 194.
PlayerRecord Player(int shirt, std::string_view name, int position, int nationality, int value) {
  PlayerRecord player;
  player.setShirtNumber(static_cast<std::uint8_t>(shirt));
  player.setPlayerName(name);
  player.setPositionFace(static_cast<std::uint8_t>(position * 32 + 2));
  player.setNationality(static_cast<std::uint8_t>(nationality));
  player.setValueIndex(static_cast<std::uint8_t>(value));
  return player;
}

TEST(PlayerClipboard, RowTextJoinsTheFieldsByTwoBlanks) {
  struct Case {
    PlayerRecord player;
    std::string row;
  };
  PlayerRecord gapped = Player(9, "AB", 0, 1, 8);
  gapped.bytes[PlayerRecord::Offset::playerName + 5] = 'C';  // a byte after the name's first zero
  // The name in the row text drops zero bytes, so gapped shows ABC. Nationality 200 and value 77
  // have no label and print as ?, and an empty name leaves four blanks between shirt and position.
  const Case cases[] = {
      {Player(7, "SMITH", 6, 8, 0), "7  SMITH  M  ENG  25K-"},
      {Player(0, "ABCDEFGHIJKLMNOPQRSTUV", 7, 0, 49), "0  ABCDEFGHIJKLMNOPQRSTUV  A  ALB  15M+"},
      {gapped, "9  ABC  G  AUT  100K"},
      {Player(255, "", 3, 200, 77), "255    D  ?  ?"},
  };
  for (const Case& c : cases) EXPECT_EQ(ClipboardRowText(c.player), c.row);
}

TEST(PlayerClipboard, PastesTheFirstCopyUntilAnotherRowIsChosen) {
  PlayerClipboard clipboard;
  // An empty clipboard has nothing to paste.
  EXPECT_EQ(clipboard.PasteEntry(), nullptr);
  for (int shirt : {1, 2, 3}) clipboard.Copy(Player(shirt, "X", 0, 0, 0));
  ASSERT_NE(clipboard.PasteEntry(), nullptr);
  EXPECT_EQ(clipboard.PasteEntry()->shirtNumber(), 1);
  // Choosing index 2 makes the third copy the paste entry. A later Copy still appends, but it does
  // not move that choice.
  clipboard.setPasteSource(2);
  clipboard.Copy(Player(4, "Y", 0, 0, 0));
  EXPECT_EQ(clipboard.PasteEntry()->shirtNumber(), 3);
  EXPECT_EQ(clipboard.entries().size(), 4u);
}

}  // namespace
}  // namespace drib
