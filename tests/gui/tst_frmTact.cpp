// The Team Index dialog, opened from the TACTICS button and used by mouse.
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QtTest>

#include "MainWindowFixture.h"
#include "Screenshot.h"
#include "core/tactics/FormationTable.h"

using namespace guitest;

// The fixture supplies the main window, the demo folder and the current team, whose line-up the
// dialog changes as it is clicked.
class TestFrmTact : public QObject, MainWindowFixture {
  Q_OBJECT

  // Opens the dialog, lets `use` work in it, then closes it.
  void WithTeamIndex(std::function<void(QDialog*)> use) {
    // The handler is registered before the click so that it runs on the dialog the click opens;
    // each use ends by closing it.
    AnswerDialog([use](QDialog* dialog) {
      QCOMPARE(dialog->objectName(), QString("frmTact"));
      use(dialog);
      dialog->close();
    });
    Find<QPushButton>(Window(), "cmdLoadIndex")->click();
  }

  static void ClickRow(QDialog* dialog, int row) {
    auto* list = Find<QListWidget>(dialog, "lstIndex");
    // Clicks the middle of the row in viewport coordinates, going through the list's mouse
    // handling rather than setCurrentRow.
    const QRect rect = list->visualItemRect(list->item(row));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, rect.center());
  }
  static QString Mark(QDialog* dialog, int mark) { return Find<QLabel>(dialog, QString("lblP_%1").arg(mark))->text(); }
  static QString Row(QDialog* dialog, int row) { return Find<QListWidget>(dialog, "lstIndex")->item(row)->text(); }

  // A team whose line-up is 0..15 in "4-4-2".
  void OrderTheLineup() {
    // Line-up slot k holds player k, so list row k, place k and player k coincide, and
    // Shirt(place) gives the text a mark should show.
    for (std::uint8_t k = 0; k < 16; ++k) CurrentTeam().setLineup(k, k);
    CurrentTeam().setTacticIndex(0);
  }
  QString Shirt(int player) { return QString::number(CurrentTeam().players[static_cast<std::size_t>(player)].shirtNumber()); }

 private slots:
  void init() {
    SetUp();
    OpenDemoFolder();
    ChooseCountry("ENGLAND");
    OrderTheLineup();
  }
  void cleanup() { TearDown(); }

  void opensWithTheFormationAndTheStartersOnTheirMarks() {
    WithTeamIndex([this](QDialog* dialog) {
      QCOMPARE(dialog->windowTitle(), QString("Team Index"));
      QVERIFY(dialog->isModal());
      QCOMPARE(Find<QComboBox>(dialog, "cmbTact")->currentText(), QString("4-4-2"));
      QCOMPARE(Find<QComboBox>(dialog, "cmbTact")->count(), 12);
      QCOMPARE(Find<QListWidget>(dialog, "lstIndex")->count(), 16);
      const auto& player0 = CurrentTeam().players[0];
      QCOMPARE(Row(dialog, 0), QString("%1 %2").arg(player0.shirtNumber()).arg(QString::fromLatin1(player0.playerName())));
      const drib::Formation& formation = drib::FormationTable[0];
      // Each of the eleven starting places is mapped through marks to the lblP_ label that must
      // show that place's shirt number.
      for (int place = 0; place < 11; ++place) QCOMPARE(Mark(dialog, formation.marks[place]), Shirt(place));
      QCOMPARE(Mark(dialog, 2), QString());  // no place of "4-4-2" stands there
      // The mark's 12 x 12 place on the pitch: its number is centred there.
      QCOMPARE(Find<QLabel>(dialog, "lblP_19")->geometry().center(), QRect(2 + 87, 2 + 156, 12, 12).center());
      SaveScreenshotIfAsked(dialog, "frmTact");
    });
  }

  void twoClicksExchangeAStarterAndASubstitute() {
    const drib::TeamRecord before = CurrentTeam();
    WithTeamIndex([this](QDialog* dialog) {
      const QString row3 = Row(dialog, 3), row12 = Row(dialog, 12);
      Find<QListWidget>(dialog, "lstIndex")->setFocus();  // taking the focus chooses no place
      ClickRow(dialog, 3);
      QCOMPARE(CurrentTeam().lineup(3), 3);  // the first choice changes nothing
      ClickRow(dialog, 12);
      // After clicks on rows 3 and 12 the two slots swap, lineup(3) = 12 and lineup(12) = 3, and
      // the list rows swap with them.
      QCOMPARE(CurrentTeam().lineup(3), 12);
      QCOMPARE(CurrentTeam().lineup(12), 3);
      QCOMPARE(Row(dialog, 3), row12);
      QCOMPARE(Row(dialog, 12), row3);
      // No row stays selected once an exchange is complete.
      QVERIFY(Find<QListWidget>(dialog, "lstIndex")->selectedItems().isEmpty());
      QCOMPARE(Mark(dialog, 3), Shirt(12));
    });
    // Only the line-up moves; every player's own bytes are as they were before the dialog opened.
    for (std::size_t p = 0; p < 16; ++p) QCOMPARE(CurrentTeam().players[p].bytes, before.players[p].bytes);
  }

  void theSamePlaceTwiceChangesNothing() {
    WithTeamIndex([this](QDialog* dialog) {
      // Clicking row 7 twice ends the exchange without changing any slot.
      ClickRow(dialog, 7);
      ClickRow(dialog, 7);
      for (std::uint8_t k = 0; k < 16; ++k) QCOMPARE(CurrentTeam().lineup(k), k);
      // The exchange is over: the next two clicks make a new one.
      ClickRow(dialog, 0);
      ClickRow(dialog, 1);
      QCOMPARE(CurrentTeam().lineup(0), 1);
    });
  }

  void aFormationChosenBetweenTheClicksOnlyRedraws() {
    WithTeamIndex([this](QDialog* dialog) {
      auto* tactics = Find<QComboBox>(dialog, "cmbTact");
      ClickRow(dialog, 1);
      // setCurrentIndex alone does not emit activated, so the signal that a user's choice would
      // send is emitted by hand.
      tactics->setCurrentIndex(10);
      emit tactics->activated(10);
      QCOMPARE(CurrentTeam().tacticIndex(), 10);
      QCOMPARE(Mark(dialog, 4), Shirt(1));   // "ATTACK": place 1 on mark 4
      QCOMPARE(Mark(dialog, 22), Shirt(10));  // place 10 on mark 22
      // The choice of row 1, made before the formation changed, still stands, so this click
      // completes the exchange.
      ClickRow(dialog, 5);
      QCOMPARE(CurrentTeam().lineup(1), 5);
      QCOMPARE(CurrentTeam().lineup(5), 1);
    });
  }

  void damagedTacticAndLineupShowWithoutHarm() {
    // A tactic index beyond the twelve formations and a line-up value beyond the sixteen players.
    CurrentTeam().setTacticIndex(40);
    CurrentTeam().setLineup(2, 99);
    WithTeamIndex([this](QDialog* dialog) {
      // No formation is shown for the bad index, and no mark carries a number.
      QCOMPARE(Find<QComboBox>(dialog, "cmbTact")->currentIndex(), -1);
      for (int m = 0; m < 23; ++m) QCOMPARE(Mark(dialog, m), QString());
      // The slot holding 99 names no player and is shown as a dash.
      QCOMPARE(Row(dialog, 2), QString("-"));
      ClickRow(dialog, 2);
      ClickRow(dialog, 4);
      // Exchanging slots 2 and 4 carries the bad value 99 into slot 4 unchanged, and the bad
      // tactic index is kept as well.
      QCOMPARE(CurrentTeam().lineup(4), 99);
      QCOMPARE(CurrentTeam().tacticIndex(), 40);
    });
  }
};

QTEST_MAIN(TestFrmTact)
#include "tst_frmTact.moc"
