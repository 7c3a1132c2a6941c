#pragma once

#include <QString>

class QWidget;

// Qt's own file dialogs (objectName "OpenFileDialog" / "SaveFileDialog"),
// owned by the given window: one filter, shown as the description and matching
// exactly the pattern ("TEAM Files(TEAM.*)" with "TEAM.*"), starting in
// `startFolder` when it exists, else in the program folder. Neither asks about
// overwriting nor requires the file to exist. Return the chosen full path with
// native separators, or the empty text when the user cancels.
QString OpenFileDialog(QWidget* owner, const QString& filterDescription, const QString& pattern, const QString& title,
                       const QString& startFolder = QString());
QString SaveFileDialog(QWidget* owner, const QString& filterDescription, const QString& pattern, const QString& title,
                       const QString& startFolder = QString());
