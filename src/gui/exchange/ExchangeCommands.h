#pragma once

class QAction;
class TeamOnShow;

// The main window's menu items for moving teams and players in and out.
struct ExchangeActions {
  QAction* exportTeam;
  QAction* importTeam;
  QAction* extractLeague;
  QAction* importCsv;
  QAction* importSheet;
  QAction* exportSheet;
  QAction* htmlFile;
  QAction* addTeam;
  QAction* copyPlayer;
  QAction* pastePlayer;
  QAction* playersInMemory;
};

// Connects those items (the player clipboard, export, import, extraction,
// CSV, HTML, Add Team) to their commands.
void AttachExchangeCommands(TeamOnShow* window, const ExchangeActions& actions);
