/*
 * Builds the single-team and clipboard command objects and connects each menu action's triggered
 * signal to a lambda that runs one command on the main window. Both command objects take the main
 * dialog as their parent, so they live as long as the connections that use them.
 */
#include "gui/exchange/ExchangeCommands.h"

#include <QAction>

#include "gui/exchange/ClipboardCommands.h"
#include "gui/exchange/RosterCommands.h"
#include "gui/exchange/SheetCommands.h"
#include "gui/exchange/SingleTeamCommands.h"
#include "gui/teamdata/TeamOnShow.h"

void AttachExchangeCommands(TeamOnShow* window, const ExchangeActions& actions) {
  auto* singleTeams = new SingleTeamCommands(window);
  const auto on = [window](QAction* action, auto command) {
    // The main dialog is the connection's context, so the connection ends when the dialog is
    // destroyed and no lambda runs after that.
    QObject::connect(action, &QAction::triggered, window->dialogParent(), command);
  };
  on(actions.exportTeam, [singleTeams] { singleTeams->ExportTeam(); });
  on(actions.importTeam, [singleTeams] { singleTeams->ImportTeam(); });
  on(actions.extractLeague, [singleTeams] { singleTeams->ExtractLeague(); });
  on(actions.importCsv, [window] { ImportCsvFile(window); });
  on(actions.importSheet, [window] { ImportSpreadsheet(window); });
  on(actions.exportSheet, [window] { ExportSpreadsheet(window); });
  on(actions.htmlFile, [window] { ExportHtmlRoster(window); });
  on(actions.addTeam, [window] { AddTeam(window); });

  // One clipboard object serves all three player actions, so they share the same copied players.
  auto* clipboard = new ClipboardCommands(window);
  on(actions.copyPlayer, [clipboard] { clipboard->CopyPlayer(); });
  on(actions.pastePlayer, [clipboard] { clipboard->PastePlayer(); });
  on(actions.playersInMemory, [clipboard] { clipboard->ShowPlayersInMemory(); });
}
