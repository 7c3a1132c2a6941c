// Copying players from one team and pasting them into another through the
// Players menu, and the Players In Memory window.
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QtTest>

#include "MainWindowFixture.h"
#include "core/exchange/PlayerClipboard.h"
#include "core/valuation/PriceTable.h"

using namespace guitest;

// Each test opens the demo folder in init and drives copy and paste only through a face's
// right-click menu and the menu actions.
class TestPlayerClipboard : public QObject, MainWindowFixture {
  Q_OBJECT

  // The row whose face the user right-clicks; the menu that opens is closed.
  void RightClickFace(int r) {
    // The menu is waited for only while a team file is loaded; in either case it is hidden again
    // before the action is triggered.
    QTest::mouseClick(Find<QLabel>(Window(), QString("picFace_%1").arg(r)), Qt::RightButton);
    QMenu* menu = Find<QMenu>(Window(), "mnuPlayers");
    if (Window()->teamFileLoaded()) QVERIFY(QTest::qWaitFor([menu] { return menu->isVisible(); }));
    menu->hide();
  }
  void Copy(int r) {
    RightClickFace(r);
    Action("mnuCopyPLR")->trigger();
  }
  void Paste(int r) {
    RightClickFace(r);
    Action("mnuPastePLR")->trigger();
  }
  // Recomputes the price row a pasted player gets. Each of the seven skills is capped at 15 before
  // ValueFromSkills, so a stored 20 counts as 15.
  static int ValueOfSkills(const drib::PlayerRecord& p) {
    using S = drib::Skill;
    const auto shown = [&p](S s) { return std::min(p.skill(s), 15); };
    return drib::ValueFromSkills(shown(S::PA), shown(S::VE), shown(S::HE), shown(S::TA), shown(S::CO), shown(S::SP),
                                 shown(S::FI));
  }
  // Returns null while no frmBuffer dialog exists, which the empty-memory test relies on.
  QListWidget* BufferList() {
    auto* buffer = Window()->findChild<QDialog*>("frmBuffer");
    return buffer ? buffer->findChild<QListWidget*>("lstBuffer") : nullptr;
  }

 private slots:
  void init() {
    SetUp();
    OpenDemoFolder();
  }
  void cleanup() { TearDown(); }

  void copyInOneCountryPasteIntoAnother() {
    ChooseCountry("ENGLAND");
    const drib::PlayerRecord copied = CurrentTeam().players[4];
    Copy(4);
    ChooseCountry("FRANCE");
    const drib::TeamRecord before = CurrentTeam();
    Paste(9);
    const drib::PlayerRecord& pasted = CurrentTeam().players[9];
    // The expected record is the copy with only its value index replaced by the price its skills
    // give; every other byte must match.
    drib::PlayerRecord expected = copied;
    expected.setValueIndex(static_cast<std::uint8_t>(ValueOfSkills(copied)));  // rows 2..15 take their skills' price
    QCOMPARE(pasted.bytes, expected.bytes);
    QCOMPARE(Box("txtPlayer_9")->text(), QString::fromLatin1(copied.playerName()));
    QCOMPARE(Box("txtNum_9")->text(), QString::number(copied.shirtNumber()));
    QCOMPARE(Box("txtVal_9")->text(), QString::fromLatin1(drib::PriceTable[ValueOfSkills(copied)].data()));
    // Every row but 9, and lineup 0, must keep its bytes through the paste.
    for (std::size_t r = 0; r < 16; ++r)
      if (r != 9) QCOMPARE(CurrentTeam().players[r].bytes, before.players[r].bytes);
    QCOMPARE(CurrentTeam().lineup(0), before.lineup(0));

    // Rows 0 and 1 keep the value the copy carries.
    Paste(0);
    QCOMPARE(CurrentTeam().players[0].bytes, copied.bytes);
  }

  void pastesTheFirstCopyUntilTheListChoosesAnother() {
    ChooseCountry("ENGLAND");
    const drib::TeamRecord team = CurrentTeam();
    // Three copies are now held. A paste made before any choice in the list takes the first of
    // them, row 3.
    for (int r : {3, 5, 7}) Copy(r);
    Paste(12);
    QCOMPARE(QString::fromLatin1(CurrentTeam().players[12].playerName()), QString::fromLatin1(team.players[3].playerName()));

    Action("mnuPLRMemory")->trigger();
    QListWidget* list = BufferList();
    QVERIFY(list);
    QVERIFY(list->window()->isVisible());
    QVERIFY(!list->window()->isModal());
    QCOMPARE(list->window()->windowTitle(), QString("Players In Memory"));
    QCOMPARE(list->count(), 3);
    QCOMPARE(list->item(1)->text(), QString::fromLatin1(drib::ClipboardRowText(team.players[5])));
    // Clicking the third entry, index 2, makes the next paste take the copy of row 7.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(2)).center());
    list->window()->close();
    Paste(13);
    QCOMPARE(QString::fromLatin1(CurrentTeam().players[13].playerName()), QString::fromLatin1(team.players[7].playerName()));

    // A copy while the window is open lists at once; closing the main window closes it.
    Action("mnuPLRMemory")->trigger();
    Copy(2);
    QCOMPARE(BufferList()->count(), 4);
    QPointer<QWidget> buffer = BufferList()->window();
    AnswerNextMessage(QMessageBox::Discard);  // the pastes are unsaved
    Window()->close();
    // The buffer window may be deleted rather than hidden, so a null QPointer also counts as
    // closed.
    QVERIFY(QTest::qWaitFor([buffer] { return !buffer || !buffer->isVisible(); }));
  }

  void nothingToCopyOrPasteShowsOneMessageAndChangesNothing() {
    // Copy from the menu bar before any face was right-clicked.
    ChooseCountry("ENGLAND");
    const drib::TeamRecord before = CurrentTeam();
    // Paste and the memory window are tried with nothing copied before any answer is set up; the
    // memory window must not appear.
    Action("mnuPastePLR")->trigger();
    Action("mnuPLRMemory")->trigger();
    QVERIFY(!BufferList());
    QList<MessageSeen> seen;
    AnswerNextMessage(QMessageBox::Ok, &seen);
    Action("mnuCopyPLR")->trigger();
    QCOMPARE(seen.size(), 1);
    QCOMPARE(seen[0].text, QString("No player has been copied to memory."));
    QCOMPARE(seen[0].icon, QMessageBox::Information);
    QCOMPARE(seen[0].title, QString("Dribbledesk"));
    // A paste through the face menu with empty memory must leave all 16 rows byte for byte as they
    // were.
    Paste(5);
    for (std::size_t r = 0; r < 16; ++r) QCOMPARE(CurrentTeam().players[r].bytes, before.players[r].bytes);
  }
};

QTEST_MAIN(TestPlayerClipboard)
#include "tst_PlayerClipboard.moc"
