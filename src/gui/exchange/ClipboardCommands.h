#pragma once

#include <QObject>
#include <QPointer>

#include "core/exchange/PlayerClipboard.h"
#include "gui/exchange/frmBuffer.h"

class TeamOnShow;

// Copy Player, Paste Player and Show Players In Memory, on the row whose face
// was last right-clicked.
class ClipboardCommands : public QObject {
  Q_OBJECT
 public:
  explicit ClipboardCommands(TeamOnShow* window);

  void CopyPlayer();
  void PastePlayer();
  void ShowPlayersInMemory();

 private:
  // The list of copied players, or the message that there is none.
  void RefreshList();
  frmBuffer* Buffer();

  TeamOnShow* window_;
  drib::PlayerClipboard clipboard_;
  QPointer<frmBuffer> buffer_;
};
