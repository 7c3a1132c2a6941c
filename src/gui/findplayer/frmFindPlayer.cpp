/*
 * Searches the team files of the data folder as the user types and lists what it finds. ReadFolder
 * replaces the folder's files and read errors, rebuilds the name index through search_ and runs
 * Search. Search rebuilds the whole list on every change of the name text or either filter. Each
 * result row carries its file name, team index and player index in column 0's data, which Choose
 * sends out with resultChosen. Packed files appear as disabled rows, and files that could not be
 * read are named in the status line.
 */
#include "gui/findplayer/frmFindPlayer.h"

#include <QComboBox>
#include <QDir>
#include <QGridLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QTreeWidget>

#include "core/teamdata/PositionFace.h"
#include "core/teamdata/ReferenceTables.h"
#include "core/text/CodePage.h"
#include "gui/common/AppInfo.h"
#include "gui/common/FontScaling.h"
#include "gui/common/TextConvert.h"

namespace {

// Results beyond this many are counted but not listed: a list of thousands
// helps nobody, and filling it would slow typing down.
constexpr int kMostListed = 500;

// Column order follows the header labels set on lstFound.
enum Column { kPlayerColumn, kTeamColumn, kCountryColumn, kNatColumn, kPosColumn };
// Roles start at Qt::UserRole so they do not clash with Qt's own item roles.
enum Role { kFileRole = Qt::UserRole, kTeamRole, kPlayerRole };

// The length is passed because a string_view need not end in a null character.
QString Label(std::string_view label) { return QString::fromLatin1(label.data(), static_cast<int>(label.size())); }

QString CountryText(const drib::folder::FolderFile& file) {
  // A file without a country is shown by its file name.
  return QString::fromStdString(file.country.empty() ? file.fileName : file.country);
}

}  // namespace

frmFindPlayer::frmFindPlayer(QWidget* mainWindow)
    : QWidget(mainWindow, Qt::Window), search_(TextCodePage()) {
  setObjectName("frmFindPlayer");
  setWindowTitle("Find Player");
  // Closing only hides the window, so it keeps its folder, index and results to be shown again.
  setAttribute(Qt::WA_DeleteOnClose, false);

  txtFind = new QLineEdit(this);
  txtFind->setObjectName("txtFind");
  txtFind->setClearButtonEnabled(true);
  cmbFindNat = new QComboBox(this);
  cmbFindNat->setObjectName("cmbFindNat");
  cmbFindNat->addItem("(any)");
  // Index 0 is "(any)", so index i of either box stands for value i - 1 in the query.
  for (std::string_view code : drib::kNationalityCodes) cmbFindNat->addItem(Label(code));
  cmbFindPst = new QComboBox(this);
  cmbFindPst->setObjectName("cmbFindPst");
  cmbFindPst->addItem("(any)");
  for (std::string_view label : drib::kPositionLabels) cmbFindPst->addItem(Label(label));

  lstFound = new QTreeWidget(this);
  lstFound->setObjectName("lstFound");
  lstFound->setHeaderLabels({"Player", "Team", "Country", "Nat.", "Pos."});
  lstFound->setRootIsDecorated(false);
  lstFound->setUniformRowHeights(true);
  lstFound->header()->setStretchLastSection(false);
  lstFound->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
  lblFound = new QLabel(this);
  lblFound->setObjectName("lblFound");
  lblFound->setWordWrap(true);

  auto* layout = new QGridLayout(this);
  layout->addWidget(new QLabel("Name:", this), 0, 0);
  layout->addWidget(txtFind, 0, 1, 1, 5);
  layout->addWidget(new QLabel("Nationality:", this), 1, 0);
  layout->addWidget(cmbFindNat, 1, 1);
  layout->addWidget(new QLabel("Position:", this), 1, 2);
  layout->addWidget(cmbFindPst, 1, 3);
  layout->setColumnStretch(5, 1);
  layout->addWidget(lstFound, 2, 0, 1, 6);
  layout->addWidget(lblFound, 3, 0, 1, 6);
  resize(ScaledToUserFont(QSize(620, 420)));

  txtFind->installEventFilter(this);
  connect(txtFind, &QLineEdit::textChanged, this, &frmFindPlayer::Search);
  connect(cmbFindNat, &QComboBox::currentIndexChanged, this, &frmFindPlayer::Search);
  connect(cmbFindPst, &QComboBox::currentIndexChanged, this, &frmFindPlayer::Search);
  connect(lstFound, &QTreeWidget::itemActivated, this, &frmFindPlayer::Choose);
}

bool frmFindPlayer::eventFilter(QObject* watched, QEvent* event) {
  if (watched != txtFind || event->type() != QEvent::KeyPress) return QWidget::eventFilter(watched, event);
  const int key = static_cast<QKeyEvent*>(event)->key();
  // Null when nothing is listed; Down and Enter then reach the box as usual.
  QTreeWidgetItem* first = lstFound->topLevelItem(0);
  if (key == Qt::Key_Down && first) {
    lstFound->setFocus(Qt::TabFocusReason);
    // An item already current is kept, so coming back to the list keeps the place.
    if (!lstFound->currentItem()) lstFound->setCurrentItem(first);
    return true;
  }
  // The first row may be a packed-file row; Choose ignores it, but the key is still taken.
  if ((key == Qt::Key_Return || key == Qt::Key_Enter) && first) {
    Choose(first);
    return true;
  }
  return QWidget::eventFilter(watched, event);
}

void frmFindPlayer::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Escape) return static_cast<void>(close());
  QWidget::keyPressEvent(event);
}

void frmFindPlayer::ReadFolder(const QString& folderPath) {
  folderPath_ = folderPath;
  files_.clear();
  unreadable_.clear();
  // With no folder, files and errors stay empty, the index is built from no files and Search shows
  // its prompt.
  if (!folderPath.isEmpty()) {
    const drib::Expected<drib::folder::FolderScan> scan = drib::folder::ScanTeamFolder(ToPath(folderPath));
    if (scan) {
      files_ = scan.value().files;
      // Each error starts with a newline, so the names stack below the heading Search puts before
      // them.
      for (const drib::IoError& error : scan.value().errors)
        unreadable_ += QString("\n%1: %2").arg(QDir::toNativeSeparators(QString::fromStdString(error.path)),
                                               QString::fromStdString(error.reason));
    } else {
      // The folder could not be scanned at all, so the folder itself is named.
      unreadable_ = QString("\n%1: %2").arg(QDir::toNativeSeparators(folderPath),
                                            QString::fromStdString(scan.error().reason));
    }
  }
  index_ = search_.Index(files_);
  Search();
}

void frmFindPlayer::Search() {
  lstFound->clear();
  if (folderPath_.isEmpty()) {
    lblFound->setText("Open the data folder to search its team files.");
    return;
  }
  drib::folder::SearchQuery query{txtFind->text().toStdString(), {}, {}};
  if (cmbFindNat->currentIndex() > 0) query.nationality = cmbFindNat->currentIndex() - 1;
  if (cmbFindPst->currentIndex() > 0) query.position = cmbFindPst->currentIndex() - 1;
  // With no text and no filter nothing is searched, and the list holds only packed-file rows.
  const bool asked = !query.text.empty() || query.filtered();
  std::vector<drib::folder::SearchHit> hits;
  if (asked) hits = search_.Find(index_, query);

  QList<QTreeWidgetItem*> items;
  for (const drib::folder::SearchHit& hit : hits) {
    // Rows stop at kMostListed, but hits keeps every result for the count: 730 hits list 500 and
    // read "730 found; the first 500 are listed."
    if (items.size() == kMostListed) break;
    const drib::folder::FolderFile& file = files_[hit.file];
    const drib::TeamRecord& team = file.teams.teams[hit.team];
    auto* item = new QTreeWidgetItem();
    item->setText(kTeamColumn, FromCodePage(team.teamName()));
    item->setText(kCountryColumn, CountryText(file));
    // No player means the team was found by its name; its row gets "(team)" and player -1.
    if (hit.player) {
      const drib::PlayerRecord& player = team.players[*hit.player];
      item->setText(kPlayerColumn, FromCodePage(player.playerName()));
      item->setText(kNatColumn, Label(drib::NationalityLabel(player.nationality()).value_or("")));
      item->setText(kPosColumn,
                    Label(drib::kPositionLabels[static_cast<std::size_t>(
                        drib::DecodePositionFace(player.positionFace()).position)]));
    } else {
      item->setText(kPlayerColumn, "(team)");
    }
    item->setData(0, kFileRole, QString::fromStdString(file.fileName));
    item->setData(0, kTeamRole, static_cast<int>(hit.team));
    item->setData(0, kPlayerRole, hit.player ? static_cast<int>(*hit.player) : -1);
    items << item;
  }
  // Packed files follow the hits on every search, whatever was asked.
  for (const drib::folder::FolderFile& file : files_) {
    if (!file.packed) continue;
    auto* item = new QTreeWidgetItem({"(packed, not searched)", "", CountryText(file)});
    // No flags make the row disabled, which Choose checks.
    item->setFlags(Qt::NoItemFlags);
    items << item;
  }
  lstFound->addTopLevelItems(items);

  QString status = !asked ? "Type a part of a name, or choose a nationality or position."
                   : hits.size() > static_cast<std::size_t>(kMostListed)
                       ? QString("%1 found; the first %2 are listed.").arg(hits.size()).arg(kMostListed)
                       : QString("%1 found.").arg(hits.size());
  if (!unreadable_.isEmpty()) status += "\nNot searched, as it could not be read:" + unreadable_;
  lblFound->setText(status);
}

void frmFindPlayer::Choose(QTreeWidgetItem* item) {
  // Disabled rows, such as packed-file rows, send nothing.
  if (!item || !(item->flags() & Qt::ItemIsEnabled)) return;
  emit resultChosen(item->data(0, kFileRole).toString(), item->data(0, kTeamRole).toInt(),
                    item->data(0, kPlayerRole).toInt());
}
