// The main window and its tool windows from the keyboard alone: faces, the
// kit palette and the player menu, access keys and the Tab order, Find
// Player and the Team Index.
#include <QCheckBox>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QTreeWidget>
#include <QtTest>

#include "MainWindowFixture.h"
#include "Screenshot.h"
#include "core/teamdata/PositionFace.h"

using namespace guitest;

class TestKeyboardAccess : public QObject, MainWindowFixture {
  Q_OBJECT

  QWidget* Focused() { return QApplication::focusWidget(); }
  QString FocusedName() { return Focused() ? Focused()->objectName() : QString(); }
  void Press(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QTest::keyClick(Focused(), Qt::Key(key), modifiers);
  }
  QLabel* Face(int r) { return Find<QLabel>(Window(), QString("picFace_%1").arg(r)); }
  const drib::PlayerRecord& Player(int r) { return CurrentTeam().players[static_cast<std::size_t>(r)]; }

 private slots:
  void initTestCase() { QApplication::setQuitOnLastWindowClosed(false); }
  void init() {
    SetUp();
    Window()->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(Window()));
    OpenDemoFolder();
    ChooseCountry("ENGLAND");
  }
  void cleanup() { TearDown(); }

  // Tab: the lists and the team's fields, the kits, then the grid; the boxes
  // that only show a value are passed by.
  void tabRunsThroughTheTeamFieldsTheKitsThenTheGrid() {
    Find<QPushButton>(Window(), "cmdDir")->setFocus(Qt::TabFocusReason);
    QStringList order{FocusedName()};
    while (order.size() < 20) {
      Press(Qt::Key_Tab);
      order << FocusedName();
    }
    QCOMPARE(order, QStringList({"cmdDir", "cmbNTEAMS", "cmbTeams", "cmdSave", "cmbDiv", "txtTeam", "txtCoach",
                                 "cmdLoadIndex", "chkMid", "cmdCH", "cmbKH", "cmdKH", "cmdCA", "cmbKA", "cmdKA",
                                 "picFace_0", "txtNum_0", "txtPlayer_0", "cmbPst_0", "cmbNat_0"}));
  }

  // Each label gives its box an access key; TACTICS has one too.
  void labelsGiveTheirBoxesAccessKeys() {
    const struct {
      Qt::Key key;
      const char* box;
    } keys[] = {{Qt::Key_C, "txtCoach"}, {Qt::Key_T, "txtTeam"}, {Qt::Key_O, "cmbNTEAMS"}, {Qt::Key_M, "cmbTeams"},
                {Qt::Key_D, "cmbDiv"}};
    Find<QPushButton>(Window(), "cmdDir")->setFocus();
    for (const auto& k : keys) {
      Press(k.key, Qt::AltModifier);
      QCOMPARE(FocusedName(), QString(k.box));
    }
    QCOMPARE(Find<QPushButton>(Window(), "cmdLoadIndex")->text(), QString("TACTIC&S"));
  }

  // A face takes the focus: Space steps it, Up and Down move between the rows.
  void facesAnswerSpaceAndTheArrowKeys() {
    Face(3)->setFocus(Qt::TabFocusReason);
    const auto faceOf = [this](int r) { return drib::DecodePositionFace(Player(r).positionFace()).face; };
    const auto before = faceOf(3);
    Press(Qt::Key_Space);
    QVERIFY(faceOf(3) != before);
    QCOMPARE(Action("mnuUndo")->text(), QString("&Undo Face"));
    Press(Qt::Key_Down);
    QCOMPARE(Focused(), static_cast<QWidget*>(Face(4)));
    Press(Qt::Key_Up);
    Press(Qt::Key_Up);
    QCOMPARE(Focused(), static_cast<QWidget*>(Face(2)));
  }

  // The Menu key and Shift+F10 open the player menu of the face's row.
  void theMenuKeyOpensThePlayerMenuOfTheRow_data() {
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::newRow("Menu") << int(Qt::Key_Menu) << int(Qt::NoModifier);
    QTest::newRow("Shift+F10") << int(Qt::Key_F10) << int(Qt::ShiftModifier);
  }
  void theMenuKeyOpensThePlayerMenuOfTheRow() {
    QFETCH(int, key);
    QFETCH(int, modifiers);
    Face(5)->setFocus(Qt::TabFocusReason);
    Press(key, Qt::KeyboardModifiers(modifiers));
    auto* menu = Find<QMenu>(Window(), "mnuPlayers");
    QTRY_VERIFY(menu->isVisible());
    QVERIFY(menu->actions().first()->text().startsWith("Row 6: "));
    QCOMPARE(Window()->menuRow(), 5);
    QTest::keyClick(menu, Qt::Key_Escape);
    QTRY_VERIFY(!menu->isVisible());
  }

  // Copy Player and Paste Player from the menu bar act on the row the focus is in.
  void thePlayersMenuActsOnTheFocusedRow() {
    const drib::PlayerRecord copied = Player(5);
    Box("txtPlayer_5")->setFocus(Qt::TabFocusReason);
    QList<MessageSeen> seen;
    Action("mnuCopyPLR")->trigger();
    Box("txtV_7")->setFocus(Qt::TabFocusReason);
    Action("mnuPastePLR")->trigger();
    QCOMPARE(Player(7).bytes, copied.bytes);
    QCOMPARE(Box("txtPlayer_7")->text(), Box("txtPlayer_5")->text());
    QCOMPARE(Action("mnuUndo")->text(), QString("&Undo Paste Player"));
  }

  // Pick Color opens the palette with the focus on its first colour; the
  // arrows move, Space picks, Escape closes it and goes back to the button.
  void thePaletteIsPickedFromByKeyboard() {
    PickInList(List("cmbKH"), 0);  // the shirt's first colour
    auto* pick = Find<QPushButton>(Window(), "cmdKH");
    pick->setFocus(Qt::TabFocusReason);
    Press(Qt::Key_Space);
    auto* palette = Find<QFrame>(Window(), "frmColors");
    QVERIFY(palette->isVisible());
    QCOMPARE(FocusedName(), QString("picH_0"));
    Press(Qt::Key_Right);
    Press(Qt::Key_Right);
    Press(Qt::Key_Down);
    QCOMPARE(FocusedName(), QString("picH_7"));
    Press(Qt::Key_Space);
    using Kit = drib::TeamRecord::Kit;
    QCOMPARE(int(CurrentTeam().kit(Kit::Home, drib::TeamRecord::KitField::First)), 7);
    Press(Qt::Key_Escape);
    QVERIFY(!palette->isVisible());
    QCOMPARE(Focused(), static_cast<QWidget*>(pick));
  }

  // Find Player: Down from the name box into the results, Enter shows the
  // player without the window covering his row, Escape closes it.
  void findPlayerByKeyboard() {
    Action("mnuFindPlayer")->trigger();
    auto* find = Find<QWidget>(Window(), "frmFindPlayer");
    auto* name = Find<QLineEdit>(find, "txtFind");
    QTRY_VERIFY(find->isVisible());
    QApplication::setActiveWindow(find);
    name->setFocus();
    QTest::keyClicks(name, "a");
    auto* results = Find<QTreeWidget>(find, "lstFound");
    QVERIFY(results->topLevelItemCount() > 1);
    QTest::keyClick(name, Qt::Key_Down);
    QCOMPARE(find->focusWidget(), static_cast<QWidget*>(results));
    QCOMPARE(results->currentItem(), results->topLevelItem(0));
    // Down to the first player (teams found by their names come first).
    const auto playerOf = [](const QTreeWidgetItem* item) { return item->data(0, Qt::UserRole + 2).toInt(); };
    while (playerOf(results->currentItem()) < 0) QTest::keyClick(results, Qt::Key_Down);
    QTreeWidgetItem* chosen = results->currentItem();
    const int player = playerOf(chosen);
    QVERIFY(player >= 0);
    QTest::keyClick(results, Qt::Key_Return);
    QCOMPARE(Box(QString("txtPlayer_%1").arg(player))->text(), chosen->text(0));
    const QWidget* row = Box(QString("txtPlayer_%1").arg(player))->parentWidget();
    QVERIFY(!find->frameGeometry().intersects(QRect(row->mapToGlobal(QPoint(0, 0)), row->size())));
    QApplication::setActiveWindow(find);
    QTest::keyClick(results, Qt::Key_Escape);
    QTRY_VERIFY(!find->isVisible());
  }

  // Team Index: the arrows move the cursor without choosing; Space chooses;
  // after an exchange the cursor stays on the place exchanged.
  void teamIndexByKeyboard() {
    for (std::uint8_t k = 0; k < 16; ++k) CurrentTeam().setLineup(k, k);
    AnswerDialog([this](QDialog* dialog) {
      auto* places = Find<QListWidget>(dialog, "lstIndex");
      places->setFocus();
      for (int i = 0; i < 3; ++i) QTest::keyClick(places, Qt::Key_Down);
      QCOMPARE(places->currentRow(), 3);
      for (std::uint8_t k = 0; k < 16; ++k) QCOMPARE(CurrentTeam().lineup(k), k);  // moving chose nothing
      QTest::keyClick(places, Qt::Key_Space);
      for (int i = 0; i < 9; ++i) QTest::keyClick(places, Qt::Key_Down);
      QTest::keyClick(places, Qt::Key_Space);
      QCOMPARE(CurrentTeam().lineup(3), 12);
      QCOMPARE(CurrentTeam().lineup(12), 3);
      QCOMPARE(places->currentRow(), 12);
      QTest::keyClick(places, Qt::Key_Down);
      QCOMPARE(places->currentRow(), 13);
      QCOMPARE(CurrentTeam().lineup(13), 13);
      dialog->close();
    });
    Find<QPushButton>(Window(), "cmdLoadIndex")->click();
  }
};

QTEST_MAIN(TestKeyboardAccess)
#include "tst_KeyboardAccess.moc"
