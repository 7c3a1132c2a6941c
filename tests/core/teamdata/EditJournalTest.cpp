#include <gtest/gtest.h>

#include <functional>
#include <random>

#include "core/exchange/AddTeam.h"
#include "core/teamdata/EditJournal.h"
#include "support/TempDir.h"

namespace drib {
namespace {

// A file with a first byte and a trailer after its records, as team files
// on disk have.
TeamFile RandomFile(std::uint32_t seed, std::size_t teams = 3) {
  std::mt19937 random(seed);
  Bytes bytes(TeamFile::RecordOffset(teams));
  for (auto& b : bytes) b = static_cast<std::uint8_t>(random());
  bytes[TeamFile::kCountOffset] = static_cast<std::uint8_t>(teams);
  for (std::uint8_t b : {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}) bytes.push_back(b);
  return DecodeTeamFile(bytes);
}

// The file on disk: the file as it is saved.
Bytes DiskBytes(const TeamFile& file) { return TeamFileImage(file); }

// An edit history of a file with its journal kept as the editor keeps it:
// after each change, the records it asks for, appended or as a new journal.
class Journaled {
 public:
  explicit Journaled(TeamFile file, EditHistory::Limits limits = {})
      : file_(std::move(file)), history_(limits), opened_(DiskBytes(file_)) {
    history_.Reset(file_);
    keeper_.Forget(history_);
  }
  void Edit(const std::function<void(TeamFile&)>& change, const std::string& name, std::uint64_t typingBox = 0) {
    change(file_);
    history_.Record(file_, name, typingBox);
    Keep();
  }
  void Undo() {
    history_.Undo(file_);
    Keep();
  }
  void Redo() {
    history_.Redo(file_);
    Keep();
  }
  // A save: the file on disk is the file now.
  void Save() {
    history_.MarkSaved();
    opened_ = DiskBytes(file_);
    Keep();
  }
  const Bytes& journal() const { return journal_; }
  const TeamFile& file() const { return file_; }
  bool restarted() const { return restarted_; }
  const Bytes& onDisk() const { return opened_; }

 private:
  void Keep() {
    if (!history_.Unsaved()) {
      journal_.clear();
      keeper_.Forget(history_);
      return;
    }
    const Bytes records =
        keeper_.RecordsFor(history_, file_, "/data/TEAM.008", opened_, ++time_, !journal_.empty(), restarted_);
    if (restarted_) journal_.clear();
    journal_.insert(journal_.end(), records.begin(), records.end());
  }
  TeamFile file_;
  EditHistory history_;
  Bytes opened_;
  JournalKeeper keeper_;
  Bytes journal_;
  bool restarted_ = false;
  std::int64_t time_ = 1'700'000'000;
};

// The file a journal gives back; no journal: the file as on disk.
Bytes Replayed(const Bytes& journalBytes, const Bytes& onDisk) {
  if (journalBytes.empty()) return TeamFileImage(DecodeTeamFile(onDisk));
  const Expected<Journal> journal = DecodeJournal(journalBytes);
  EXPECT_TRUE(journal) << (journal ? "" : journal.error().reason);
  if (!journal) return {};
  EXPECT_EQ(journal.value().opened, onDisk);
  const std::vector<Bytes> images = ReplayJournal(journal.value(), TeamFileImage(DecodeTeamFile(onDisk)));
  return images.empty() ? TeamFileImage(DecodeTeamFile(onDisk)) : images.back();
}

TEST(EditJournal, StartKeepsTheFileAndItsOpenedBytes) {
  const TeamFile file = RandomFile(1);
  const Expected<Journal> journal = DecodeJournal(EncodeJournalStart("/data/TEAM.008", DiskBytes(file)));
  ASSERT_TRUE(journal);
  EXPECT_EQ(journal.value().filePath, "/data/TEAM.008");
  EXPECT_EQ(journal.value().opened, DiskBytes(file));
  EXPECT_TRUE(journal.value().steps.empty());
}

TEST(EditJournal, StepsTypingUndoRedoAndAddTeamReplayToTheFileInTheEditor) {
  const TeamFile opened = RandomFile(2);
  Journaled edits(opened);
  edits.Edit([](TeamFile& f) { f.teams[1].setCoachName("A"); }, "Typing in Coach", 7);
  edits.Edit([](TeamFile& f) { f.teams[1].setCoachName("AB"); }, "Typing in Coach", 7);
  edits.Edit([](TeamFile& f) { f.teams[2].players[3].setSkill(Skill::VE, 4); }, "Typing in VE");
  edits.Edit([](TeamFile& f) { f.teams.push_back(MakeAddedTeam(5, 3, 1794)); }, "Add Team");
  EXPECT_EQ(Replayed(edits.journal(), edits.onDisk()), TeamFileImage(edits.file()));
  edits.Undo();
  EXPECT_EQ(Replayed(edits.journal(), edits.onDisk()), TeamFileImage(edits.file()));
  edits.Undo();
  edits.Redo();
  EXPECT_EQ(Replayed(edits.journal(), edits.onDisk()), TeamFileImage(edits.file()));
  edits.Undo();
  edits.Edit([](TeamFile& f) { f.teams[0].setDivision(3); }, "Division");
  const Expected<Journal> journal = DecodeJournal(edits.journal());
  ASSERT_TRUE(journal);
  ASSERT_EQ(journal.value().steps.size(), 2u);
  EXPECT_EQ(journal.value().steps[0].name, "Typing in Coach");
  EXPECT_EQ(journal.value().steps[1].name, "Division");
  EXPECT_EQ(Replayed(edits.journal(), edits.onDisk()), TeamFileImage(edits.file()));
}

// Whatever the user does, the journal made of the records so far gives the
// file as it is in the editor, also once the history lets old steps go.
TEST(EditJournal, RandomEditsUndosAndRedosAlwaysReplayToTheFileInTheEditor) {
  for (std::uint32_t seed = 1; seed <= 20; ++seed) {
    SCOPED_TRACE(seed);
    std::mt19937 random(seed);
    const TeamFile opened = RandomFile(seed);
    Journaled edits(opened, EditHistory::Limits{5, 1u << 20});
    for (int i = 0; i < 80; ++i) {
      const unsigned pick = random() % 7;
      if (pick == 6) {
        edits.Save();
      } else if (pick == 0) {
        edits.Undo();
      } else if (pick == 1) {
        edits.Redo();
      } else if (pick == 2 && edits.file().teams.size() < 6) {
        edits.Edit([](TeamFile& f) { f.teams.push_back(MakeAddedTeam(5, 3, 1794)); }, "Add Team");
      } else {
        const std::size_t team = random() % edits.file().teams.size();
        const std::size_t player = random() % 16;
        const auto value = static_cast<std::uint8_t>(random());
        edits.Edit([&](TeamFile& f) { f.teams[team].players[player].bytes[random() % 38] = value; }, "Typing", pick);
      }
      ASSERT_EQ(Replayed(edits.journal(), edits.onDisk()), TeamFileImage(edits.file())) << "after action " << i;
    }
  }
}

// Undone past a save, the file differs from the disk by steps the journal
// cannot undo: it starts again with one step from the disk to the editor.
TEST(EditJournal, UndoingPastASaveStartsAgainWithOneStep) {
  Journaled edits(RandomFile(4));
  edits.Edit([](TeamFile& f) { f.teams[0].setCoachName("SAVED"); }, "Typing in Coach");
  edits.Save();
  EXPECT_TRUE(edits.journal().empty());
  edits.Edit([](TeamFile& f) { f.teams[1].setDivision(2); }, "Division");
  EXPECT_TRUE(edits.restarted());
  edits.Undo();
  EXPECT_TRUE(edits.journal().empty());  // back to the file on disk
  edits.Undo();
  EXPECT_TRUE(edits.restarted());
  const Expected<Journal> journal = DecodeJournal(edits.journal());
  ASSERT_TRUE(journal);
  ASSERT_EQ(journal.value().steps.size(), 1u);
  EXPECT_EQ(journal.value().steps[0].name, "Unsaved changes");
  EXPECT_EQ(Replayed(edits.journal(), edits.onDisk()), TeamFileImage(edits.file()));
}

Bytes SampleJournal() {
  Journaled edits(RandomFile(3));
  edits.Edit([](TeamFile& f) { f.teams[0].setCoachName("ONE"); }, "Typing in Coach");
  edits.Edit([](TeamFile& f) { f.teams[2].setTeamName("TWO"); }, "Typing in Team");
  return edits.journal();
}

// Cut at any byte of the last record (the program stopped while writing it),
// the journal gives the steps before it.
TEST(EditJournal, ALastRecordCutShortIsLeftOut) {
  const Bytes whole = SampleJournal();
  const std::size_t firstStepEnd = [&] {
    Journaled edits(RandomFile(3));
    edits.Edit([](TeamFile& f) { f.teams[0].setCoachName("ONE"); }, "Typing in Coach");
    return edits.journal().size();
  }();
  for (std::size_t size = firstStepEnd; size < whole.size(); ++size) {
    const Expected<Journal> journal = DecodeJournal(Bytes(whole.begin(), whole.begin() + size));
    ASSERT_TRUE(journal) << size;
    EXPECT_EQ(journal.value().steps.size(), 1u);
  }
}

TEST(EditJournal, DamagedJournalsAreRefusedWithTheReason) {
  const Bytes whole = SampleJournal();
  const Bytes start = EncodeJournalStart("/data/TEAM.008", DiskBytes(RandomFile(3)));
  struct Case {
    const char* name;
    std::function<Bytes()> make;
  };
  const std::vector<Case> cases = {
      {"empty", [] { return Bytes{}; }},
      {"another file", [] { return Bytes{'R', 'N', 'C', 1, 0, 0, 0, 0, 0, 0}; }},
      {"start cut short", [&] { return Bytes(start.begin(), start.end() - 1); }},
      {"a byte of the opened file changed", [&] {
         Bytes b = whole;
         b[40] ^= 1;
         return b;
       }},
      {"a byte of the first step changed", [&] {
         Bytes b = whole;
         b[start.size() + 12] ^= 1;
         return b;
       }},
      {"an unknown record", [&] {
         Bytes b = start;
         b.push_back('X');
         return b;
       }},
      {"an undo with nothing to undo", [&] {
         Bytes b = start;
         const Bytes undo = EncodeJournalUndo(5);
         b.insert(b.end(), undo.begin(), undo.end());
         return b;
       }},
      {"a step beyond the file", [&] {
         // One team left, and a run in the third team's record.
         Bytes b = start;
         const Bytes record = {'S', 5, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 1, 0, 0, 0, 0x5A, 0x05, 0, 0, 1, 0, 0, 0, 9, 0, 0, 0, 0};
         b.insert(b.end(), record.begin(), record.end());
         return b;
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const Expected<Journal> journal = DecodeJournal(c.make());
    ASSERT_FALSE(journal);
    EXPECT_NE(journal.error().reason.find("recovery journal"), std::string::npos);
  }
}

TEST(JournalFile, StartAppendAndRemove) {
  testing::TempDir folder;
  JournalFile file(folder / "recovery.journal");
  const Bytes whole = SampleJournal();
  ASSERT_FALSE(file.Start(Bytes(whole.begin(), whole.begin() + 20)));
  ASSERT_FALSE(file.Append(Bytes(whole.begin() + 20, whole.end())));
  EXPECT_EQ(testing::ReadBytes(folder / "recovery.journal"), whole);
  // A new start replaces the old journal.
  ASSERT_FALSE(file.Start(Bytes(whole.begin(), whole.begin() + 5)));
  EXPECT_EQ(testing::ReadBytes(folder / "recovery.journal").size(), 5u);
  file.Remove();
  EXPECT_FALSE(std::filesystem::exists(folder / "recovery.journal"));
  EXPECT_TRUE(file.Append({1}));
}

// The flush to the disk runs behind the writes: each write is in the file at
// once, a new start or a removal in the middle of a flush waits for it, and
// once flushed the journal holds exactly the last start and what followed.
TEST(JournalFile, WritesAtOnceAndFlushesBehind) {
  testing::TempDir folder;
  const Bytes whole = SampleJournal();
  {
    JournalFile file(folder / "recovery.journal");
    Bytes expected;
    for (int round = 0; round < 4; ++round) {
      if (round == 2) file.Remove();
      ASSERT_FALSE(file.Start(Bytes(whole.begin(), whole.begin() + 20)));
      expected.assign(whole.begin(), whole.begin() + 20);
      for (int i = 0; i < 50; ++i) {
        const Bytes record{static_cast<std::uint8_t>(i), static_cast<std::uint8_t>(round)};
        ASSERT_FALSE(file.Append(record));
        expected.insert(expected.end(), record.begin(), record.end());
        EXPECT_EQ(testing::ReadBytes(folder / "recovery.journal").size(), expected.size());
      }
    }
    EXPECT_FALSE(file.WaitFlushed());
    EXPECT_EQ(testing::ReadBytes(folder / "recovery.journal"), expected);
  }
  // Ended with its journal in place, as at the system's request: it stays.
  EXPECT_TRUE(std::filesystem::exists(folder / "recovery.journal"));
}

TEST(JournalFile, AJournalLeftByAnotherRunIsNotRemoved) {
  testing::TempDir folder;
  testing::WriteBytes(folder / "recovery.journal", SampleJournal());
  JournalFile file(folder / "recovery.journal");
  file.Remove();
  EXPECT_EQ(testing::ReadBytes(folder / "recovery.journal"), SampleJournal());
}

TEST(JournalFile, AFolderThatCannotBeWrittenIsReported) {
  testing::TempDir folder;
  JournalFile file(folder / "missing" / "recovery.journal");
  const auto error = file.Start({1, 2, 3});
  ASSERT_TRUE(error);
  EXPECT_FALSE(error->reason.empty());
  EXPECT_FALSE(file.Started());
}

}  // namespace
}  // namespace drib
