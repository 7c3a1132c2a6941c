/*
 * Builds a heap-allocated message box with an OK button and the program's title, parented to
 * owner.
 */
#include "gui/common/ReportBox.h"

#include "gui/common/AppInfo.h"

QMessageBox* MakeReportBox(QWidget* owner, QMessageBox::Icon icon, const QString& text, const QStringList& details) {
  auto* box = new QMessageBox(icon, AppInfo::kTitle, text, QMessageBox::Ok, owner);
  // An empty list leaves the box without a details area.
  if (!details.isEmpty()) box->setDetailedText(details.join('\n'));
  return box;
}
