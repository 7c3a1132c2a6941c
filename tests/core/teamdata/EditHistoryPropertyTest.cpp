// Random sessions of edits through the edit history: whatever the commands
// and their order, undoing every step gives back the bytes the file was
// opened with, and redoing every step the bytes it ended with, the byte at
// offset 0 and the bytes after the last team included.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <variant>

#include "core/exchange/AddTeam.h"
#include "core/exchange/CsvImport.h"
#include "core/exchange/PlayerClipboard.h"
#include "core/teamdata/EditHistory.h"
#include "core/teamdata/PositionFace.h"
#include "core/teamdata/ReferenceTables.h"
#include "core/text/CodePage.h"

namespace drib {
namespace {

// Fixed seeds, so that every run tries the same sessions; a failure names its seed.
constexpr std::uint32_t kSeeds[] = {1, 7, 42, 1234, 99991, 31337, 2026, 65521};
constexpr int kCommandsPerSession = 60;

// The typing boxes of the window: the same box serves every team.
enum Box : std::uint64_t { kTeamBox = 1, kCoachBox, kNameBox, kSkillBox };

class Session {
 public:
  explicit Session(std::uint32_t seed) : random_(seed) {
    // Below(4) gives 0 to 3, so each session has two to five teams.
    const std::size_t teams = 2 + Below(4);
    // RecordOffset(teams) is used as the size of a file holding exactly that many records and
    // nothing after them; every byte is random, and then the count byte is overwritten so that
    // decoding sees the number of teams made.
    Bytes bytes(TeamFile::RecordOffset(teams));
    for (auto& b : bytes) b = Byte();
    bytes[TeamFile::kCountOffset] = static_cast<std::uint8_t>(teams);
    // Most files end with the last record; some carry bytes after it.
    const std::size_t trailer = seed % 3 == 0 ? 0 : 1 + Below(40);
    for (std::size_t i = 0; i < trailer; ++i) bytes.push_back(Byte());
    file_ = DecodeTeamFile(bytes);
    // The raw bytes are kept, not a re-encoding, so the final check compares against exactly what
    // was read.
    opened_ = bytes;
    // Reset makes the decoded file the state that a full undo must return to.
    history_.Reset(file_);
  }

  void RunRandomCommand() {
    using Command = void (Session::*)();
    static constexpr Command kCommands[] = {&Session::TypeName, &Session::TypeSkill,     &Session::PickNationality,
                                            &Session::PickPosition, &Session::PickDivision, &Session::PickKit,
                                            &Session::Paste,    &Session::ImportCsv,     &Session::AddTeam,
                                            &Session::ShowAnotherTeam, &Session::Save,   &Session::UndoAndRedoSome};
    (this->*kCommands[Below(std::size(kCommands))])();
  }

  const Bytes& opened() const { return opened_; }
  TeamFile& file() { return file_; }
  EditHistory& history() { return history_; }

 private:
  // Gives 0 to n - 1; n must be at least 1.
  std::size_t Below(std::size_t n) { return std::uniform_int_distribution<std::size_t>(0, n - 1)(random_); }
  std::uint8_t Byte() { return static_cast<std::uint8_t>(Below(256)); }
  // Each call picks again, so two calls in one command may land on different teams.
  TeamRecord& SomeTeam() { return file_.teams[Below(file_.teams.size())]; }
  PlayerRecord& SomePlayer() { return SomeTeam().players[Below(TeamRecord::kPlayerCount)]; }
  std::string Letters(std::size_t most) {
    // One to most letters, each from A to Z.
    std::string text(1 + Below(most), 'A');
    for (char& c : text) c = static_cast<char>('A' + Below(26));
    return text;
  }

  // A box of 0 marks a command that is not typing in a box.
  void Record(const std::string& name, std::uint64_t box = 0) { history_.Record(file_, name, box); }

  // Key by key, as the box stores each keystroke.
  void TypeName() {
    TeamRecord& team = SomeTeam();
    const std::string text = Letters(22);
    // field 0 is the team name, 1 the coach name and 2 the player name; the player is picked
    // before the loop so that every prefix lands on the same record.
    const std::size_t field = Below(3);
    PlayerRecord& player = team.players[Below(TeamRecord::kPlayerCount)];
    // Each prefix is set and recorded under one box, so "LEE" records "L", "LE" and "LEE" as three
    // keystrokes.
    for (std::size_t length = 1; length <= text.size(); ++length) {
      const std::string typed = text.substr(0, length);
      if (field == 0) team.setTeamName(typed);
      if (field == 1) team.setCoachName(typed);
      if (field == 2) player.setPlayerName(typed);
      Record("Typing", field == 0 ? kTeamBox : field == 1 ? kCoachBox : kNameBox);
    }
  }
  void TypeSkill() {
    // The skill value runs from 0 to 15.
    SomePlayer().setSkill(kAllSkills[Below(kAllSkills.size())], static_cast<int>(Below(16)));
    Record("Typing in a skill", kSkillBox);
  }
  void PickNationality() {
    SomePlayer().setNationality(static_cast<std::uint8_t>(Below(153)));
    Record("Nationality");
  }
  void PickPosition() {
    // Eight positions and three faces, encoded together.
    SomePlayer().setPositionFace(EncodePositionFace(static_cast<int>(Below(8)), static_cast<int>(Below(3))));
    Record("Position");
  }
  void PickDivision() {
    SomeTeam().setDivision(static_cast<std::uint8_t>(Below(5)));
    Record("Division");
  }
  void PickKit() {
    SomeTeam().setKit(Below(2) ? TeamRecord::Kit::Home : TeamRecord::Kit::Away,
                      static_cast<TeamRecord::KitField>(Below(5)), static_cast<std::uint8_t>(Below(10)));
    Record("Kit");
  }
  void Paste() {
    // The copied player becomes the newest clipboard entry and the paste source; the paste then
    // overwrites a second random pick, which may be another player in another team.
    clipboard_.Copy(SomePlayer());
    clipboard_.setPasteSource(clipboard_.entries().size() - 1);
    SomePlayer() = *clipboard_.PasteEntry();
    Record("Paste Player");
  }
  void ImportCsv() {
    std::string csv;
    // Each row is number;name;nationality;position ending in CRLF, with labels taken from the
    // reference tables.
    for (std::size_t row = 0; row < kCsvRows; ++row)
      csv += std::to_string(Below(100)) + ";" + Letters(22) + ";" + std::string(*NationalityLabel(static_cast<int>(Below(153)))) + ";" +
             std::string(*PositionLabel(static_cast<int>(Below(8)))) + "\r\n";
    using Rows = std::array<CsvRow, kCsvRows>;
    const std::variant<Rows, CsvRefusal> read = ReadCsvImport(Bytes(csv.begin(), csv.end()), kDefaultCodePageNumber);
    // A fatal assertion here returns from ImportCsv only; the test is marked failed but the
    // session goes on.
    ASSERT_TRUE(std::holds_alternative<Rows>(read));
    TeamRecord& team = SomeTeam();
    for (std::size_t row = 0; row < kCsvRows; ++row) {
      const CsvRow& fields = std::get<Rows>(read)[row];
      // Row i overwrites player i of one team, with face 0 for every position.
      PlayerRecord& player = team.players[row];
      player.setShirtNumber(static_cast<std::uint8_t>(std::stoi(fields.number)));
      player.setPlayerName(fields.name);
      player.setNationality(static_cast<std::uint8_t>(NationalityCode(fields.nationality)));
      player.setPositionFace(EncodePositionFace(PositionCode(fields.position), 0));
    }
    Record("Import CSV File");
  }
  void AddTeam() {
    // When a refusal reason is given, nothing changes and no step is recorded.
    if (!RefusalToAddTeam(file_).empty()) return;
    file_.teams.push_back(MakeAddedTeam(file_.teams[0].countryNumber(), static_cast<std::uint8_t>(file_.teamCount()),
                                        static_cast<int>(Below(65536))));
    Record("Add Team");
  }
  // Showing another team ends the typing in a box.
  void ShowAnotherTeam() { history_.Absorb(file_); }
  // Only the history is marked; nothing is written, so the opened bytes stay the target of a full
  // undo.
  void Save() { history_.MarkSaved(); }
  void UndoAndRedoSome() {
    // Up to three undos, then up to two redos; either may find nothing to do, and any redo steps
    // left stand for the next command.
    for (std::size_t n = Below(4); n > 0; --n) history_.Undo(file_);
    for (std::size_t n = Below(3); n > 0; --n) history_.Redo(file_);
  }

  std::mt19937 random_;
  TeamFile file_;
  Bytes opened_;
  EditHistory history_;
  PlayerClipboard clipboard_;
};

TEST(EditHistoryProperty, UndoAllAndRedoAllGiveBackTheExactBytesOfRandomSessions) {
  for (const std::uint32_t seed : kSeeds) {
    SCOPED_TRACE("seed " + std::to_string(seed));
    Session session(seed);
    for (int i = 0; i < kCommandsPerSession; ++i) session.RunRandomCommand();
    TeamFile& file = session.file();
    EditHistory& history = session.history();
    // Taken before any undo, since Undo and Redo change file in place.
    const Bytes last = TeamFileImage(file);
    // Decoding the opened bytes again gives the trailer to check against.
    const TeamFile opened = DecodeTeamFile(session.opened());
    // The bytes after the last team stay behind it, however many teams there are.
    ASSERT_EQ(last.size(), TeamFile::RecordOffset(file.teamCount()) + opened.trailer.size());
    EXPECT_TRUE(std::equal(opened.trailer.begin(), opened.trailer.end(), last.end() - opened.trailer.size()));

    while (history.CanUndo()) ASSERT_NE(history.Undo(file), nullptr);
    EXPECT_EQ(TeamFileImage(file), session.opened());
    while (history.CanRedo()) ASSERT_NE(history.Redo(file), nullptr);
    EXPECT_EQ(TeamFileImage(file), last);
  }
}

}  // namespace
}  // namespace drib
