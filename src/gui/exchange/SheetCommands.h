#pragma once

class TeamOnShow;

// Export Spreadsheet: the players table and the teams table of the data
// folder, the open file as it is in the editor, in two CSV files side by side.
void ExportSpreadsheet(TeamOnShow* window);

// Import Spreadsheet: the changes of an edited table, shown in a list and
// applied on OK; to the open file as one undoable step, to the other team
// files of the data folder by writing each whole.
void ImportSpreadsheet(TeamOnShow* window);
