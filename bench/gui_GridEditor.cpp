// One keystroke in a skill box of the main window, offscreen, up to the
// stored pair byte and the redrawn value cell and stars.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTemporaryDir>

#include "DemoData.h"
#include "common/FileIO.h"
#include "shell/AppInfo.h"
#include "shell/Controls.h"
#include "shell/TextConvert.h"
#include "shell/frmMain.h"

namespace {

void Key(QWidget* box, Qt::Key key, const QString& text) {
  QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
  QApplication::sendEvent(box, &press);
  QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text);
  QApplication::sendEvent(box, &release);
}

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
  bool three = false;
  for (auto _ : state) {
    three = !three;
    box->selectAll();
    Key(box, three ? Qt::Key_3 : Qt::Key_4, three ? "3" : "4");
    benchmark::DoNotOptimize(value->text());
  }
  const int stored = window.teamFile().teams[0].players[5].skill(drib::Skill::HE);
  if (stored != (three ? 3 : 4) || box->text() != QString::number(stored)) state.SkipWithError("the keystroke was not stored");
}
BENCHMARK(BM_SkillKeystrokeToStoredByteAndValue)->Unit(benchmark::kMicrosecond);

}  // namespace
