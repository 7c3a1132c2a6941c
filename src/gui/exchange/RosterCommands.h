#pragma once

class frmMain;

// Import CSV File: shirt numbers, names, nationalities and positions of the 16
// rows from a semicolon-separated file, entered into the grid as a user would.
void ImportCsvFile(frmMain* window);

// HTML File: the roster as shown, as a page in the program folder.
void ExportHtmlRoster(frmMain* window);

// Add Team: a blank team with the general number the user gives.
void AddTeam(frmMain* window);
