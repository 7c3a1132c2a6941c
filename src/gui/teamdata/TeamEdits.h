#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <functional>

#include "core/teamdata/EditHistory.h"
#include "core/teamdata/EditJournal.h"

class QAction;
class QLabel;
class QWidget;

// The edit history of the open team file: every change a user makes to it
// passes here as a step (see UserEdit), Edit > Undo and Redo take steps back
// and forth, and the status bar tells whether the file holds unsaved edits.
class TeamEdits : public QObject {
  Q_OBJECT
 public:
  struct Window {
    drib::TeamFile& file;
    // Shows the file again after an undo or a redo, with the step's team on show.
    std::function<void(const drib::EditStep& step)> showRestored;
    QAction* mnuUndo;
    QAction* mnuRedo;
    QLabel* lblStatus;
    // What the status bar says while no file is open: the user's next step.
    std::function<QString()> nextStep;
    // The crash recovery journal of the unsaved steps, and what it starts
    // from: the open file's path and its bytes on disk when opened or saved.
    QString journalPath;
    struct JournalStart {
      QString filePath;
      drib::Bytes opened;
    };
    std::function<JournalStart()> journalStart;
  };
  TeamEdits(Window window, QObject* parent);

  // A file has been opened (`fileName` empty: the file was emptied): no steps, nothing unsaved.
  void Opened(const QString& fileName);
  void Saved();
  // Saved under another name, which the open file now has; the steps stay.
  void SavedAs(const QString& fileName);
  // Says again what the status bar says (the next step may have changed).
  void RefreshStatus() { Refresh(); }
  bool Unsaved() const { return history_.Unsaved(); }
  const QString& fileName() const { return fileName_; }

  void Undo();
  void Redo();
  // Makes the steps of a recovered journal again, as the user's steps: the
  // file is set to each image in turn.
  void Replay(const drib::Journal& journal);
  // The window closes with its unsaved edits given up (Discard): the journal goes.
  void Discarded();

  std::size_t MemoryUse() const { return history_.MemoryUse(); }

  // The text boxes of `window` leave Undo's and Redo's keys to the menu: a
  // box's own undo would take back its keystrokes behind the history's back.
  void TakeUndoKeysFrom(QWidget* window);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  friend class UserEdit;
  friend class ProgramFill;
  void Begin(const QString& name, const void* typingBox, bool byProgram);
  void End();
  void Refresh();
  // Brings the journal to the steps in force (see KeepJournal in the .cpp).
  void KeepJournal();

  Window window_;
  drib::JournalFile journal_;
  drib::JournalKeeper journaled_;
  drib::EditHistory history_;
  QString fileName_;
  QString savedNote_;  // what the status bar says after a save, until the next change
  int depth_ = 0;      // edits open, one inside another
  QString name_;
  const void* typingBox_ = nullptr;
  bool byProgram_ = false;
};

// One change of the open team file by the user, from its start to its end:
// what the file holds at the end, compared with what it held before, is one
// step named `name`. Keystrokes in one box (`typingBox`) merge into one step.
// Edits opened inside another belong to the outer one.
class UserEdit {
 public:
  UserEdit(TeamEdits* edits, const QString& name, const void* typingBox = nullptr);
  ~UserEdit();
  UserEdit(const UserEdit&) = delete;
  UserEdit& operator=(const UserEdit&) = delete;

 private:
  QPointer<TeamEdits> edits_;
};

// What the program writes into the file by itself while it shows a team:
// not a step, and no unsaved edit.
class ProgramFill {
 public:
  explicit ProgramFill(TeamEdits* edits);
  ~ProgramFill();
  ProgramFill(const ProgramFill&) = delete;
  ProgramFill& operator=(const ProgramFill&) = delete;

 private:
  QPointer<TeamEdits> edits_;
};
