/*
 * HTML File: does nothing until a team is chosen. It gathers every roster row as the grid shows
 * it, turns all text into the code page, and has the core build the page. It then writes the page
 * atomically into the output folder, under a file name made from the team name, and reports either
 * the written path or the writer's reason.
 */
#include <QDir>

#include "core/common/FileIO.h"
#include "core/exchange/HtmlRoster.h"
#include "core/exchange/SingleTeamFile.h"
#include "core/text/CodePage.h"
#include "gui/common/TextConvert.h"
#include "gui/exchange/ExchangeMessages.h"
#include "gui/exchange/RosterCommands.h"
#include "gui/teamdata/TeamOnShow.h"

void ExportHtmlRoster(TeamOnShow* window) {
  if (!window->TeamChosen()) return;
  std::array<drib::RosterRow, drib::kRosterRows> rows;
  // Each row is taken from what the grid shows, not from the team record, so unsaved edits appear
  // in the page.
  for (int r = 0; r < int(rows.size()); ++r) {
    const TeamOnShow::ShownRow shown = window->RowShown(r);
    rows[static_cast<std::size_t>(r)] = {ToCodePage(shown.number), ToCodePage(shown.name), ToCodePage(shown.position),
                                         ToCodePage(shown.nationality)};
  }
  const QString teamName = window->TeamNameShown();
  const std::string page = drib::HtmlRosterPage(ToCodePage(teamName), ToCodePage(window->CoachShown()), rows,
                                                QString::fromStdString(drib::CodePageName(TextCodePage())).toLower().toStdString());
  // The team name goes through SafeFileName before ".html" is added.
  const QString fileName = QString::fromStdString(drib::SafeFileName(teamName.toStdString())) + ".html";
  const QString folder = AppInfo::OutputFolder();
  const QString path = QDir(folder).filePath(fileName);
  QDir().mkpath(folder);  // a folder that cannot be made fails the write, which says why
  // The page text is written as raw bytes, unchanged.
  if (const auto error = drib::WriteFileAtomically(ToPath(path), drib::Bytes(page.begin(), page.end())))
    ShowError(window->dialogParent(), QString("Could not write the page \"%1\".\n%2")
                          .arg(QDir::toNativeSeparators(path), QString::fromStdString(error->reason)));
  else
    window->ShowWritten(path);
}
