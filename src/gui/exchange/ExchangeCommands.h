#pragma once

class frmMain;

// Connects the main window's menu items for moving teams and players in and
// out (the player clipboard, export, import, extraction, CSV,
// HTML, Add Team) to their commands.
void AttachExchangeCommands(frmMain* window);
