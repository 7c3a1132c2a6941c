#include "exchange/ExchangeCommands.h"

#include <QAction>

#include "exchange/ClipboardCommands.h"
#include "exchange/MainWindowAccess.h"
#include "exchange/RosterCommands.h"
#include "exchange/SingleTeamCommands.h"
#include "shell/frmMain.h"

void AttachExchangeCommands(frmMain* window) {
  auto* singleTeams = new SingleTeamCommands(window);
  const auto on = [window](const char* action, auto command) {
    QObject::connect(NamedControl<QAction>(window, action), &QAction::triggered, window, command);
  };
  on("mnuExportT", [singleTeams] { singleTeams->ExportTeam(); });
  on("mnuImportT", [singleTeams] { singleTeams->ImportTeam(); });
  on("mnuextractL", [singleTeams] { singleTeams->ExtractLeague(); });
  on("mnuImport", [window] { ImportCsvFile(window); });
  on("mnuHTML", [window] { ExportHtmlRoster(window); });
  on("mnuAddTEam", [window] { AddTeam(window); });

  auto* clipboard = new ClipboardCommands(window);
  on("mnuCopyPLR", [clipboard] { clipboard->CopyPlayer(); });
  on("mnuPastePLR", [clipboard] { clipboard->PastePlayer(); });
  on("mnuPLRMemory", [clipboard] { clipboard->ShowPlayersInMemory(); });
}
