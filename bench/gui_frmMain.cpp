// The main window through its real controls, offscreen: showing one team, and
// opening a 255-team file up to its first team on show.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QComboBox>
#include <QTemporaryDir>

#include "DemoData.h"
#include "common/FileIO.h"
#include "shell/AppInfo.h"
#include "shell/Controls.h"
#include "shell/TextConvert.h"
#include "shell/frmMain.h"

namespace {

struct Fixture {
  QTemporaryDir program;
  QString teamFile;
  Fixture() {
    AppInfo::SetProgramFolder(program.path());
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

}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
