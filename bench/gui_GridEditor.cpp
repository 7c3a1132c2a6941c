// One keystroke in a skill box of the main window, offscreen, up to the
// stored pair byte and the redrawn value cell and stars; the undo and the redo
// of such a keystroke, up to the row drawn again.
#include <benchmark/benchmark.h>

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTemporaryDir>

#include "core/common/FileIO.h"
#include "demo/DemoData.h"
#include "gui/common/AppInfo.h"
#include "gui/common/Controls.h"
#include "gui/common/TextConvert.h"
#include "gui/shell/frmMain.h"

namespace {

// Press then release through sendEvent, which delivers at once, so the box's handlers have run
// when this returns; text is what the press inserts.
void Key(QWidget* box, Qt::Key key, const QString& text) {
  QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
  QApplication::sendEvent(box, &press);
  QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text);
  QApplication::sendEvent(box, &release);
}

// The program folder is a temporary one holding a 4-team TEAM.008, loaded into a shown window
// before the loop.
void BM_SkillKeystrokeToStoredByteAndValue(benchmark::State& state) {
  QTemporaryDir program;
  AppInfo::SetProgramFolder(program.path());
  const QString path = program.path() + "/TEAM.008";
  drib::WriteFileAtomically(ToPath(path), drib::demo::MakeTeamFileBytes(8, 4, 1));
  frmMain window;
  window.show();
  window.LoadTeamFile(path, false);
  auto* box = window.findChild<QLineEdit*>("txtH_5");
  auto* value = window.findChild<QLineEdit*>("txtVal_5");
  box->setFocus();
  // Alternates 3 and 4 so that every keystroke changes the stored value; typing the same digit
  // twice would change nothing.
  bool three = false;
  for (auto _ : state) {
    three = !three;
    // Selecting all makes the keystroke replace the whole text: "3" selected, then 4 typed, gives
    // "4".
    box->selectAll();
    Key(box, three ? Qt::Key_3 : Qt::Key_4, three ? "3" : "4");
    benchmark::DoNotOptimize(value->text());
  }
  // After an odd number of iterations three is true, so the stored skill and the box must both
  // show 3; after an even number, 4.
  const int stored = window.teamFile().teams[0].players[5].skill(drib::Skill::HE);
  if (stored != (three ? 3 : 4) || box->text() != QString::number(stored)) state.SkipWithError("the keystroke was not stored");
}
BENCHMARK(BM_SkillKeystrokeToStoredByteAndValue)->Unit(benchmark::kMicrosecond);

// A window with TEAM.008 open and one keystroke typed into txtH_5.
struct TypedWindow {
  QTemporaryDir program;
  frmMain window;
  QLineEdit* box = nullptr;
  QAction* undo = nullptr;
  QAction* redo = nullptr;

  // Opens the same file as above and types a digit other than the one shown, so that the window
  // has one step to undo and redo.
  TypedWindow() {
    AppInfo::SetProgramFolder(program.path());
    const QString path = program.path() + "/TEAM.008";
    drib::WriteFileAtomically(ToPath(path), drib::demo::MakeTeamFileBytes(8, 4, 1));
    window.show();
    window.LoadTeamFile(path, false);
    box = window.findChild<QLineEdit*>("txtH_5");
    undo = window.findChild<QAction*>("mnuUndo");
    redo = window.findChild<QAction*>("mnuRedo");
    box->setFocus();
    box->selectAll();
    // Shows "3": types 4; shows anything else: types 3.
    Key(box, box->text() == "3" ? Qt::Key_4 : Qt::Key_3, box->text() == "3" ? "4" : "3");
    // Lets posted events run, so the measurements start from a window with nothing pending.
    QApplication::processEvents();
  }
  // The step done or undone, and the window drawn again.
  static void Run(QAction* action) {
    // trigger runs the step at once; processEvents then runs the posted events, painting among
    // them, so the redraw is inside the measured time.
    action->trigger();
    QApplication::processEvents();
  }
};

void BM_UndoTypingStepWithRedraw(benchmark::State& state) {
  TypedWindow typed;
  const QString afterTyping = typed.box->text();
  // A disabled undo means the keystroke made no step, and nothing could be measured.
  if (!typed.undo->isEnabled()) return state.SkipWithError("the keystroke made no step");
  for (auto _ : state) {
    TypedWindow::Run(typed.undo);
    // The redo is untimed and brings the window back to the typed state, so every timed undo
    // starts from the same place.
    state.PauseTiming();
    TypedWindow::Run(typed.redo);
    state.ResumeTiming();
  }
  if (typed.box->text() != afterTyping) state.SkipWithError("undo and redo did not come back to the keystroke");
}
BENCHMARK(BM_UndoTypingStepWithRedraw)->Unit(benchmark::kMicrosecond);

void BM_RedoTypingStepWithRedraw(benchmark::State& state) {
  TypedWindow typed;
  const QString afterTyping = typed.box->text();
  for (auto _ : state) {
    // The mirror of the undo benchmark: the untimed undo leaves a step for each timed redo.
    state.PauseTiming();
    TypedWindow::Run(typed.undo);
    state.ResumeTiming();
    TypedWindow::Run(typed.redo);
  }
  // Undo and redo come in pairs, so after the loop the box must show the typed digit again.
  if (typed.box->text() != afterTyping) state.SkipWithError("undo and redo did not come back to the keystroke");
}
BENCHMARK(BM_RedoTypingStepWithRedraw)->Unit(benchmark::kMicrosecond);

}  // namespace
