#pragma once

#include <QList>
#include <QLockFile>
#include <QObject>
#include <QStringList>
#include <memory>

class QProcess;
class QWidget;

// The runs of the packer that unpack Amiga files for the editor. Each is
// watched: when pp cannot start or cannot unpack every file, the user is told
// why. The folders unpacked whole are packed again at close, and only what
// pp unpacked there: pp keeps the record of it. From the moment such an
// unpack starts until its folder is packed again, the folder is listed in
// the program folder, so that a run that never reaches its close (killed,
// logged out of) leaves it for the next start to offer.
class UnpackRuns : public QObject {
  Q_OBJECT
 public:
  explicit UnpackRuns(QWidget* owner);
  ~UnpackRuns() override;

  // Starts `pp u` with the arguments in `folder`; `packAtClose` when the
  // folder is to be packed again at close. False when pp could not start.
  bool Start(const QStringList& arguments, const QString& folder, bool packAtClose);

  // Run once at start: for each folder an earlier run unpacked and left
  // with unpacked files, asks whether to pack them now or keep them
  // unpacked, to be packed at close. Nothing is asked while another editor
  // works with the same program folder: the folders may be its own.
  void OfferLeftOvers();

  // Whether the close-down tells the user which files stay unpacked.
  enum class Report { FilesLeftUnpacked, Never };

  // Run when the editor closes: unpacks still running are stopped, and
  // waited for, before the folders to pack are packed again, so that no pack
  // runs while an unpack still changes the folder. Each pack is waited for;
  // when it cannot run or leaves files unpacked, the folder stays listed for
  // the next start and, unless told never to, the user is told which files.
  void CloseDown(Report report);

 private:
  void Finished(QProcess* run, const QString& folder);
  void ReportError(const QString& text, const QStringList& details);
  // Packs the folder's recorded files; true when none is left unpacked.
  bool Pack(const QString& folder, Report report);
  void ListToPack(const QString& folder, bool listed);

  QWidget* owner_;
  QList<QProcess*> running_;
  QStringList foldersToPack_;
  std::unique_ptr<QLockFile> runLock_;  // held while this editor may own listed folders
};
