/*
 * Shows the player clipboard's entries in a non-modal dialog, one row each, and tells the
 * clipboard which entry the next paste uses when a row is chosen. FillList rebuilds the rows from
 * the clipboard and leaves none selected. The dialog filters its parent's events so that it closes
 * when the main window closes.
 */
#include "gui/exchange/frmBuffer.h"

#include <QEvent>
#include <QGuiApplication>
#include <QListWidget>
#include <QScreen>
#include <QVBoxLayout>

#include "gui/common/FontScaling.h"
#include "gui/common/TextConvert.h"
#include "gui/common/WindowIcon.h"

frmBuffer::frmBuffer(drib::PlayerClipboard& clipboard, QWidget* mainWindow)
    : QDialog(mainWindow), clipboard_(clipboard) {
  setObjectName("frmBuffer");
  setWindowTitle("Players In Memory");
  setWindowIcon(MainWindowIcon());
  setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
  setModal(false);
  setFixedSize(460, 300);
  lstBuffer = new QListWidget(this);
  lstBuffer->setObjectName("lstBuffer");
  QFont bold = lstBuffer->font();
  bold.setBold(true);
  lstBuffer->setFont(bold);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(lstBuffer);
  ScaleToUserFont(this);
  // A row of -1 comes when the list empties or loses its current row; it is ignored, so the paste
  // source keeps its last value.
  const auto choose = [this](int row) {
    if (row >= 0) clipboard_.setPasteSource(static_cast<std::size_t>(row));
  };
  connect(lstBuffer, &QListWidget::currentRowChanged, this, choose);
  // Clicking the row that is already current emits no currentRowChanged, so the click is also
  // handled and choosing the same entry again still sets it.
  connect(lstBuffer, &QListWidget::itemClicked, this, [this, choose](QListWidgetItem* item) { choose(lstBuffer->row(item)); });
  if (const QScreen* screen = QGuiApplication::primaryScreen())
    move(screen->availableGeometry().center() - rect().center());
  // Closes with the main window.
  mainWindow->installEventFilter(this);
  FillList();
}

void frmBuffer::FillList() {
  // Blocked so that clearing and refilling the list never reaches choose and never moves the
  // clipboard's paste source.
  const QSignalBlocker blocker(lstBuffer);
  lstBuffer->clear();
  for (const drib::PlayerRecord& player : clipboard_.entries())
    lstBuffer->addItem(FromCodePage(drib::ClipboardRowText(player)));
  lstBuffer->setCurrentRow(-1);
}

bool frmBuffer::eventFilter(QObject* watched, QEvent* event) {
  // Only Close events of the main window count; the base result is returned, so the main window
  // still gets its event.
  if (watched == parent() && event->type() == QEvent::Close) close();
  return QDialog::eventFilter(watched, event);
}
