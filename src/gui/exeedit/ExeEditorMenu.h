#pragma once

class GameFiles;
class QAction;

// The menu items that open the executable editors.
struct ExeEditorActions {
  QAction* leagueNames;
  QAction* pcTeamsPerLeague;
  QAction* amigaTeamsPerLeague;
  QAction* pcCups;
  QAction* amigaCups;
};

// Connects those items to the editors of the executables the user chose, and
// closes an open editor when the window owning them closes.
void ConnectExecutableEditors(GameFiles* files, const ExeEditorActions& actions);
