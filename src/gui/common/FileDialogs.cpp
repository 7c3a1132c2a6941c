/*
 * Both public functions go through one helper that builds Qt's own widget file dialog with a
 * single name filter, runs it modally and returns the first chosen path with native separators, or
 * an empty text when the dialog is not accepted.
 */
#include "gui/common/FileDialogs.h"

#include <QDir>
#include <QFileDialog>

#include "gui/common/AppInfo.h"

namespace {
QString ChooseFile(QWidget* owner, const QString& filterDescription, const QString& pattern, const QString& title,
                   QFileDialog::AcceptMode mode, const QString& objectName, const QString& startFolder) {
  // An empty start folder, or one that does not exist, falls back to the program folder; a folder
  // that exists is handed to Qt with forward slashes.
  const bool startExists = !startFolder.isEmpty() && QDir(startFolder).exists();
  QFileDialog dialog(owner, title, startExists ? QDir::fromNativeSeparators(startFolder) : AppInfo::ProgramFolder());
  dialog.setObjectName(objectName);
  dialog.setOptions(QFileDialog::DontUseNativeDialog | QFileDialog::DontConfirmOverwrite |
                    QFileDialog::HideNameFilterDetails);
  dialog.setAcceptMode(mode);
  // AnyFile mode lets the open dialog accept a name that does not exist yet, as the save dialog
  // does.
  dialog.setFileMode(QFileDialog::AnyFile);
  // Qt takes the patterns from the last parentheses and, with the details
  // hidden, shows what precedes them: the description as it is, even when it
  // already names the pattern.
  dialog.setNameFilter(filterDescription + " (" + pattern + ")");
  // Cancel, Escape and the close box all end with a result other than Accepted; value(0) gives an
  // empty text should no file be selected.
  if (dialog.exec() != QDialog::Accepted) return QString();
  return QDir::toNativeSeparators(dialog.selectedFiles().value(0));
}
}  // namespace

QString OpenFileDialog(QWidget* owner, const QString& filterDescription, const QString& pattern, const QString& title,
                       const QString& startFolder) {
  return ChooseFile(owner, filterDescription, pattern, title, QFileDialog::AcceptOpen, "OpenFileDialog", startFolder);
}

QString SaveFileDialog(QWidget* owner, const QString& filterDescription, const QString& pattern, const QString& title,
                       const QString& startFolder) {
  return ChooseFile(owner, filterDescription, pattern, title, QFileDialog::AcceptSave, "SaveFileDialog", startFolder);
}
