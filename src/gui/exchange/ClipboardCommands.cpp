/*
 * Copies the right-clicked row's player into a clipboard, pastes the clipboard's paste entry over
 * that row as one named edit, and lists the copied players in a buffer window. The buffer window
 * is built on first need, parented to the main dialog and deleted when it closes. Because the
 * guarded pointer then reads null, the next call builds a fresh one.
 */
#include "gui/exchange/ClipboardCommands.h"

#include "gui/exchange/ExchangeMessages.h"
#include "gui/teamdata/TeamEdits.h"
#include "gui/teamdata/TeamOnShow.h"

// Parented to the main dialog, so the dialog deletes it.
ClipboardCommands::ClipboardCommands(TeamOnShow* window) : QObject(window->dialogParent()), window_(window) {}

frmBuffer* ClipboardCommands::Buffer() {
  if (!buffer_) {
    buffer_ = new frmBuffer(clipboard_, window_->dialogParent());
    // Closing deletes the window; the QPointer then clears itself and Buffer builds a new one.
    buffer_->setAttribute(Qt::WA_DeleteOnClose);
  }
  return buffer_;
}

void ClipboardCommands::RefreshList() {
  if (clipboard_.empty()) return ShowInformation(window_->dialogParent(), "No player has been copied to memory.");
  Buffer()->FillList();
}

void ClipboardCommands::CopyPlayer() {
  const int row = window_->menuRow();
  drib::TeamRecord* team = window_->teamFileLoaded() ? window_->CurrentTeam() : nullptr;
  // With a negative row or no team loaded nothing is copied, but the list or the empty-memory
  // message still appears.
  if (row >= 0 && team) clipboard_.Copy(team->players[static_cast<std::size_t>(row)]);
  RefreshList();
}

void ClipboardCommands::PastePlayer() {
  const int row = window_->menuRow();
  const drib::PlayerRecord* entry = clipboard_.PasteEntry();
  drib::TeamRecord* team = window_->teamFileLoaded() ? window_->CurrentTeam() : nullptr;
  // A negative row, an empty clipboard or no loaded team leaves the grid untouched.
  if (row < 0 || !entry || !team) return;
  // The edit guard stays alive while the row is overwritten and shown, so the change falls under
  // the "Paste Player" step.
  const UserEdit edit(window_->edits(), "Paste Player");
  team->players[static_cast<std::size_t>(row)] = *entry;
  window_->ShowPlayerRow(row, *entry);
}

void ClipboardCommands::ShowPlayersInMemory() {
  // With nothing copied the command does nothing at all, not even a message.
  if (clipboard_.empty()) return;
  frmBuffer* buffer = Buffer();
  buffer->FillList();
  buffer->show();
  buffer->raise();
}
