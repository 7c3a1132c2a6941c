#include "gui/shell/frmDir.h"

#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QTreeView>
#include <QVBoxLayout>

#include "core/shell/DataFolder.h"
#include "gui/common/AppInfo.h"
#include "gui/common/FontScaling.h"
#include "gui/common/TextConvert.h"
#include "gui/common/WindowIcon.h"
#include "gui/shell/DriveList.h"

namespace {
constexpr QSize kDialogSize(330, 400);

bool HoldsTeamFiles(const QString& folder) {
  return drib::ClassifyDataFolder(drib::ListRegularFiles(ToPath(folder))).hasTeamFiles;
}

// The data folder while it holds team files. Until one that does has been
// chosen, the demo data, where a newcomer finds something to open; without
// it, the data folder while it exists, else the home folder, since neither
// the shell's working folder nor the installed program's folder is one the
// user knows.
QString StartFolder(const QString& dataFolderPath) {
  const QString folder =
      dataFolderPath.isEmpty() ? QString() : QDir::cleanPath(QDir::fromNativeSeparators(dataFolderPath));
  const bool exists = !folder.isEmpty() && QDir(folder).exists();
  if (exists && HoldsTeamFiles(folder)) return folder;
  if (const QString demo = AppInfo::DemoDataFolder(); !demo.isEmpty()) return demo;
  return exists ? folder : QDir::homePath();
}

// Whether the folder or one above it is hidden.
bool LiesInHiddenFolder(const QString& folder) {
  for (QDir dir(folder); !dir.isRoot(); dir.cdUp()) {
    if (QFileInfo(dir.absolutePath()).isHidden()) return true;
  }
  return false;
}

constexpr qint64 kFollowWhileOpeningMs = 2000;

bool IsSameOrInside(const QString& folder, const QString& parent) {
  return folder == parent || folder.startsWith(parent.endsWith('/') ? parent : parent + '/');
}
}  // namespace

frmDir::frmDir(const QString& dataFolderPath, QWidget* owner)
    : QDialog(owner),
      folders_(new QFileSystemModel(this)),
      Drive1(new QComboBox(this)),
      Dir1(new QTreeView(this)),
      cmdOK(new QPushButton("OK", this)) {
  setObjectName("frmDir");
  setWindowTitle("Choose DATA Folder");
  setWindowIcon(MainWindowIcon());
  setFixedSize(kDialogSize);

  Drive1->setObjectName("Drive1");
  for (const QString& root : DriveRoots()) Drive1->addItem(QDir::toNativeSeparators(root), root);
  // A newcomer without the game's files can try the editor on the demo clubs,
  // at any time. Its name is short, to show whole in the list; its folder is
  // in the tip.
  if (const QString demo = AppInfo::DemoDataFolder(); !demo.isEmpty()) {
    Drive1->addItem("Demo data", demo);
    Drive1->setItemData(Drive1->count() - 1, QDir::toNativeSeparators(demo), Qt::ToolTipRole);
  }

  const QString start = StartFolder(dataFolderPath);
  // Hidden folders stay out of the way, unless the data folder already lies
  // in one (a game installed under an emulator's prefix often does).
  QDir::Filters filter = QDir::Dirs | QDir::Drives | QDir::NoDotAndDotDot;
  if (LiesInHiddenFolder(start)) filter |= QDir::Hidden;
  folders_->setFilter(filter);
  folders_->setRootPath(QString());
  Dir1->setObjectName("Dir1");
  Dir1->setModel(folders_);
  Dir1->setHeaderHidden(true);
  for (int column = 1; column < folders_->columnCount(); ++column) Dir1->hideColumn(column);
  // Long names scroll sideways instead of being cut short.
  Dir1->header()->setStretchLastSection(false);
  Dir1->header()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
  Dir1->sortByColumn(0, Qt::AscendingOrder);
  Dir1->setSortingEnabled(true);
  Dir1->setSelectionMode(QAbstractItemView::SingleSelection);

  cmdOK->setObjectName("cmdOK");
  cmdOK->setDefault(true);

  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(cmdOK);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(Drive1);
  layout->addWidget(Dir1);
  layout->addLayout(buttons);
  ScaleToUserFont(this);

  selectDriveOf(start);
  showFolder(start);
  // The arrow keys and Enter work on the folders: in the drive list they would
  // silently jump to another drive.
  setTabOrder(Dir1, cmdOK);
  setTabOrder(cmdOK, Drive1);
  Dir1->setFocus();

  connect(Drive1, &QComboBox::activated, this, [this](int index) { showFolder(Drive1->itemData(index).toString()); });
  // Folders load and sort in the background; keep the shown one in view as the
  // folders around it fill in, but not when the user opens other branches.
  connect(folders_, &QFileSystemModel::directoryLoaded, this, [this](const QString& loaded) {
    if (IsSameOrInside(shownFolder(), loaded)) Dir1->scrollTo(Dir1->currentIndex());
  });
  // Sorting happens after loading and moves the rows; while the dialog opens,
  // follow the shown folder through it too.
  opened_.start();
  connect(folders_, &QAbstractItemModel::layoutChanged, this, [this] {
    if (opened_.elapsed() < kFollowWhileOpeningMs) Dir1->scrollTo(Dir1->currentIndex());
  });
  connect(cmdOK, &QPushButton::clicked, this, &frmDir::confirm);
}

QString frmDir::shownFolder() const { return folders_->filePath(Dir1->currentIndex()); }

void frmDir::showFolder(const QString& folder) {
  const QModelIndex index = folders_->index(folder);
  Dir1->setCurrentIndex(index);
  for (QModelIndex parent = index.parent(); parent.isValid(); parent = parent.parent()) Dir1->expand(parent);
  Dir1->expand(index);
  Dir1->scrollTo(index);
}

// The drive the folder lies on: the longest entry of the list that holds it,
// so that a folder in the home folder shows the home folder.
void frmDir::selectDriveOf(const QString& folder) {
  int best = -1;
  qsizetype bestLength = -1;
  for (int drive = 0; drive < Drive1->count(); ++drive) {
    const QString root = Drive1->itemData(drive).toString();
    if (IsSameOrInside(folder, root) && root.size() > bestLength) {
      best = drive;
      bestLength = root.size();
    }
  }
  if (best >= 0) Drive1->setCurrentIndex(best);
}

void frmDir::confirm() {
  chosenDataFolderPath_ = QDir::toNativeSeparators(shownFolder()) + AppInfo::PathSeparator();
  accept();
}

std::optional<QString> ChooseDataFolder(QWidget* owner, const QString& dataFolderPath) {
  frmDir dialog(dataFolderPath, owner);
  if (dialog.exec() != QDialog::Accepted) return std::nullopt;
  return dialog.chosenDataFolderPath();
}
