#pragma once

class TeamOnShow;

// Import CSV File: shirt numbers, names, nationalities and positions of the 16
// rows from a semicolon-separated file, entered into the grid as a user would.
void ImportCsvFile(TeamOnShow* window);

// HTML File: the roster as shown, as a page in the program folder.
void ExportHtmlRoster(TeamOnShow* window);

// Add Team: a blank team with the general number the user gives.
void AddTeam(TeamOnShow* window);
