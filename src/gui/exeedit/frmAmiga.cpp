#include "gui/exeedit/frmAmiga.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/exeedit/ScratchTeamFile.h"
#include "core/teamdata/ReferenceTables.h"
#include "gui/common/TextConvert.h"
#include "gui/common/WorkProgress.h"
#include "gui/exeedit/EditorWindow.h"

using namespace editorwindow;
namespace exe = drib::exe;

frmAmiga::frmAmiga(QWidget* mainWindow, exe::ExecutableFile file, QString dataFolder)
    : LeagueSettingsWindow(mainWindow, exe::Edition::Amiga, std::move(file), "frmAmiga",
                           "Teams Per League Amiga version"),
      dataFolder_(std::move(dataFolder)) {
  // The comparison lies below the editor, where it can be seen.
  auto* grid = new QGridLayout;
  List1 = new QListWidget(this);
  List1->setObjectName("List1");
  List2 = new QListWidget(this);
  List2->setObjectName("List2");
  Command1 = Button(this, "Command1", "Compare With Team Files");
  grid->addWidget(new QLabel("EXE", this), 0, 0);
  grid->addWidget(new QLabel("DATA", this), 0, 1);
  grid->addWidget(List1, 1, 0);
  grid->addWidget(List2, 1, 1);
  grid->addWidget(Command1, 2, 0, 1, 2);
  for (QListWidget* list : {List1, List2}) list->setFixedHeight(120);
  bottom()->addLayout(grid);
  FixSize(this);

  connect(Command1, &QPushButton::clicked, this, &frmAmiga::Compare);
  connect(List1, &QListWidget::currentRowChanged, List2, [this](int row) { List2->setCurrentRow(row); });
}

void frmAmiga::Compare() {
  if (comparing_) return;  // a second click while the files are read
  comparing_ = true;
  List1->clear();
  List2->clear();
  const QPointer<frmAmiga> self(this);
  const int total = countries()->count();
  WorkProgress progress(this, total, WorkProgress::Cancel::NotOffered);
  if (CompareRows(progress)) progress.Finish();
  if (self) comparing_ = false;
}

// The lines are gathered and given to the lists once the rows are read (or
// before an error is shown): lists that grew at every row would be laid out
// again each time events run.
bool frmAmiga::CompareRows(WorkProgress& progress) {
  QStringList executableLines;
  QStringList dataLines;
  const auto showLines = [&] {
    List1->addItems(executableLines);
    List2->addItems(dataLines);
  };
  const std::filesystem::path folder = ToPath(dataFolder_);
  const int total = countries()->count();
  for (int row = 0; row < total; ++row) {
    const QString country = countries()->itemText(row);
    const std::string fileName = drib::FileNameOfCountry(country.toStdString());
    // Events run before each file; a closed window ends the comparison.
    if (!progress.Step(row, ProgressLabel("Reading", QString::fromStdString(fileName), row, total))) return false;
    const exe::LeagueAddress& address = exe::LeagueAddressTable[static_cast<std::size_t>(row)];
    drib::Expected<exe::LeagueSettingsRecord> record = exe::ReadLeagueRecord(file(), address, exe::Edition::Amiga);
    if (!record) {
      showLines();
      progress.Finish();
      ShowFileError(this, record.error(), "The league settings could not be read from");
      return false;
    }
    const exe::ScratchTeamFile teams = exe::ReadScratchTeamFile(folder, fileName);
    if (!teams.ok()) {
      // No team counts to compare: say so rather than count zero teams.
      executableLines << country;
      dataLines << country + "  " + QString::fromStdString(exe::UnavailableText(fileName, teams.state));
      continue;
    }
    const std::array<int, 5> byDivision = drib::CountTeamsByDivision(teams.file);
    const std::array<int, 4> data = {byDivision[0], byDivision[1], byDivision[2], byDivision[3]};
    for (const exe::CountMismatch& line :
         exe::CompareTeamCounts(country.toStdString(), exe::ExecutableTeamCounts(record.value()), data)) {
      executableLines << QString::fromStdString(line.executable);
      dataLines << QString::fromStdString(line.data);
    }
  }
  showLines();
  return true;
}
