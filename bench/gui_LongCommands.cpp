// The commands a user waits on longest, through their windows, offscreen:
// "Extract League To Single Files" on a 255-team file up to its "DONE!", and
// the Amiga league settings window's comparison of the executable with the 65
// countries' team files.
#include <benchmark/benchmark.h>

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>
#include <cstdio>

#include "MessageAnswer.h"
#include "core/common/FileIO.h"
#include "core/exeedit/ExePositions.h"
#include "core/exeedit/LeagueSettings.h"
#include "core/teamdata/ReferenceTables.h"
#include "demo/DemoData.h"
#include "demo/MixedData.h"
#include "gui/common/AppInfo.h"
#include "gui/common/TextConvert.h"
#include "gui/exeedit/frmAmiga.h"
#include "gui/shell/frmMain.h"

namespace {

namespace exe = drib::exe;
constexpr int kFullFile = 255;

void BM_ExtractLeague255(benchmark::State& state) {
  QTemporaryDir program;
  AppInfo::SetProgramFolder(program.path());
  QFile::copy(QString(DRIB_RESOURCES) + "/kitsO.bmp", program.path() + "/kitsO.bmp");
  QDir(program.path()).mkdir("data");
  const QString teamFile = program.path() + "/data/TEAM.008";
  drib::WriteFileAtomically(ToPath(teamFile), drib::demo::MakeTeamFileBytes(8, kFullFile, 1));
  frmMain window;
  window.show();
  window.LoadTeamFile(teamFile, false);
  auto* extract = window.findChild<QAction*>("mnuextractL");
  benchsupport::MessageAnswer answer;
  for (auto _ : state) {
    extract->trigger();
    if (const QStringList seen = answer.TakeSeen(); seen != QStringList{"DONE!"}) {
      std::fprintf(stderr, "%s\n", qPrintable(seen.join('\n')));
      state.SkipWithError("the extraction did not end with DONE!");
      return;
    }
  }
  // Opened by path, the files go to a folder named after the team file.
  state.counters["files"] =
      static_cast<double>(QDir(program.path() + "/TEAM.008").entryList(QDir::Files).size());
}
BENCHMARK(BM_ExtractLeague255)->Unit(benchmark::kMillisecond);

// Every country of the Amiga table has a full team file in the data folder,
// the most the comparison can have to read.
void BM_AmigaComparison65TeamFiles(benchmark::State& state) {
  QTemporaryDir folder;
  const std::filesystem::path data = ToPath(folder.path()) / "data";
  std::filesystem::create_directories(data);
  int files = 0;
  for (const exe::LeagueAddress& row : exe::LeagueAddressTable) {
    std::string name(row.countryName);
    for (char& c : name) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    const std::string fileName = drib::FileNameOfCountry(name);
    if (fileName.empty()) continue;
    const int country = std::stoi(fileName.substr(5));
    drib::WriteFileAtomically(data / fileName,
                              drib::demo::MakeTeamFileBytes(country, kFullFile, static_cast<std::uint32_t>(country)));
    ++files;
  }
  const std::filesystem::path executable = data.parent_path() / "DRIB2";
  const exe::Position last = exe::LastLeaguePosition(exe::Edition::Amiga);
  drib::WriteFileAtomically(executable, drib::demo::MixedBytes(last, 5));
  auto file = exe::ExecutableFile::Open(executable, exe::ExecutableFile::Access::ReadWrite, last);
  if (!file) {
    state.SkipWithError(file.error().reason.c_str());
    return;
  }
  frmAmiga window(nullptr, std::move(file).value(), FromPath(data) + "/");
  window.show();
  auto* compare = window.findChild<QPushButton*>("Command1");
  auto* lines = window.findChild<QListWidget*>("List1");
  benchsupport::MessageAnswer answer;
  for (auto _ : state) compare->click();
  if (!answer.TakeSeen().isEmpty()) state.SkipWithError("the comparison showed a message");
  state.counters["team_files"] = files;
  state.counters["lines"] = lines->count();
}
BENCHMARK(BM_AmigaComparison65TeamFiles)->Unit(benchmark::kMillisecond);

}  // namespace
