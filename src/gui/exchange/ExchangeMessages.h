#pragma once

#include <QMessageBox>
#include <QString>
#include <QWidget>

#include "gui/common/AppInfo.h"

// The messages of the exchange commands, with the application's title.
inline void ShowInformation(QWidget* owner, const QString& text) {
  QMessageBox::information(owner, AppInfo::kTitle, text);
}

inline void ShowError(QWidget* owner, const QString& text) { QMessageBox::critical(owner, AppInfo::kTitle, text); }
