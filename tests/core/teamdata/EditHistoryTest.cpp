/*
 * Checks EditHistory one behaviour per test on small files of random bytes. The tests cover:
 * recording a change and undoing or redoing it restores exact images and names the first team
 * touched; keystrokes of one box merge into one step until another box, a save, an undo or an
 * Absorb; Unsaved follows the saved state; the step and byte limits drop the oldest steps first;
 * and DiffImages joins nearby changed runs. Each test calls Reset before its first Record, so the
 * history starts from the file as built.
 */
#include <gtest/gtest.h>

#include <functional>
#include <random>

#include "core/exchange/AddTeam.h"
#include "core/teamdata/EditHistory.h"

namespace drib {
namespace {

// Three teams of random bytes: every field holds something to lose.
TeamFile RandomFile(std::uint32_t seed, std::size_t teams = 3) {
  std::mt19937 random(seed);
  // No trailer follows the records; the same seed always rebuilds the same bytes, which the
  // typing-back and byte-limit tests rely on.
  Bytes bytes(TeamFile::RecordOffset(teams));
  for (auto& b : bytes) b = static_cast<std::uint8_t>(random());
  bytes[TeamFile::kCountOffset] = static_cast<std::uint8_t>(teams);
  return DecodeTeamFile(bytes);
}

struct Command {
  const char* name;
  std::function<void(TeamFile&)> run;
  // Checked against FirstTeam of the step on both undo and redo.
  std::size_t team;  // the team the command changes first
};

const std::vector<Command>& Commands() {
  static const std::vector<Command> commands = {
      {"team name", [](TeamFile& f) { f.teams[1].setTeamName("LEEDS"); }, 1},
      {"one skill", [](TeamFile& f) { f.teams[2].players[7].setSkill(Skill::HE, 3); }, 2},
      {"kit colour", [](TeamFile& f) { f.teams[0].setKit(TeamRecord::Kit::Away, TeamRecord::KitField::Socks, 9); }, 0},
      {"pasted player", [](TeamFile& f) { f.teams[2].players[4] = f.teams[0].players[9]; }, 2},
      {"imported team", [](TeamFile& f) { f.teams[1] = RandomFile(99).teams[0]; }, 1},
      {"first and last byte", [](TeamFile& f) {
         // Flipping the first head byte of team 0 and the last byte of the last player of the last
         // team touches both ends of the records at once.
         f.teams[0].head[0] ^= 0xFF;
         f.teams[2].players[15].bytes.back() ^= 0xFF;
       }, 0},
      {"added team", [](TeamFile& f) { f.teams.push_back(MakeAddedTeam(5, 3, 1794)); }, 3},
  };
  return commands;
}

TEST(EditHistory, UndoAndRedoOfEachCommandRestoreTheExactBytes) {
  for (const Command& command : Commands()) {
    SCOPED_TRACE(command.name);
    TeamFile file = RandomFile(7);
    const Bytes opened = TeamFileImage(file);
    EditHistory history;
    history.Reset(file);
    command.run(file);
    const Bytes changed = TeamFileImage(file);
    // Record returns true only when a step was made.
    ASSERT_TRUE(history.Record(file, command.name));
    EXPECT_EQ(history.UndoName(), command.name);

    const EditStep* undone = history.Undo(file);
    ASSERT_NE(undone, nullptr);
    EXPECT_EQ(undone->FirstTeam(), command.team);
    EXPECT_EQ(TeamFileImage(file), opened);
    // Undoing the only step returns to the state Reset began with, which counts as saved.
    EXPECT_FALSE(history.Unsaved());
    EXPECT_EQ(history.RedoName(), command.name);

    const EditStep* redone = history.Redo(file);
    ASSERT_NE(redone, nullptr);
    EXPECT_EQ(redone->FirstTeam(), command.team);
    EXPECT_EQ(TeamFileImage(file), changed);
    EXPECT_TRUE(history.Unsaved());
  }
}

TEST(EditHistory, EveryCommandInTurnUndoneAndRedoneInFull) {
  TeamFile file = RandomFile(11);
  const Bytes opened = TeamFileImage(file);
  EditHistory history;
  history.Reset(file);
  for (const Command& command : Commands()) {
    command.run(file);
    ASSERT_TRUE(history.Record(file, command.name));
  }
  const Bytes last = TeamFileImage(file);
  // Every command uses box 0, so none merges with another: seven commands give seven steps.
  ASSERT_EQ(history.StepCount(), Commands().size());
  while (history.CanUndo()) history.Undo(file);
  EXPECT_EQ(TeamFileImage(file), opened);
  // Undoing everything also removes the added fourth team.
  EXPECT_EQ(file.teamCount(), 3u);
  while (history.CanRedo()) history.Redo(file);
  EXPECT_EQ(TeamFileImage(file), last);
  EXPECT_EQ(file.teamCount(), 4u);
}

TEST(EditHistory, AddedTeamStepHoldsTheCountOnEitherSide) {
  TeamFile file = RandomFile(3);
  EditHistory history;
  history.Reset(file);
  file.teams.push_back(MakeAddedTeam(5, 3, 1794));
  history.Record(file, "Add Team");
  history.Undo(file);
  ASSERT_EQ(file.teamCount(), 3u);
  // The image shrinks back to the length of three records.
  EXPECT_EQ(TeamFileImage(file).size(), TeamFile::RecordOffset(3));
  history.Redo(file);
  ASSERT_EQ(file.teamCount(), 4u);
  EXPECT_EQ(file.teams[3].generalNumber(), 1794);
  // Redo restores the added team's own content, such as general number 1794 and the name NONAME.
  EXPECT_EQ(file.teams[3].teamName(), "NONAME");
}

TEST(EditHistory, NoChangeMakesNoStep) {
  TeamFile file = RandomFile(5);
  EditHistory history;
  history.Reset(file);
  // An unchanged file gives no step; UndoName is then empty and Undo returns nullptr.
  EXPECT_FALSE(history.Record(file, "nothing"));
  EXPECT_FALSE(history.CanUndo());
  EXPECT_EQ(history.UndoName(), "");
  EXPECT_EQ(history.Undo(file), nullptr);
}

TEST(EditHistory, KeystrokesOfOneBoxMergeUntilAnotherBoxOrAnUndoOrASave) {
  TeamFile file = RandomFile(5);
  const Bytes opened = TeamFileImage(file);
  EditHistory history;
  history.Reset(file);
  const std::uint64_t pa = 1, ve = 2;
  for (const char* typed : {"L", "LE", "LEE", "LEED", "LEEDS"}) {
    file.teams[0].setTeamName(typed);
    history.Record(file, "Typing in Team", pa);
  }
  // Five keystrokes in box pa make a single step.
  EXPECT_EQ(history.StepCount(), 1u);
  file.teams[0].players[3].setSkill(Skill::VE, 4);
  history.Record(file, "Typing in VE", ve);
  file.teams[0].setTeamName("LEEDS U");
  history.Record(file, "Typing in Team", pa);
  // The VE box ends the team-name step, and going back to pa starts a third step.
  EXPECT_EQ(history.StepCount(), 3u);

  history.MarkSaved();
  file.teams[0].setTeamName("LEEDS UT");
  history.Record(file, "Typing in Team", pa);
  EXPECT_EQ(history.StepCount(), 4u) << "a save ends the step";

  // Undoing step four and then typing drops it from redo; the new keystroke forms its own step, so
  // the count stays at four.
  history.Undo(file);
  file.teams[0].setTeamName("LEEDS UX");
  history.Record(file, "Typing in Team", pa);
  EXPECT_EQ(history.StepCount(), 4u) << "the undone step is gone, the new one stands alone";
  EXPECT_FALSE(history.CanRedo());

  while (history.CanUndo()) history.Undo(file);
  EXPECT_EQ(TeamFileImage(file), opened);
}

TEST(EditHistory, AnotherTeamShownEndsTheTypingStep) {
  TeamFile file = RandomFile(5);
  EditHistory history;
  history.Reset(file);
  file.teams[0].setCoachName("SMITH");
  history.Record(file, "Typing in Coach", 1);
  // This change is never recorded; Absorb folds it into the current state without making a step.
  file.teams[1].players[0].setValueIndex(9);  // written back as team 1 is shown
  history.Absorb(file);
  file.teams[1].setCoachName("JONES");
  history.Record(file, "Typing in Coach", 1);
  ASSERT_EQ(history.StepCount(), 2u);
  // The last step covers only the JONES keystroke, so undoing it keeps SMITH from step one and the
  // absorbed value 9.
  EXPECT_EQ(history.Undo(file)->FirstTeam(), 1u);
  EXPECT_EQ(file.teams[0].coachName(), "SMITH");
  EXPECT_EQ(file.teams[1].players[0].valueIndex(), 9);
}

TEST(EditHistory, TypingBackToTheStartLeavesNoStep) {
  TeamFile file = RandomFile(5);
  EditHistory history;
  history.Reset(file);
  file.teams[0].setTeamName("AB");
  history.Record(file, "Typing in Team", 1);
  TeamFile typedBack = RandomFile(5);
  // typedBack has the same bytes as the start because the seed is the same; merged into the open
  // step, it leaves a step that changes nothing, so the step goes away.
  history.Record(typedBack, "Typing in Team", 1);
  EXPECT_FALSE(history.CanUndo());
  EXPECT_FALSE(history.Unsaved());
}

TEST(EditHistory, UnsavedFollowsTheSavedStateThroughUndoAndRedo) {
  TeamFile file = RandomFile(5);
  EditHistory history;
  history.Reset(file);
  file.teams[0].setDivision(2);
  history.Record(file, "Division");
  EXPECT_TRUE(history.Unsaved());
  history.MarkSaved();
  EXPECT_FALSE(history.Unsaved());
  history.Undo(file);
  EXPECT_TRUE(history.Unsaved());
  history.Redo(file);
  EXPECT_FALSE(history.Unsaved());

  // A new edit after an undo loses the saved state for good.
  history.Undo(file);
  file.teams[0].setDivision(3);
  // This Record drops the saved step from redo, so no reachable state matches the saved one, and
  // Unsaved stays true after the undo.
  history.Record(file, "Division");
  history.Undo(file);
  EXPECT_TRUE(history.Unsaved());
}

TEST(EditHistory, WriteBacksOfTheProgramAreNeitherStepsNorUnsaved) {
  TeamFile file = RandomFile(5);
  EditHistory history;
  history.Reset(file);
  file.teams[1].players[2].setValueIndex(4);
  history.Absorb(file);
  EXPECT_FALSE(history.Unsaved());
  file.teams[1].setTeamName("X");
  history.Record(file, "Typing in Team", 1);
  history.Undo(file);
  // Absorb moves the undo target to the shown state and does not set Unsaved.
  EXPECT_EQ(file.teams[1].players[2].valueIndex(), 4) << "undo goes back to the state shown, not to the disk";
}

TEST(EditHistory, OldestStepsGoFirstBeyondTheStepLimit) {
  TeamFile file = RandomFile(5);
  // 16u << 20 is 16 MiB, ample for these steps, so only the step limit of 10 bites.
  EditHistory history({.steps = 10, .bytes = 16u << 20});
  history.Reset(file);
  for (int i = 1; i <= 15; ++i) {
    file.teams[0].setDivision(static_cast<std::uint8_t>(i));
    history.Record(file, "Division " + std::to_string(i));
  }
  EXPECT_EQ(history.StepCount(), 10u);
  int undone = 0;
  while (history.CanUndo()) {
    history.Undo(file);
    ++undone;
  }
  EXPECT_EQ(undone, 10);
  // Unsaved holds because the earliest reachable state is the fifth step's, not the one Reset
  // began with.
  EXPECT_EQ(file.teams[0].division(), 5) << "the state after the fifth step, whose undo was dropped";
  EXPECT_TRUE(history.Unsaved());
}

TEST(EditHistory, OldestStepsGoFirstBeyondTheByteLimit) {
  TeamFile file = RandomFile(5, 40);
  // 64u << 10 is 65536 bytes.
  EditHistory history({.steps = 1000, .bytes = 64u << 10});
  history.Reset(file);
  for (std::uint32_t i = 0; i < 20; ++i) {
    file = RandomFile(100 + i, 40);  // every byte changes: about 27 KiB a side
    history.Record(file, "Import");
  }
  EXPECT_LE(history.MemoryUse(), 64u << 10);
  EXPECT_GE(history.StepCount(), 1u);
  EXPECT_LT(history.StepCount(), 20u);
  while (history.CanUndo()) history.Undo(file);
  // With n steps kept, the last leads to seed 119 and the oldest kept to seed 120 - n, so a full
  // undo gives seed 119 - n; for n = 2 that is seed 117.
  EXPECT_EQ(TeamFileImage(file), TeamFileImage(RandomFile(100 + 19 - static_cast<std::uint32_t>(history.StepCount()), 40)));
}

TEST(EditHistory, ResetEmptiesTheHistory) {
  TeamFile file = RandomFile(5);
  EditHistory history;
  history.Reset(file);
  file.teams[0].setDivision(1);
  history.Record(file, "Division");
  TeamFile other = RandomFile(6);
  history.Reset(other);
  EXPECT_FALSE(history.CanUndo());
  EXPECT_FALSE(history.Unsaved());
  // Reset drops every step, clears Unsaved and frees all step memory.
  EXPECT_EQ(history.MemoryUse(), 0u);
}

TEST(EditHistory, StepsInOnePlayerRecordNameThatPlayer) {
  const struct {
    const char* name;
    std::function<void(TeamFile&)> run;
    std::optional<std::size_t> team, player;
  } cases[] = {
      {"a skill of player 7", [](TeamFile& f) { f.teams[2].players[7].setSkill(Skill::HE, 3); }, 2, 7},
      {"all of player 15", [](TeamFile& f) { f.teams[1].players[15] = f.teams[0].players[0]; }, 1, 15},
      {"the team name", [](TeamFile& f) { f.teams[1].setTeamName("LEEDS"); }, {}, {}},
      {"two players", [](TeamFile& f) {
         f.teams[0].players[3].setShirtNumber(99);
         f.teams[0].players[4].setShirtNumber(98);
       }, {}, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TeamFile file = RandomFile(7);
    EditHistory history;
    history.Reset(file);
    c.run(file);
    history.Record(file, c.name);
    // OnlyPlayer gives a place only when every change of the step lies inside one player record; a
    // team name or two players give none.
    const auto place = history.Undo(file)->OnlyPlayer();
    ASSERT_EQ(place.has_value(), c.player.has_value());
    if (place) {
      EXPECT_EQ(place->team, *c.team);
      EXPECT_EQ(place->player, *c.player);
    }
  }
}

TEST(DiffImages, JoinsNearbyRunsAndPadsTheShorterImageWithZeros) {
  const Bytes before = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24};
  Bytes after = before;
  after[1] = 0;
  after[4] = 0;           // three equal bytes from the first: joined
  after[20] = 0;          // far: a run of its own
  after.push_back(0);     // zero beyond the end of before: no change
  after.push_back(7);
  // Offsets 1 and 4 form one run of four bytes. The second run starts at 20 and reaches 25: before
  // is padded with zeros at 24 and 25, offset 24 equals its padding, but it lies inside the run
  // that ends at the 7.
  const std::vector<ByteChange> changes = DiffImages(before, after);
  ASSERT_EQ(changes.size(), 2u);
  EXPECT_EQ(changes[0].offset, 1u);
  EXPECT_EQ(changes[0].before, (Bytes{2, 3, 4, 5}));
  EXPECT_EQ(changes[0].after, (Bytes{0, 3, 4, 0}));
  EXPECT_EQ(changes[1].offset, 20u);
  EXPECT_EQ(changes[1].before, (Bytes{21, 22, 23, 24, 0, 0}));
  EXPECT_EQ(changes[1].after, (Bytes{0, 22, 23, 24, 0, 7}));
}

}  // namespace
}  // namespace drib
