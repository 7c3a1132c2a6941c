// The commands that work on the team on show and on the game's executables,
// run on a window of the test's own: all they need of a window is what
// TeamOnShow and GameFiles give.
#include <QAction>
#include <QLabel>
#include <QMessageBox>
#include <QtTest>
#include <vector>

#include "DialogAnswer.h"
#include "core/teamdata/EditHistory.h"
#include "core/teamdata/TeamFile.h"
#include "demo/DemoData.h"
#include "gui/exchange/ClipboardCommands.h"
#include "gui/exeedit/ExeEditorMenu.h"
#include "gui/teamdata/TeamEdits.h"
#include "gui/teamdata/TeamOnShow.h"

using namespace guitest;

namespace {

// A bare window holding one team file, with its own edit history, that
// records what the commands ask it to show.
class StandInWindow : public QWidget, public TeamOnShow {
 public:
  StandInWindow() : file_(drib::demo::MakeTeamFile(8, 3, 11)) {
    undo_ = new QAction(this);
    redo_ = new QAction(this);
    edits_ = new TeamEdits({file_, [this](const drib::EditStep&) { ++restored; }, undo_, redo_, new QLabel(this),
                            [] { return QString(); }, QString(), {}},
                           this);
    edits_->Opened("TEAM.008");
  }

  QString executable;
  QString folder;
  int row = -1;
  int restored = 0;
  struct Shown {
    int row;
    drib::PlayerRecord player;
  };
  std::vector<Shown> shownRows;

  QString dataFolder() const override { return folder; }
  bool dataFolderOpened() const override { return !folder.isEmpty(); }
  QString pcExecutable() const override { return executable; }
  QString amigaExecutable() const override { return executable; }
  QWidget* dialogParent() override { return this; }

  const drib::TeamFile& teamFile() const override { return file_; }
  drib::TeamFile& mutableTeamFile() override { return file_; }
  const QString& sourcePath() const override { return path_; }
  bool teamFileLoaded() const override { return true; }
  TeamEdits* edits() const override { return edits_; }
  bool CountryChosen() const override { return true; }
  QString ChosenCountry() const override { return "ENGLAND"; }
  int CountryNumberShown() const override { return 8; }
  bool TeamChosen() const override { return true; }
  int currentTeamIndex() const override { return 1; }
  drib::TeamRecord* CurrentTeam() override { return &file_.teams[1]; }
  int menuRow() const override { return row; }
  void ShowTeam(int) override {}
  void ListTeamNames(bool) override {}
  void ShowPlayerRow(int r, drib::PlayerRecord player) override { shownRows.push_back({r, player}); }
  void EnterPlayerRow(int, const QString&, const QString&, int, int) override {}
  ShownRow RowShown(int) const override { return {}; }
  QString TeamNameShown() const override { return {}; }
  QString CoachShown() const override { return {}; }
  void ShowWritten(const QString&) override {}

 private:
  drib::TeamFile file_;
  QString path_ = "TEAM.008";
  TeamEdits* edits_;
  QAction* undo_;
  QAction* redo_;
};

}  // namespace

class TestCommandsWithoutMainWindow : public QObject {
  Q_OBJECT

 private slots:
  void cleanup() { FinishDialogs(); }

  // Copy on one row, paste on another: the team changes by that row only,
  // in one step the window's history takes back.
  void pastePlayerIsOneUndoableStep() {
    StandInWindow window;
    ClipboardCommands commands(&window);
    const drib::TeamFile before = window.teamFile();
    window.row = 4;
    commands.CopyPlayer();
    window.row = 9;
    commands.PastePlayer();

    const drib::TeamRecord& team = window.teamFile().teams[1];
    QCOMPARE(team.players[9].bytes, before.teams[1].players[4].bytes);
    for (int r = 0; r < 16; ++r)
      if (r != 9) QCOMPARE(team.players[static_cast<std::size_t>(r)].bytes, before.teams[1].players[static_cast<std::size_t>(r)].bytes);
    QCOMPARE(window.shownRows.size(), std::size_t{1});
    QCOMPARE(window.shownRows[0].row, 9);
    QVERIFY(window.edits()->Unsaved());

    window.edits()->Undo();
    QCOMPARE(window.restored, 1);
    QVERIFY(drib::TeamFileImage(window.teamFile()) == drib::TeamFileImage(before));
    QVERIFY(!window.edits()->Unsaved());
  }

  // The executable editors refuse, with the editor's message and over the
  // window owning them, while no executable is chosen.
  void executableEditorsAskForTheExecutable() {
    StandInWindow window;
    window.folder = QDir::tempPath() + "/";
    QAction leagues, pcTeams, amigaTeams, pcCups, amigaCups;
    ConnectExecutableEditors(&window, {&leagues, &pcTeams, &amigaTeams, &pcCups, &amigaCups});
    for (QAction* action : {&pcTeams, &amigaTeams, &pcCups, &amigaCups}) {
      QString text;
      QWidget* parent = nullptr;
      const ExpectationHandle refusal = AnswerMessageBox([&](QMessageBox* box) {
        text = ShownText(box);
        parent = box->parentWidget();
        box->accept();
      });
      action->trigger();
      QVERIFY2(refusal->answered, qPrintable(refusal->failure));
      QCOMPARE(text, QString("Please Choose DRIB executable file first."));
      QCOMPARE(parent, &window);
    }
  }
};

QTEST_MAIN(TestCommandsWithoutMainWindow)
#include "tst_CommandsWithoutMainWindow.moc"
