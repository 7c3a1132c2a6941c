#pragma once

#include <QMessageBox>
#include <QString>
#include <QStringList>

// A message box for an outcome that may come with a long list (a line for
// each file that failed): a short text, and the list in the box's details
// area, so that the box stays within the screen however long the list is.
// The caller shows it (exec() or open()).
QMessageBox* MakeReportBox(QWidget* owner, QMessageBox::Icon icon, const QString& text, const QStringList& details);
