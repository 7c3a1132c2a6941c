#include <QComboBox>
#include <QDir>
#include <QLineEdit>

#include "common/FileIO.h"
#include "exchange/HtmlRoster.h"
#include "exchange/MainWindowAccess.h"
#include "exchange/RosterCommands.h"
#include "exchange/SingleTeamFile.h"
#include "shell/TextConvert.h"
#include "shell/frmMain.h"
#include "text/CodePage.h"

namespace {
std::string TextOf(QWidget* window, const QString& name) {
  if (auto* box = NamedControl<QLineEdit>(window, name)) return ToCodePage(box->text());
  if (auto* list = NamedControl<QComboBox>(window, name)) return ToCodePage(list->currentText());
  return {};
}
}  // namespace

void ExportHtmlRoster(frmMain* window) {
  const auto* teams = NamedControl<QComboBox>(window, "cmbTeams");
  if (!teams || teams->currentIndex() < 0) return;
  std::array<drib::RosterRow, drib::kRosterRows> rows;
  for (int r = 0; r < int(rows.size()); ++r)
    rows[static_cast<std::size_t>(r)] = {TextOf(window, RowControlName("txtNum", r)),
                                         TextOf(window, RowControlName("txtPlayer", r)),
                                         TextOf(window, RowControlName("cmbPst", r)),
                                         TextOf(window, RowControlName("cmbNat", r))};
  const QString teamName = NamedControl<QLineEdit>(window, "txtTeam")->text();
  const std::string page = drib::HtmlRosterPage(ToCodePage(teamName), TextOf(window, "txtCoach"), rows,
                                                QString::fromStdString(drib::CodePageName(TextCodePage())).toLower().toStdString());
  const QString fileName = QString::fromStdString(drib::SafeFileName(teamName.toStdString())) + ".html";
  const QString path = QDir(AppInfo::ProgramFolder()).filePath(fileName);
  if (const auto error = drib::WriteFileAtomically(ToPath(path), drib::Bytes(page.begin(), page.end())))
    ShowError(window, QString("Could not write the page \"%1\".\n%2")
                          .arg(QDir::toNativeSeparators(path), QString::fromStdString(error->reason)));
}
