#pragma once

#include <QList>
#include <QObject>
#include <QStringList>

class QProcess;
class QWidget;

// The runs of the packer that unpack Amiga files for the editor. Each is
// watched: when pp cannot start or cannot unpack every file, the user is told
// why. The folders unpacked whole in this run are packed again at close, and
// only what pp unpacked there: pp keeps the record of it.
class UnpackRuns : public QObject {
  Q_OBJECT
 public:
  explicit UnpackRuns(QWidget* owner);

  // Starts `pp u` with the arguments in `folder`; `packAtClose` when the
  // folder is to be packed again at close. False when pp could not start.
  bool Start(const QStringList& arguments, const QString& folder, bool packAtClose);

  // Run when the editor closes: unpacks still running are stopped, and
  // waited for, before the folders unpacked in this run are packed again, so
  // that no pack runs while an unpack still changes the folder.
  void CloseDown();

 private:
  void Finished(QProcess* run, const QString& folder);
  void Report(const QString& text, const QStringList& details);

  QWidget* owner_;
  QList<QProcess*> running_;
  QStringList foldersToPack_;
};
