/*
 * Drives the Find Player window of the main window through its menu item, search box, filter lists
 * and result tree, checking where it opens, what typing lists, how the nationality and position
 * filters narrow the list and what choosing a result shows. Each test starts in init from a fresh
 * temporary program folder. That folder holds the demo data, a rewritten France file with planted
 * players and a short packed file listed under Brazil, and the main window is opened on it.
 * Cleanup closes pending dialogs and drops the window before its folder. The helpers look widgets
 * up by object name on every call, so they always reach the current window's controls.
 */
#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QScreen>
#include <QTreeWidget>
#include <QtTest>
#include <memory>

#include "GuiTestSupport.h"
#include "Screenshot.h"
#include "core/common/FileIO.h"
#include "core/teamdata/PositionFace.h"
#include "demo/DemoData.h"
#include "gui/common/AppInfo.h"
#include "gui/shell/frmMain.h"

using namespace guitest;

class TestFrmFindPlayer : public QObject {
  Q_OBJECT

  std::unique_ptr<QTemporaryDir> program_;
  // Path of the data folder inside the program folder, without a trailing separator; init adds one
  // when handing it to the window.
  QString data_;
  // Reset in cleanup before program_, so the window goes while the folder it read still exists.
  std::unique_ptr<frmMain> window_;

  // Each lookup goes through Find by object name on every call, rather than being cached, so it
  // still works after a test replaces window_.
  QComboBox* List(const QString& name) { return Find<QComboBox>(window_.get(), name); }
  QWidget* FindWindow() { return Find<QWidget>(window_.get(), "frmFindPlayer"); }
  QLineEdit* SearchBox() { return Find<QLineEdit>(window_.get(), "txtFind"); }
  QTreeWidget* Results() { return Find<QTreeWidget>(window_.get(), "lstFound"); }

  // The listed results, each as "player | team | country | nat | pos".
  QStringList ResultLines() {
    // Joins every column of each top-level row, so empty cells leave double spaces; the packed row
    // reads "(packed, not searched) |  | BRAZIL |  | " with empty team, nationality and position.
    QStringList lines;
    for (int i = 0; i < Results()->topLevelItemCount(); ++i) {
      const QTreeWidgetItem* item = Results()->topLevelItem(i);
      QStringList cells;
      for (int c = 0; c < Results()->columnCount(); ++c) cells << item->text(c);
      lines << cells.join(" | ");
    }
    return lines;
  }

  // Checks the caption and the Ctrl+F shortcut before triggering, so every test that opens the
  // window also covers its menu item.
  void OpenFindPlayer() {
    QAction* item = Find<QAction>(window_.get(), "mnuFindPlayer");
    QCOMPARE(item->text(), QString("&Find Player"));
    QCOMPARE(item->shortcut(), QKeySequence("Ctrl+F"));
    item->trigger();
    QVERIFY(FindWindow()->isVisible());
  }

 private slots:
  // The program folder is set and its logos folder made before the window is built, and the packer
  // is installed before the window exists, so the window finds both when it starts.
  void init() {
    program_ = std::make_unique<QTemporaryDir>();
    AppInfo::SetProgramFolder(program_->path());
    QDir(program_->path()).mkdir("logos");
    data_ = program_->path() + "/data";
    QVERIFY(!drib::demo::WriteDemoFolder(data_.toStdString()).has_value());
    // A player to find in France, and one of the same name in a packed file.
    drib::TeamFile france = drib::demo::MakeTeamFile(13, 5, 13 * 7919u);
    france.teams[2].players[9].setPlayerName("ZORAN QUIST");
    france.teams[2].players[9].setNationality(12);
    france.teams[2].players[9].setPositionFace(drib::EncodePositionFace(6, 0));
    // The search test types plain "rene sorb" and expects this name back in UTF-8 form.
    france.teams[2].players[4].setPlayerName("REN\xC9 S\xD8RBY");  // É and Ø in the code page
    france.teams[2].players[4].setNationality(12);
    drib::Bytes image;
    drib::EncodeTeamFile(france, image);
    // Each write must report nothing, or the test stops here before the window reads a half-made
    // folder.
    QVERIFY(!drib::WriteFileAtomically((data_ + "/TEAM.013").toStdString(), image));
    // A few bytes only, so the search can list this file as packed without reading it; it appears
    // as the BRAZIL row.
    QVERIFY(!drib::WriteFileAtomically((data_ + "/TEAM.046").toStdString(), {'R', 'N', 'C', 1, 'Z', 'O', 'R'}));
    InstallStandInPacker(program_->path());
    window_ = std::make_unique<frmMain>();
    window_->show();
    // The trailing "/" is added before ReadDataFolder, which reads the path set here.
    window_->dataFolderPath = data_ + "/";
    window_->ReadDataFolder();
  }

  // Pending dialogs are finished first so none is left open on a window that is about to be
  // destroyed.
  void cleanup() {
    FinishDialogs();
    window_.reset();
    program_.reset();
  }

  // Beside the main window when the screen has room, else centred on it below
  // the menus and the country list; where the user moves it, it stays.
  void opensBesideTheMainWindowAndStaysWhereMoved() {
    OpenFindPlayer();
    const QRect main = window_->frameGeometry();
    const QRect found = FindWindow()->frameGeometry();
    const QRect screen = window_->screen()->availableGeometry();
    const auto globalRect = [](QWidget* widget) { return QRect(widget->mapToGlobal(QPoint(0, 0)), widget->size()); };
    // The side-by-side check only applies when the screen is wide enough for both frames.
    if (screen.width() >= main.width() + found.width())
      QVERIFY2(!found.intersects(main), qPrintable(QString("%1,%2").arg(found.x()).arg(found.y())));
    QVERIFY(!found.intersects(globalRect(window_->menuBar())));
    QVERIFY(!found.intersects(globalRect(Find<QComboBox>(window_.get(), "cmbNTEAMS"))));
    QVERIFY(screen.contains(found.topLeft()));

    // After the move the window is closed and reopened; it must come back at the moved point, not
    // be placed again.
    const QPoint moved = FindWindow()->pos() + QPoint(-7, 11);
    FindWindow()->move(moved);
    FindWindow()->close();
    QVERIFY(!FindWindow()->isVisible());
    OpenFindPlayer();
    QCOMPARE(FindWindow()->pos(), moved);
  }

  void typingFindsAPlayerInAnotherCountryAndChoosingItShowsHisRow() {
    // England is chosen first so that the player found lives in another country and choosing him
    // must switch files.
    PickInList(List("cmbNTEAMS"), List("cmbNTEAMS")->findText("ENGLAND"));
    QCOMPARE(List("cmbTeams")->currentIndex(), 0);
    OpenFindPlayer();
    // Non-modal and the main window stays enabled, so the user can edit while the search stays
    // open.
    QVERIFY(!FindWindow()->isModal());
    QVERIFY(window_->isEnabled());

    SearchBox()->setFocus();
    QTest::keyClicks(SearchBox(), "zoran q");
    QCOMPARE(ResultLines(), (QStringList{"ZORAN QUIST | NETHERBY WANDERE | FRANCE | FRA | M",
                                         "(packed, not searched) |  | BRAZIL |  | "}));
    // The packed row is listed but disabled, so it cannot be chosen.
    QVERIFY(!(Results()->topLevelItem(1)->flags() & Qt::ItemIsEnabled));
    SaveScreenshotIfAsked(FindWindow(), "frmFindPlayer");

    // Return on the first row switches to France, team 2, and puts the focus in player row 9's
    // name box; QTRY waits because focus may arrive later.
    Results()->setFocus();
    Results()->setCurrentItem(Results()->topLevelItem(0));
    QTest::keyClick(Results(), Qt::Key_Return);

    QCOMPARE(List("cmbNTEAMS")->currentText(), QString("FRANCE"));
    QCOMPARE(List("cmbTeams")->currentIndex(), 2);
    QVERIFY(window_->sourcePath().endsWith("/TEAM.013"));
    QCOMPARE(window_->currentTeamIndex(), 2);
    auto* nameBox = Find<QLineEdit>(window_.get(), "txtPlayer_9");
    QCOMPARE(nameBox->text(), QString("ZORAN QUIST"));
    QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(nameBox));
  }

  void filtersNarrowTheSearchAndTeamsAreFoundByName() {
    OpenFindPlayer();
    QTest::keyClicks(SearchBox(), "quist");
    // The packed row matches any search since its file is not searched.
    QCOMPARE(Results()->topLevelItemCount(), 2);  // the player and the packed file
    List("cmbFindNat")->setCurrentIndex(List("cmbFindNat")->findText("ENG"));
    // With ENG chosen the player drops out, but the packed row stays because its nationality is
    // unknown.
    QCOMPARE(ResultLines(), (QStringList{"(packed, not searched) |  | BRAZIL |  | "}));
    List("cmbFindNat")->setCurrentIndex(List("cmbFindNat")->findText("FRA"));
    List("cmbFindPst")->setCurrentIndex(List("cmbFindPst")->findText("M"));
    QCOMPARE(ResultLines().size(), 2);
    // Two lines are listed but the label counts one, so the packed row is not counted as found.
    QVERIFY(Find<QLabel>(window_.get(), "lblFound")->text().startsWith("1 found"));

    List("cmbFindNat")->setCurrentIndex(0);
    List("cmbFindPst")->setCurrentIndex(0);
    SearchBox()->clear();
    QTest::keyClicks(SearchBox(), "oakridge");
    // A team found by its name shows as a "(team)" row with empty nationality and position cells.
    QVERIFY(ResultLines().contains("(team) | OAKRIDGE CITY | FRANCE |  | "));

    // Choosing a team found by its name shows it, with the focus in the team list.
    for (int i = 0; i < Results()->topLevelItemCount(); ++i)
      if (Results()->topLevelItem(i)->text(0) == "(team)") Results()->setCurrentItem(Results()->topLevelItem(i));
    Results()->setFocus();
    QTest::keyClick(Results(), Qt::Key_Return);
    QCOMPARE(List("cmbNTEAMS")->currentText(), QString("FRANCE"));
    QCOMPARE(List("cmbTeams")->currentText(), QString("OAKRIDGE CITY"));
  }

  void plainLettersFindAccentedNames() {
    OpenFindPlayer();
    // Plain letters match É and Ø, and the result shows the name in its accented form.
    QTest::keyClicks(SearchBox(), "rene sorb");
    QCOMPARE(ResultLines().size(), 2);  // the player and the packed file
    QVERIFY2(ResultLines()[0].startsWith(QString::fromUtf8("REN\xC3\x89 S\xC3\x98RBY | NETHERBY WANDERE | FRANCE | FRA | ")),
             qPrintable(ResultLines()[0]));
  }

  void withoutADataFolderItAsksForOne() {
    // A new window with no data folder set and no ReadDataFolder call, so typing lists nothing and
    // the label asks for a folder.
    window_.reset();
    window_ = std::make_unique<frmMain>();
    window_->show();
    OpenFindPlayer();
    QTest::keyClicks(SearchBox(), "a");
    QCOMPARE(Results()->topLevelItemCount(), 0);
    QCOMPARE(Find<QLabel>(window_.get(), "lblFound")->text(),
             QString("Open the data folder to search its team files."));
  }
};

QTEST_MAIN(TestFrmFindPlayer)
#include "tst_frmFindPlayer.moc"
