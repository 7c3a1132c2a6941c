#include "exeedit/frmAmiga.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "exeedit/EditorWindow.h"
#include "exeedit/ScratchTeamFile.h"
#include "shell/TextConvert.h"
#include "teamdata/ReferenceTables.h"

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
  List1->clear();
  List2->clear();
  const std::filesystem::path folder = ToPath(dataFolder_);
  for (int row = 0; row < countries()->count(); ++row) {
    const exe::LeagueAddress& address = exe::LeagueAddressTable[static_cast<std::size_t>(row)];
    drib::Expected<exe::LeagueSettingsRecord> record = exe::ReadLeagueRecord(file(), address, exe::Edition::Amiga);
    if (!record) {
      ShowFileError(this, record.error(), "The league settings could not be read from");
      return;
    }
    const QString country = countries()->itemText(row);
    const std::string fileName = drib::FileNameOfCountry(country.toStdString());
    const exe::ScratchTeamFile teams = exe::ReadScratchTeamFile(folder, fileName);
    if (!teams.ok()) {
      // No team counts to compare: say so rather than count zero teams.
      List1->addItem(country);
      List2->addItem(country + "  " + QString::fromStdString(exe::UnavailableText(fileName, teams.state)));
      continue;
    }
    const std::array<int, 5> byDivision = drib::CountTeamsByDivision(teams.file);
    const std::array<int, 4> data = {byDivision[0], byDivision[1], byDivision[2], byDivision[3]};
    for (const exe::CountMismatch& line :
         exe::CompareTeamCounts(country.toStdString(), exe::ExecutableTeamCounts(record.value()), data)) {
      List1->addItem(QString::fromStdString(line.executable));
      List2->addItem(QString::fromStdString(line.data));
    }
  }
}
