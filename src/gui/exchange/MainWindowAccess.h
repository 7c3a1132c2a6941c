#pragma once

#include <QMessageBox>
#include <QString>
#include <QWidget>

#include "shell/AppInfo.h"

// The exchange commands read and set the main window's controls by their
// names, as a user sees them, and so stay apart from how the window is built.
template <class Control>
Control* NamedControl(QWidget* window, const QString& name) {
  return window->findChild<Control*>(name);
}

inline QString RowControlName(const char* name, int row) { return QString("%1_%2").arg(name).arg(row); }

inline void ShowInformation(QWidget* owner, const QString& text) {
  QMessageBox::information(owner, AppInfo::kTitle, text);
}

inline void ShowError(QWidget* owner, const QString& text) { QMessageBox::critical(owner, AppInfo::kTitle, text); }
