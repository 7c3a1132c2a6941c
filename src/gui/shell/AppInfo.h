#pragma once

#include <QString>

// What every window needs to know about the program itself.
namespace AppInfo {

// The caption of the main window and of every message box.
inline constexpr const char* kTitle = "Dribbledesk";

// major.minor.revision, from the build.
QString Version();

// The folder of the executable, where config.ini, kitsO.bmp, pp, logos/ and
// players/ live. Tests point it at a folder of their own.
QString ProgramFolder();
void SetProgramFolder(const QString& folder);

// The native separator that ends a chosen folder path.
QString PathSeparator();

}  // namespace AppInfo
