#pragma once

#include <QString>
#include <filesystem>
#include <string>

// Text fields are code-page bytes in the team data; the windows show Unicode.
// The code page is one for the whole program (the settings choose it at start).
void SetTextCodePage(int codePage);
int TextCodePage();
QString FromCodePage(const std::string& raw);
std::string ToCodePage(const QString& text);

// Paths between Qt and the standard library, on every platform.
std::filesystem::path ToPath(const QString& path);
QString FromPath(const std::filesystem::path& path);
