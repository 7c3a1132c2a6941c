/*
 * Asks whether to apply a spreadsheet import, listing every change in imported.changes as one row
 * under a label with their count. Each row's team and player names come from imported.files, found
 * through the position of the change's file name in targets, so imported.files is indexed like
 * targets. OK accepts and Cancel rejects; nothing is applied here, the caller acts on the dialog's
 * result.
 */
#include "gui/exchange/frmSheetChanges.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <map>

#include "gui/common/AppInfo.h"
#include "gui/common/TextConvert.h"

frmSheetChanges::frmSheetChanges(QWidget* owner, const drib::exchange::SheetImport& imported,
                                 const std::vector<drib::exchange::SheetTarget>& targets)
    : QDialog(owner) {
  setObjectName("frmSheetChanges");
  setWindowTitle(AppInfo::kTitle);
  // Maps each target's file name to its position; if two targets share a name, the later position
  // wins.
  std::map<std::string, std::size_t> targetOf;
  for (std::size_t i = 0; i < targets.size(); ++i) targetOf[targets[i].fileName] = i;

  lblChangeCount = new QLabel(this);
  lblChangeCount->setObjectName("lblChangeCount");
  const auto changes = static_cast<int>(imported.changes.size());
  const auto files = static_cast<int>(imported.changedFiles.size());
  // Counts pick singular or plural, e.g. 1 change in 2 files gives "1 change in 2 team files.
  // Apply them?".
  lblChangeCount->setText(QString("%1 %2 in %3 %4. Apply them?")
                              .arg(changes)
                              .arg(changes == 1 ? "change" : "changes")
                              .arg(files)
                              .arg(files == 1 ? "team file" : "team files"));

  lstChanges = new QTreeWidget(this);
  lstChanges->setObjectName("lstChanges");
  lstChanges->setRootIsDecorated(false);
  lstChanges->setUniformRowHeights(true);
  lstChanges->setHeaderLabels({"File", "Team", "Player", "Field", "Before", "After"});
  QList<QTreeWidgetItem*> items;
  items.reserve(changes);
  for (const drib::exchange::SheetChange& change : imported.changes) {
    const drib::TeamRecord& team = imported.files[targetOf[change.fileName]].teams[change.team];
    QString player;
    // A change without a player index leaves the Player column empty; otherwise it shows the index
    // then the name, e.g. "3 " followed by player 3's name.
    if (change.player)
      player = QString("%1 %2").arg(*change.player).arg(FromCodePage(team.players[*change.player].playerName()));
    items << new QTreeWidgetItem(QStringList{
        QString::fromStdString(change.fileName), QString("%1 %2").arg(change.team).arg(FromCodePage(team.teamName())),
        player, QString::fromStdString(change.field), QString::fromStdString(change.before),
        QString::fromStdString(change.after)});
  }
  // The rows are built first and added in one call rather than one by one.
  lstChanges->addTopLevelItems(items);
  // Every column takes the width of its widest text.
  lstChanges->header()->setSectionResizeMode(QHeaderView::ResizeToContents);

  cmdOK = new QPushButton("OK", this);
  cmdOK->setObjectName("cmdOK");
  cmdOK->setDefault(true);
  cmdCancel = new QPushButton("Cancel", this);
  cmdCancel->setObjectName("cmdCancel");
  connect(cmdOK, &QPushButton::clicked, this, &QDialog::accept);
  connect(cmdCancel, &QPushButton::clicked, this, &QDialog::reject);

  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(cmdOK);
  buttons->addWidget(cmdCancel);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(lblChangeCount);
  layout->addWidget(lstChanges);
  layout->addLayout(buttons);
  resize(760, 420);
}
