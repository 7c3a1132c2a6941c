#include "gui/teamdata/TeamEdits.h"

#include <QAction>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QTime>
#include <ctime>

#include "gui/common/TextConvert.h"

TeamEdits::TeamEdits(Window window, QObject* parent)
    : QObject(parent), window_(std::move(window)), journal_(ToPath(window_.journalPath)) {
  connect(window_.mnuUndo, &QAction::triggered, this, &TeamEdits::Undo);
  connect(window_.mnuRedo, &QAction::triggered, this, &TeamEdits::Redo);
  history_.Reset(window_.file);
  Refresh();
}

void TeamEdits::Opened(const QString& fileName) {
  history_.Reset(window_.file);
  KeepJournal();
  fileName_ = fileName;
  savedNote_.clear();
  Refresh();
}

void TeamEdits::Saved() {
  // A save while a user's edit is still open (one that lets window events
  // run) saves what it has changed so far: that part becomes a step of its
  // own. Showing a team lets no window events run, so no save comes then.
  if (depth_ > 0 && !byProgram_)
    history_.Record(window_.file, name_.toStdString(), reinterpret_cast<std::uintptr_t>(typingBox_));
  history_.MarkSaved();
  KeepJournal();
  savedNote_ = QString("Saved %1 at %2").arg(fileName_, QTime::currentTime().toString("HH:mm:ss"));
  Refresh();
}

void TeamEdits::SavedAs(const QString& fileName) {
  fileName_ = fileName;
  Saved();
}

void TeamEdits::Begin(const QString& name, const void* typingBox, bool byProgram) {
  if (depth_++ > 0) return;
  name_ = name;
  typingBox_ = typingBox;
  byProgram_ = byProgram;
}

void TeamEdits::End() {
  if (--depth_ > 0) return;
  if (byProgram_) {
    history_.Absorb(window_.file);
    return;
  }
  if (history_.Record(window_.file, name_.toStdString(), reinterpret_cast<std::uintptr_t>(typingBox_))) {
    KeepJournal();
    savedNote_.clear();
    Refresh();
  }
}

void TeamEdits::Undo() {
  // An edit still running (one that lets window events run) finishes first.
  if (depth_ > 0) return;
  if (const drib::EditStep* step = history_.Undo(window_.file)) {
    const drib::EditStep undone = *step;
    KeepJournal();
    savedNote_.clear();
    // Showing lets window events run, which may close the window.
    const QPointer<TeamEdits> alive(this);
    window_.showRestored(undone);
    if (alive) Refresh();
  }
}

void TeamEdits::Redo() {
  if (depth_ > 0) return;
  if (const drib::EditStep* step = history_.Redo(window_.file)) {
    const drib::EditStep redone = *step;
    KeepJournal();
    savedNote_.clear();
    // Showing lets window events run, which may close the window.
    const QPointer<TeamEdits> alive(this);
    window_.showRestored(redone);
    if (alive) Refresh();
  }
}

void TeamEdits::Replay(const drib::Journal& journal) {
  const std::vector<drib::Bytes> images = drib::ReplayJournal(journal, drib::TeamFileImage(window_.file));
  for (std::size_t i = 0; i < images.size(); ++i) {
    window_.file = drib::DecodeTeamFile(images[i]);
    history_.Record(window_.file, journal.steps[i].name);
  }
  KeepJournal();
  savedNote_.clear();
  Refresh();
}

void TeamEdits::Discarded() { journal_.Remove(); }

// The journal holds the unsaved steps in force, from the file as it was
// opened or saved; with nothing unsaved there is none.
void TeamEdits::KeepJournal() {
  if (window_.journalPath.isEmpty()) return;
  if (!history_.Unsaved()) {
    journal_.Remove();
    journaled_.Forget(history_);
    return;
  }
  const Window::JournalStart start = window_.journalStart();
  bool restarted = false;
  const drib::Bytes records =
      journaled_.RecordsFor(history_, window_.file, start.filePath.toStdString(), start.opened,
                            static_cast<std::int64_t>(std::time(nullptr)), journal_.Started(), restarted);
  // A journal that cannot be written leaves the editing as it is; the file
  // itself is saved as ever.
  if (restarted)
    journal_.Start(records);
  else if (!records.empty())
    journal_.Append(records);
}

void TeamEdits::TakeUndoKeysFrom(QWidget* window) {
  for (QLineEdit* box : window->findChildren<QLineEdit*>()) box->installEventFilter(this);
}

bool TeamEdits::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() != QEvent::ShortcutOverride) return QObject::eventFilter(watched, event);
  const QKeySequence pressed(static_cast<QKeyEvent*>(event)->keyCombination());
  for (const QAction* action : {window_.mnuUndo, window_.mnuRedo})
    if (action->shortcuts().contains(pressed)) {
      // Not overridden: the key goes on to the menu item's shortcut.
      event->ignore();
      return true;
    }
  return false;
}

void TeamEdits::Refresh() {
  const QString undo = QString::fromStdString(history_.UndoName());
  const QString redo = QString::fromStdString(history_.RedoName());
  // The menu items keep their access keys; an '&' in a step's name is shown as one.
  const auto caption = [](const char* command, QString step) {
    return step.isEmpty() ? QString(command) : QString("%1 %2").arg(command, step.replace('&', "&&"));
  };
  window_.mnuUndo->setText(caption("&Undo", undo));
  window_.mnuUndo->setEnabled(!undo.isEmpty());
  window_.mnuRedo->setText(caption("&Redo", redo));
  window_.mnuRedo->setEnabled(!redo.isEmpty());
  QString status = savedNote_;
  if (history_.Unsaved())
    status = QString("Unsaved changes in %1").arg(fileName_);
  else if (fileName_.isEmpty() && window_.nextStep)
    status = window_.nextStep();
  window_.lblStatus->setText(status);
}

UserEdit::UserEdit(TeamEdits* edits, const QString& name, const void* typingBox) : edits_(edits) {
  if (edits_) edits_->Begin(name, typingBox, false);
}

UserEdit::~UserEdit() {
  if (edits_) edits_->End();
}

ProgramFill::ProgramFill(TeamEdits* edits) : edits_(edits) {
  if (edits_) edits_->Begin(QString(), nullptr, true);
}

ProgramFill::~ProgramFill() {
  if (edits_) edits_->End();
}
