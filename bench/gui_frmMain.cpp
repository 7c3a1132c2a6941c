// The main window through its real controls, offscreen: showing one team,
// opening a 255-team file up to its first team on show, a kit style step with
// both kits redrawn, and the skill calculator for its hardest target.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QPushButton>
#include <QTemporaryDir>

#include "core/common/FileIO.h"
#include "demo/DemoData.h"
#include "gui/common/AppInfo.h"
#include "gui/common/Controls.h"
#include "gui/common/TextConvert.h"
#include "gui/shell/frmMain.h"

namespace {

struct Fixture {
  QTemporaryDir program;
  QString teamFile;
  Fixture() {
    AppInfo::SetProgramFolder(program.path());
    QFile::copy(QString(DRIB_RESOURCES) + "/kitsO.bmp", program.path() + "/kitsO.bmp");
    teamFile = program.path() + "/TEAM.008";
    drib::WriteFileAtomically(ToPath(teamFile), drib::demo::MakeTeamFileBytes(8, 255, 1));
  }
};

void BM_ShowTeam(benchmark::State& state) {
  Fixture fixture;
  frmMain window;
  window.LoadTeamFile(fixture.teamFile, false);
  auto* teams = window.findChild<QComboBox*>("cmbTeams");
  int next = 1;
  for (auto _ : state) {
    SelectListIndex(teams, next);
    next = next == 1 ? 2 : 1;
  }
}
BENCHMARK(BM_ShowTeam)->Unit(benchmark::kMicrosecond);

void BM_LoadTeamFile255UpToFirstTeamShown(benchmark::State& state) {
  Fixture fixture;
  frmMain window;
  for (auto _ : state) window.LoadTeamFile(fixture.teamFile, false);
}
BENCHMARK(BM_LoadTeamFile255UpToFirstTeamShown)->Unit(benchmark::kMicrosecond);

void BM_KitStyleStepAndRedraw(benchmark::State& state) {
  Fixture fixture;
  frmMain window;
  window.LoadTeamFile(fixture.teamFile, false);
  auto* step = window.findChild<QPushButton*>("cmdCH");
  for (auto _ : state) step->click();
}
BENCHMARK(BM_KitStyleStepAndRedraw)->Unit(benchmark::kMicrosecond);

// Price "10M" (index 46), one attempt in 648 on average, each letting window
// events run; then the seven boxes are set and stored.
void BM_CalculatorClickSlowestTarget(benchmark::State& state) {
  Fixture fixture;
  frmMain window;
  window.LoadTeamFile(fixture.teamFile, false);
  window.findChild<QComboBox*>("cmbClass_5")->setCurrentIndex(46);
  auto* calculate = window.findChild<QPushButton*>("cmdCalc_5");
  for (auto _ : state) calculate->click();
}
BENCHMARK(BM_CalculatorClickSlowestTarget)->Unit(benchmark::kMicrosecond);

}  // namespace
