#pragma once

#include <QString>

// What every window needs to know about the program itself.
namespace AppInfo {

// The caption of the main window and of every message box.
inline constexpr const char* kTitle = "Dribbledesk";

// The name of the desktop entry that launches the editor (without ".desktop"):
// docks and task switchers tie the windows to it.
inline constexpr const char* kDesktopId = "org.dribbledesk.Dribbledesk";

// major.minor.revision, from the build.
QString Version();

// Where config.ini, kitsO.bmp, logos/ and players/ live: the folder of the
// executable, or for an installed editor a folder of the user's own
// (~/.local/share/Dribbledesk on Linux, %APPDATA%\Dribbledesk on Windows).
// Tests point it at a folder of their own.
QString ProgramFolder();
void SetProgramFolder(const QString& folder);

// Where the packer pp lives: the folder of the executable (the test folder
// when tests set one).
QString ToolFolder();

// Where extraction and the HTML roster write: the program folder, or for an
// installed editor ~/Documents/Dribbledesk (not made here).
QString OutputFolder();

// The demo data folder of invented clubs that comes with the editor: beside
// the executable in the build tree, under share/dribbledesk/ of the prefix
// when installed (read-only there). Empty when there is none.
QString DemoDataFolder();

// Where the editor keeps the user's own copy of the demo data, to edit and
// save: Dribbledesk/Demo data in the user's documents.
QString DemoCopyFolder();

// Creates the user's program folder of an installed editor on its first start,
// with a copy of the kit sheet; the reason when that failed, else empty.
QString PrepareProgramFolder();

// The native separator that ends a chosen folder path.
QString PathSeparator();

}  // namespace AppInfo
