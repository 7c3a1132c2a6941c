#include "shell/frmDir.h"

#include <QComboBox>
#include <QDir>
#include <QFileSystemModel>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QStorageInfo>
#include <QTreeView>
#include <QVBoxLayout>

#include "shell/AppInfo.h"
#include "shell/DriveList.h"
#include "shell/WindowIcon.h"

namespace {
constexpr QSize kDialogSize(330, 400);

QString StartFolder(const QString& dataFolderPath) {
  if (dataFolderPath.isEmpty()) return QDir::currentPath();
  const QString folder = QDir::cleanPath(QDir::fromNativeSeparators(dataFolderPath));
  return QDir(folder).exists() ? folder : AppInfo::ProgramFolder();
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

  // Hidden folders are listed too: a game installed under an emulator's or
  // compatibility layer's prefix often sits below one.
  folders_->setFilter(QDir::Dirs | QDir::Drives | QDir::Hidden | QDir::NoDotAndDotDot);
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

  const QString start = StartFolder(dataFolderPath);
  selectDriveOf(start);
  showFolder(start);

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

void frmDir::selectDriveOf(const QString& folder) {
  const int drive = Drive1->findData(QStorageInfo(folder).rootPath());
  if (drive >= 0) Drive1->setCurrentIndex(drive);
}

void frmDir::confirm() {
  chosenDataFolderPath_ = QDir::toNativeSeparators(shownFolder()) + AppInfo::PathSeparator();
  accept();
}

QString ChooseDataFolder(QWidget* owner, const QString& dataFolderPath) {
  frmDir dialog(dataFolderPath, owner);
  return dialog.exec() == QDialog::Accepted ? dialog.chosenDataFolderPath() : dataFolderPath;
}
