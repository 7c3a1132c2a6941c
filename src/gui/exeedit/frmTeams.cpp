/*
 * Builds the PC league settings window with an extra row for the career's starting season. Both
 * season boxes start from the executable's season bytes and go back to their defaults when their
 * text stops being a number. On OK, SeasonBytes turns them into bytes, which are written through
 * the handle the base window keeps open.
 */
#include "gui/exeedit/frmTeams.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "gui/common/Controls.h"
#include "gui/exeedit/EditorWindow.h"
#include "gui/exeedit/TypingLimit.h"

using namespace editorwindow;
namespace exe = drib::exe;

namespace {

// A box whose text stops being a number goes back to its first text.
void ResetWhenNotANumber(QLineEdit* box, const QString& initial) {
  // The box is the connection's context, so the connection ends when the box does.
  QObject::connect(box, &QLineEdit::textChanged, box, [box, initial](const QString& text) {
    if (!exe::IsNumberText(text.toStdString())) SetBoxText(box, initial);
  });
}

QString SeasonText(exe::ExecutableFile& file, exe::Position position) {
  drib::Expected<drib::Bytes> byte = file.Read(position, 1);
  // A failed read gives an empty text rather than an error message.
  return byte ? QString::fromStdString(exe::SeasonBoxText(byte.value()[0])) : QString();
}

}  // namespace

frmTeams::frmTeams(QWidget* mainWindow, exe::ExecutableFile file)
    : LeagueSettingsWindow(mainWindow, exe::Edition::Pc, std::move(file), "frmTeams", "Teams Per League") {
  auto* row = new QHBoxLayout;
  txtS1 = Box(this, "txtS1", "05");
  txtS2 = Box(this, "txtS2", "06");
  for (QLineEdit* box : {txtS1, txtS2}) {
    // Typing is held to two characters, while SetBoxText can still place a longer text.
    box->setValidator(new TypingLimit(2, box));
    box->setFixedWidth(40);
  }
  cmdSeason = Button(this, "cmdSeason", "OK");
  row->addWidget(new QLabel("START SEASON IN CAREER : ", this));
  row->addWidget(txtS1);
  row->addWidget(new QLabel("/", this));
  row->addWidget(txtS2);
  row->addWidget(cmdSeason);
  row->addStretch();
  top()->addLayout(row);
  FixSize(this);

  ResetWhenNotANumber(txtS1, "05");
  ResetWhenNotANumber(txtS2, "06");
  SetBoxText(txtS1, SeasonText(this->file(), exe::SeasonPositions::firstYear));
  SetBoxText(txtS2, SeasonText(this->file(), exe::SeasonPositions::secondYear));
  connect(cmdSeason, &QPushButton::clicked, this, &frmTeams::WriteSeason);
}

void frmTeams::WriteSeason() {
  const exe::SeasonWrite season = exe::SeasonBytes(txtS1->text().toStdString(), txtS2->text().toStdString());
  if (!season.refusal.empty()) {
    ShowError(this, QString::fromStdString(season.refusal) + "\nNothing was written.");
    return;
  }
  // Bytes are written in order and the first failure stops the loop, so bytes before it stay
  // written.
  for (const exe::SeasonByte& byte : season.bytes) {
    if (const auto error = file().WriteByte(byte.position, byte.value)) {
      ShowFileError(this, *error, "The starting season could not be written to");
      return;
    }
  }
}
