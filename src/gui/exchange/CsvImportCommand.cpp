/*
 * Import CSV File: asks for a file, reads it whole, and lets the core parse it with the text code
 * page. A refusal is reported with its line and column when the core gives them. Otherwise every
 * row is entered into the grid under one edit. The grid changes only after the whole file has
 * parsed.
 */
#include <QDir>

#include "core/common/FileIO.h"
#include "core/exchange/CsvImport.h"
#include "core/text/CodePage.h"
#include "gui/common/FileDialogs.h"
#include "gui/common/TextConvert.h"
#include "gui/exchange/ExchangeMessages.h"
#include "gui/exchange/RosterCommands.h"
#include "gui/teamdata/TeamEdits.h"
#include "gui/teamdata/TeamOnShow.h"

namespace {
// `why` is a reason of the file reader, which ends with a full stop, or of the
// import check, which does not.
void RefuseFile(TeamOnShow* window, const QString& path, const QString& why) {
  // A reason that already ends in a full stop is kept, and any other gains one, so the sentence
  // never ends in two.
  const QString sentence = why.endsWith('.') ? why : why + '.';
  ShowError(window->dialogParent(), QString("Could not import \"%1\": %2\nNothing was changed.").arg(QDir::toNativeSeparators(path), sentence));
}
}  // namespace

void ImportCsvFile(TeamOnShow* window) {
  const QString path = OpenFileDialog(window->dialogParent(), "CSV (Comma) Files(*.csv)", "*.csv", "Open File");
  if (path.isEmpty()) return;
  const drib::Expected<drib::Bytes> file = drib::ReadWholeFile(ToPath(path));
  if (!file) return RefuseFile(window, path, QString::fromStdString(file.error().reason));
  const auto read = drib::ReadCsvImport(file.value(), TextCodePage());
  if (const auto* refusal = std::get_if<drib::CsvRefusal>(&read)) {
    QString where;
    if (refusal->line && refusal->column) where = QString("line %1, column %2: ").arg(refusal->line).arg(refusal->column);
    else if (refusal->line) where = QString("line %1: ").arg(refusal->line);
    return RefuseFile(window, path, where + QString::fromStdString(refusal->reason));
  }
  const auto& rows = std::get<0>(read);
  // One edit guard spans the whole loop, so all rows go in as a single "Import CSV File" step.
  const UserEdit edit(window->edits(), "Import CSV File");
  for (int k = 0; k < int(rows.size()); ++k) {
    const drib::CsvRow& row = rows[static_cast<std::size_t>(k)];
    // File row k goes to grid row k, with text turned from the code page and nationality and
    // position turned into their codes.
    window->EnterPlayerRow(k, FromCodePage(row.number), FromCodePage(row.name),
                           drib::NationalityCode(row.nationality), drib::PositionCode(row.position));
  }
}
