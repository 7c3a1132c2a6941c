/*
 * Edits the cup entrant lists stored in a game executable. A cup button reads that cup's entrants,
 * pairs of team file number and team index, and shows each entrant's country in lstC and its team
 * names in lstT, the two lists following each other's selection. cmbC picks a team file by its
 * number and cmbT a team in it; Save puts that pair in place of the selected entrant and writes
 * the whole list, but only if the executable still matches the fingerprint taken when the list was
 * read. The subclasses fix the edition and caption.
 */
#include "gui/exeedit/CupEditorWindow.h"

#include <QComboBox>
#include <QGridLayout>
#include <QListWidget>
#include <QPushButton>
#include <QSignalBlocker>
#include <map>

#include "core/exeedit/ScratchTeamFile.h"
#include "core/teamdata/ReferenceTables.h"
#include "gui/common/Controls.h"
#include "gui/common/TextConvert.h"
#include "gui/exeedit/EditorWindow.h"

using namespace editorwindow;
namespace exe = drib::exe;

namespace {

QString Text(const std::string& text) { return QString::fromStdString(text); }

// The other list follows without answering back; where it has no such line it
// shows none.
void SelectSameLine(QListWidget* list, int row) {
  const QSignalBlocker quiet(list);
  list->setCurrentRow(row < list->count() ? row : -1);
}

}  // namespace

CupEditorWindow::CupEditorWindow(QWidget* mainWindow, exe::Edition edition, QString executablePath, QString dataFolder,
                                 const QString& name, const QString& caption)
    : QDialog(mainWindow),
      edition_(edition),
      executablePath_(std::move(executablePath)),
      dataFolder_(std::move(dataFolder)) {
  MakeFixedDialog(this, name, caption);
  BuildControls();
  // A country's position in cmbC is used as the team file number; an entry with empty text cannot
  // be chosen, as ChooseFile and Save reject it.
  for (const std::string& country : exe::CupFileCountries()) cmbC->addItem(Text(country));
  cmbC->setCurrentIndex(-1);
  FixSize(this);

  // Button i belongs to exe::CupLocations[i], the same index BuildControls takes its caption from,
  // so this order must match that table.
  const std::array<QPushButton*, exe::kCupCount> buttons = {cmdCL, cmdWC, cmdUEFA, cmdWorldCup, cmdEURO, cmdCOPA};
  for (std::size_t i = 0; i < exe::kCupCount; ++i) {
    const std::optional<exe::CupPositions> cup = exe::CupPositionsOf(exe::CupLocations[i], edition_);
    // A cup with no positions in this edition has its button hidden and never connected.
    if (!cup) {
      buttons[i]->hide();
      continue;
    }
    // The positions are captured by value, so each button shows its own cup.
    connect(buttons[i], &QPushButton::clicked, this, [this, cup] { ShowCompetition(*cup); });
  }
  connect(lstC, &QListWidget::currentRowChanged, lstT, [this](int row) { SelectSameLine(lstT, row); });
  connect(lstT, &QListWidget::currentRowChanged, lstC, [this](int row) { SelectSameLine(lstC, row); });
  connect(cmbC, &QComboBox::currentIndexChanged, this, &CupEditorWindow::ChooseFile);
  connect(cmdApply, &QPushButton::clicked, this, &CupEditorWindow::Save);
  connect(cmdExit, &QPushButton::clicked, this, &QDialog::close);
}

void CupEditorWindow::BuildControls() {
  auto* grid = new QGridLayout(this);
  const auto button = [this](const char* name, std::size_t cup) {
    return Button(this, name, Text(std::string(exe::CupLocations[cup].caption)));
  };
  cmdCL = button("cmdCL", 0);
  cmdWC = button("cmdWC", 1);
  cmdUEFA = button("cmdUEFA", 2);
  cmdWorldCup = button("cmdWorldCup", 3);
  cmdEURO = button("cmdEURO", 4);
  cmdCOPA = button("cmdCOPA", 5);
  grid->addWidget(cmdCL, 0, 0);
  grid->addWidget(cmdWC, 0, 1);
  grid->addWidget(cmdUEFA, 1, 0);
  grid->addWidget(cmdWorldCup, 1, 1);
  grid->addWidget(cmdEURO, 2, 0);
  grid->addWidget(cmdCOPA, 2, 1);

  lstC = new QListWidget(this);
  lstC->setObjectName("lstC");
  lstT = new QListWidget(this);
  lstT->setObjectName("lstT");
  for (QListWidget* list : {lstC, lstT}) list->setFixedSize(200, 260);
  grid->addWidget(lstC, 3, 0);
  grid->addWidget(lstT, 3, 1);

  cmbC = new QComboBox(this);
  cmbC->setObjectName("cmbC");
  cmbC->setMaxVisibleItems(20);
  cmbT = new QComboBox(this);
  cmbT->setObjectName("cmbT");
  cmbT->setMaxVisibleItems(20);
  grid->addWidget(cmbC, 4, 0);
  grid->addWidget(cmbT, 4, 1);

  cmdApply = Button(this, "cmdApply", "SAVE");
  cmdExit = Button(this, "cmdExit", "EXIT");
  grid->addWidget(cmdApply, 5, 0);
  grid->addWidget(cmdExit, 5, 1);
}

void CupEditorWindow::ShowCompetition(const exe::CupPositions& cup) {
  cup_ = cup;
  // Clearing first means a failed read leaves an empty list; cup_ is already set, but Save's row
  // check then fails because entrants_ is empty.
  entrants_.clear();
  lstC->clear();
  lstT->clear();
  drib::Expected<exe::ExecutableFile> file = exe::ExecutableFile::Open(
      ToPath(executablePath_), exe::ExecutableFile::Access::Read, std::max(cup.count, cup.list));
  if (!file) {
    ShowFileError(this, file.error(), "The cup entrants could not be read from");
    return;
  }
  drib::Expected<std::vector<exe::CupEntrant>> entrants = exe::ReadCupEntrants(file.value(), cup);
  if (!entrants) {
    ShowFileError(this, entrants.error(), "The cup entrants could not be read from");
    return;
  }
  entrants_ = std::move(entrants).value();
  // Kept so Save writes only to an executable unchanged since these entrants were read.
  readFingerprint_ = file.value().fingerprint();
  FillLists();
}

void CupEditorWindow::FillLists() {
  lstC->clear();
  lstT->clear();
  // Several entrants from the same file number reuse one read of that file.
  std::map<int, exe::ScratchTeamFile> files;  // each file read once per filling
  for (const exe::CupEntrant& entrant : entrants_) {
    const std::string fileName = exe::TeamFileNameOfNumber(entrant.fileNumber);
    lstC->addItem(Text(drib::CountryOfFileName(fileName)));
    auto found = files.find(entrant.fileNumber);
    if (found == files.end())
      found = files.emplace(entrant.fileNumber, exe::ReadScratchTeamFile(ToPath(dataFolder_), fileName)).first;
    // A team file that cannot be read shows one line of explanation in lstT instead of team names.
    if (!found->second.ok()) {
      lstT->addItem(Text(exe::UnavailableText(fileName, found->second.state)));
      continue;
    }
    // Every name returned is added, so lstT's rows need not line up one for one with lstC's.
    for (const std::string& team : exe::TeamNamesWithIndex(found->second.file, entrant.teamIndex))
      lstT->addItem(FromCodePage(team));
  }
}

void CupEditorWindow::ChooseFile(int fileNumber) {
  cmbT->clear();
  // fileNumber is cmbC's index: -1 after clearing, and an empty entry has nothing to read.
  if (fileNumber < 0 || cmbC->itemText(fileNumber).isEmpty()) return;
  const std::string fileName = exe::TeamFileNameOfNumber(fileNumber);
  const exe::ScratchTeamFile teams = exe::ReadScratchTeamFile(ToPath(dataFolder_), fileName);
  if (!teams.ok()) {
    ShowInformation(this, "No team can be chosen: " + Text(exe::UnavailableText(fileName, teams.state)) + ".");
    return;
  }
  for (const drib::TeamRecord& team : teams.file.teams) cmbT->addItem(FromCodePage(team.teamName()));
  // The first team is preselected so Save has a team to use.
  SelectListIndex(cmbT, 0);
}

void CupEditorWindow::Save() {
  const int row = lstC->currentRow();
  // Needs a cup on show and an lstC row that indexes entrants_.
  if (!cup_ || row < 0 || static_cast<std::size_t>(row) >= entrants_.size()) {
    ShowInformation(this, "Please choose the team to be replaced!");
    return;
  }
  if (cmbC->currentIndex() < 0 || cmbC->currentText().isEmpty() || cmbT->currentIndex() < 0) {
    ShowInformation(this, "Please choose the new team's country and the team itself!");
    return;
  }
  // A copy is edited so entrants_ stays as read if the write fails.
  std::vector<exe::CupEntrant> replaced = entrants_;
  // The new entrant is the country combo index as file number and the team combo index as team
  // index, both narrowed to one byte.
  replaced[static_cast<std::size_t>(row)] = {static_cast<std::uint8_t>(cmbC->currentIndex()),
                                             static_cast<std::uint8_t>(cmbT->currentIndex())};
  drib::Expected<exe::ExecutableFile> file =
      exe::ExecutableFile::Open(ToPath(executablePath_), exe::ExecutableFile::Access::ReadWrite, cup_->list);
  std::optional<drib::IoError> error;
  if (!file)
    error = file.error();
  else if (!(error = file.value().CheckSameAs(readFingerprint_)))
    error = exe::WriteCupEntrants(file.value(), *cup_, replaced);
  if (error) {
    ShowFileError(this, *error, "The cup entrants could not be written to");
    return;
  }
  // Only after a successful write do the kept entrants and the lists change.
  entrants_ = std::move(replaced);
  FillLists();
}

frmLeagues::frmLeagues(QWidget* mainWindow, QString executablePath, QString dataFolder)
    : CupEditorWindow(mainWindow, exe::Edition::Pc, std::move(executablePath), std::move(dataFolder), "frmLeagues",
                      "Europoean Competitions") {}

frmAmiL::frmAmiL(QWidget* mainWindow, QString executablePath, QString dataFolder)
    : CupEditorWindow(mainWindow, exe::Edition::Amiga, std::move(executablePath), std::move(dataFolder), "frmAmiL",
                      "Teams Per League") {}
