/*
 * Edits one executable's league settings for a chosen country, keeping the executable open
 * read-write from construction until done or destruction. Choosing a country reads its record
 * through LeagueAddressTable and fills the boxes and month lists. Save collects their texts and
 * month indexes into LeagueBoxes, lets ApplyBoxes check them onto a copy of the record, and writes
 * that copy only if it was accepted. top_ and bottom_ are empty layouts above the country list and
 * below the buttons.
 */
#include "gui/exeedit/LeagueSettingsWindow.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "gui/common/Controls.h"
#include "gui/exeedit/EditorWindow.h"

using namespace editorwindow;
namespace exe = drib::exe;
using Record = exe::LeagueSettingsRecord;

namespace {

// Indexed by division 0 to 3, the same index as txtDiv and txtPro.
constexpr std::array<const char*, 4> kDivisionCaptions = {"PREMIERE : ", "FIRST : ", "SECOND : ", "THIRD : "};
constexpr std::array<const char*, 4> kPromotionCaptions = {
    "Relegate : ", "Promote / Relegate : ", "Promote / Relegate : ", "Promote : "};

QString Number(int value) { return QString::number(value); }

// Repeats the twelve month names times times: the start list gets three rounds, 36 entries, the
// end list one round, 12, matching the entry counts MonthEntryOfByte is given.
QStringList MonthNames(int times) {
  QStringList names;
  for (int i = 0; i < times; ++i)
    for (std::string_view month : exe::kMonthNames)
      names << QString::fromLatin1(month.data(), static_cast<int>(month.size()));
  return names;
}

}  // namespace

LeagueSettingsWindow::LeagueSettingsWindow(QWidget* mainWindow, exe::Edition edition, exe::ExecutableFile file,
                                           const QString& name, const QString& caption)
    : QDialog(mainWindow), edition_(edition), file_(std::move(file)) {
  MakeFixedDialog(this, name, caption);
  BuildControls();
  for (const exe::LeagueAddress& row : exe::LeagueAddressTable)
    cmbTeams->addItem(QString::fromLatin1(row.countryName.data(), static_cast<int>(row.countryName.size())).toUpper());
  cmbTeams->setCurrentIndex(-1);
  cmbSMonth->addItems(MonthNames(3));
  cmbEMonth->addItems(MonthNames(1));
  cmbSMonth->setCurrentIndex(-1);
  cmbEMonth->setCurrentIndex(-1);

  // activated fires only on the user's choice, and choosing the same country again rereads it.
  connect(cmbTeams, &QComboBox::activated, this, &LeagueSettingsWindow::ShowCountry);
  connect(cmdApply, &QPushButton::clicked, this, &LeagueSettingsWindow::Save);
  connect(cmdExit, &QPushButton::clicked, this, &QDialog::close);
}

// Closing in both done and the destructor covers a window closed through exec and one destroyed
// without it.
LeagueSettingsWindow::~LeagueSettingsWindow() { file_.Close(); }

void LeagueSettingsWindow::done(int result) {
  file_.Close();
  QDialog::done(result);
}

void LeagueSettingsWindow::BuildControls() {
  auto* layout = new QVBoxLayout(this);
  top_ = new QVBoxLayout;
  layout->addLayout(top_);

  cmbTeams = new QComboBox(this);
  cmbTeams->setObjectName("cmbTeams");
  cmbTeams->setMaxVisibleItems(20);
  layout->addWidget(cmbTeams);

  auto* grid = new QGridLayout;
  layout->addLayout(grid);
  int line = 0;
  const auto pair = [&](const QString& caption, QWidget* control, int column) {
    grid->addWidget(Caption(this, caption), line, column * 2);
    grid->addWidget(control, line, column * 2 + 1);
  };
  // The address box is read-only and spans three grid columns.
  Label9 = Box(this, "Label9", "", true);
  grid->addWidget(Caption(this, "Hex Address : "), line, 0);
  grid->addWidget(Label9, line++, 1, 1, 3);
  txtCom = Box(this, "txtCom", "0", true);
  txtNDiv = Box(this, "txtNDiv", "0", true);
  pair("Competition # : ", txtCom, 0);
  pair("Divisions : ", txtNDiv, 1);
  ++line;
  cmbSMonth = new QComboBox(this);
  cmbSMonth->setObjectName("cmbSMonth");
  cmbSMonth->setMaxVisibleItems(12);
  cmbEMonth = new QComboBox(this);
  cmbEMonth->setObjectName("cmbEMonth");
  cmbEMonth->setMaxVisibleItems(12);
  pair("Starting Month : ", cmbSMonth, 0);
  pair("End Month : ", cmbEMonth, 1);
  ++line;
  txtNOM = Box(this, "txtNOM");
  txtWin = Box(this, "txtWin");
  pair("Number Of Matches : ", txtNOM, 0);
  pair("Points Per Win : ", txtWin, 1);
  ++line;
  txtSubs = Box(this, "txtSubs");
  txtMSubs = Box(this, "txtMSubs");
  pair("Number of Subs : ", txtSubs, 0);
  pair("Max Subs : ", txtMSubs, 1);
  ++line;
  // line advances with k, so each division takes its own grid row.
  for (int k = 0; k < 4; ++k, ++line) {
    txtDiv[static_cast<std::size_t>(k)] = Box(this, QString("txtDiv_%1").arg(k));
    txtPro[static_cast<std::size_t>(k)] = Box(this, QString("txtPro_%1").arg(k));
    pair(kDivisionCaptions[static_cast<std::size_t>(k)], txtDiv[static_cast<std::size_t>(k)], 0);
    pair(kPromotionCaptions[static_cast<std::size_t>(k)], txtPro[static_cast<std::size_t>(k)], 1);
  }
  // Every line edit gets a minimum width, the address box included, which is then widened further.
  for (QLineEdit* box : findChildren<QLineEdit*>()) box->setMinimumWidth(90);
  Label9->setMinimumWidth(200);

  auto* buttons = new QHBoxLayout;
  cmdApply = Button(this, "cmdApply", "SAVE");
  cmdExit = Button(this, "cmdExit", "EXIT");
  buttons->addStretch();
  buttons->addWidget(cmdApply);
  buttons->addWidget(cmdExit);
  layout->addLayout(buttons);
  bottom_ = new QVBoxLayout;
  layout->addLayout(bottom_);
}

void LeagueSettingsWindow::ClearDivisionBoxes() {
  // txtDiv[0] is left alone because every successful read sets it from the header.
  SetBoxText(txtPro[0], "0");
  for (std::size_t k = 1; k < 4; ++k) {
    SetBoxText(txtDiv[k], "0");
    SetBoxText(txtPro[k], "0");
  }
}

void LeagueSettingsWindow::ShowCountry(int row) {
  if (row < 0) return;
  // Cleared before the read so that a failed read disables Save, rather than letting it write the
  // previous country's record with cleared boxes.
  countryChosen_ = false;
  ClearDivisionBoxes();
  const exe::LeagueAddress& address = exe::LeagueAddressTable[static_cast<std::size_t>(row)];
  drib::Expected<Record> read = exe::ReadLeagueRecord(file_, address, edition_);
  if (!read) {
    ShowFileError(this, read.error(), "The league settings could not be read from");
    return;
  }
  record_ = std::move(read).value();
  // shownRow_ changes only on a successful read, so Save writes to the country whose record is
  // held.
  shownRow_ = row;
  countryChosen_ = true;

  SetBoxText(txtCom, Number(record_.header[Record::Offset::competition]));
  SetBoxText(txtDiv[0], Number(record_.header[Record::kTeamsOffset[0]]));
  SetBoxText(txtNDiv, Number(record_.divisions()));
  SetBoxText(txtNOM, Number(record_.header[Record::Offset::matches]));
  SetBoxText(txtWin, Number(record_.header[Record::Offset::pointsPerWin]));
  // A month byte the list cannot show selects nothing and is kept as read.
  SelectListIndex(
      cmbSMonth,
      exe::MonthEntryOfByte(record_.header[Record::Offset::startMonth], exe::kStartMonthEntries).value_or(-1));
  SelectListIndex(cmbEMonth,
                  exe::MonthEntryOfByte(record_.header[Record::Offset::endMonth], exe::kEndMonthEntries).value_or(-1));
  // One byte holds both counts: its high digit goes to Number of Subs and its low digit to Max
  // Subs.
  const std::uint8_t substitutes = record_.header[Record::Offset::substitutes];
  SetBoxText(txtSubs, QString::fromStdString(exe::HighDigit(substitutes)));
  SetBoxText(txtMSubs, QString::fromStdString(exe::LowDigit(substitutes)));
  for (std::size_t k = 0; k < 4; ++k) {
    // Division 0's teams come from the header above; other teams and all promotion values are
    // shown only where the record holds their offset, otherwise the cleared "0" stays.
    if (k > 0 && record_.Holds(Record::kTeamsOffset[k]))
      SetBoxText(txtDiv[k], Number(record_.at(Record::kTeamsOffset[k])));
    if (record_.Holds(Record::kPromotionOffset[k]))
      SetBoxText(txtPro[k], Number(record_.at(Record::kPromotionOffset[k])));
  }
  SetBoxText(Label9, QString::fromStdString(exe::AnchorText(address, edition_)));
}

void LeagueSettingsWindow::Save() {
  // Nothing is saved until a country has been read successfully.
  if (!countryChosen_) return;
  exe::LeagueBoxes boxes;
  // An index of -1 is passed when no month is selected.
  boxes.startMonthEntry = cmbSMonth->currentIndex();
  boxes.endMonthEntry = cmbEMonth->currentIndex();
  boxes.matches = txtNOM->text().toStdString();
  boxes.pointsPerWin = txtWin->text().toStdString();
  boxes.substitutes = txtSubs->text().toStdString();
  boxes.maxSubstitutes = txtMSubs->text().toStdString();
  for (std::size_t k = 0; k < 4; ++k) {
    boxes.teams[k] = txtDiv[k]->text().toStdString();
    boxes.promotion[k] = txtPro[k]->text().toStdString();
  }
  Record edited = record_;
  // ApplyBoxes edits the copy and returns refusal text on bad input, so record_ stays untouched
  // and nothing is written.
  if (const auto refusal = exe::ApplyBoxes(edited, boxes)) {
    ShowError(this, QString::fromStdString(*refusal) + "\nNothing was written.");
    return;
  }
  const exe::LeagueAddress& address = exe::LeagueAddressTable[static_cast<std::size_t>(shownRow_)];
  if (const auto error = exe::WriteLeagueRecord(file_, address, edition_, edited)) {
    ShowFileError(this, *error, "The league settings could not be written to");
    return;
  }
  // The held record takes the edits only after the write succeeded.
  record_ = std::move(edited);
}
