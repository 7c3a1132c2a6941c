// The league settings windows over synthetic executables: a country shown from
// its record, SAVE writing only the record's bytes, the starting season, the
// Amiga comparison with the team files, and the handle closed with the window.
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QProgressDialog>
#include <QPushButton>
#include <QtTest>

#include "ExeFixture.h"
#include "GuiTestSupport.h"
#include "Screenshot.h"
#include "core/exeedit/LeagueSettings.h"
#include "core/teamdata/TeamFileIO.h"
#include "gui/common/AppInfo.h"
#include "gui/exeedit/frmAmiga.h"
#include "gui/exeedit/frmTeams.h"

using namespace guitest;
namespace exe = drib::exe;

namespace {

// Record positions in the synthetic executables. The window shows each position 12 bytes further
// on, in decimal and hex: 1362229 + 12 = 1362241 = 0x14C941, and 326505 + 12 = 326517 = 0x4FB75.
constexpr exe::Position kAlbaniaPc = 1362229;
constexpr exe::Position kAlbaniaAmiga = 326505;
constexpr exe::Position kAlgeriaPc = 0x14cfb3 - 12;
// The 14 header bytes and 13 block bytes are written back to back at the record's position. The
// tests read header byte 0 as txtCom, byte 3 as the start month, byte 9 as the number of divisions
// and byte 10 as matches. Byte 11 is points per win, and byte 12 holds the substitutes in its high
// four bits and the most substitutes in its low four. Byte 13 is the top division's size.
const QByteArray kAlbaniaHeader = Bytes({7, 1, 2, 12, 40, 5, 6, 7, 8, 3, 30, 3, 0x35, 18});
const QByteArray kAlbaniaBlock = Bytes({91, 92, 2, 94, 95, 16, 3, 97, 98, 99, 100, 12, 1});

// Opens the executable for reading and writing and hands the handle to the window being tested.
exe::ExecutableFile Open(const QString& path) {
  return std::move(exe::ExecutableFile::Open(path.toStdString(), exe::ExecutableFile::Access::ReadWrite, 1)).value();
}

// A user's pick in a drop-down list.
void Choose(QComboBox* list, int index) {
  // setCurrentIndex alone does not emit activated, which Qt sends only for a user's pick, so the
  // signal is emitted by hand to reach the window's slots.
  list->setCurrentIndex(index);
  emit list->activated(index);
}

// Selecting all before typing makes the keys replace the text, as a user retyping would. The text
// goes through the box's key handling and any validator.
void Retype(QLineEdit* box, const QString& text) {
  box->selectAll();
  QTest::keyClicks(box, text);
}

QString Text(QWidget* window, const char* box) { return Find<QLineEdit>(window, box)->text(); }

// The texts of the list's items, in row order.
QStringList Lines(const QListWidget* list) {
  QStringList lines;
  for (int i = 0; i < list->count(); ++i) lines << list->item(i)->text();
  return lines;
}

}  // namespace

class TestLeagueSettings : public QObject {
  Q_OBJECT

  ExeFixture fixture_;
  // The two executables' paths and their bytes as initTestCase left them. Restore writes those
  // bytes back before each test.
  QString pcExe_, amigaExe_;
  QByteArray pcImage_, amigaImage_;

  // Rewrites both executables from the saved images, so a test that wrote into them leaves nothing
  // for the next.
  void Restore() {
    for (auto [path, image] : {std::pair{pcExe_, pcImage_}, std::pair{amigaExe_, amigaImage_}}) {
      QFile file(path);
      QVERIFY(file.open(QIODevice::WriteOnly));
      file.write(image);
    }
  }

 private slots:
  void initTestCase() {
    // The PC executable has Albania's record, a one-division record at kAlgeriaPc, and the two
    // season bytes set to 9 and 10. pcImage_ keeps the whole file as the baseline every comparison
    // starts from.
    pcExe_ = fixture_.MakeExecutable("drb.exe", exe::LastLeaguePosition(exe::Edition::Pc), 4);
    PutAt(pcExe_, kAlbaniaPc, kAlbaniaHeader + kAlbaniaBlock);
    // One division, and an end month beyond December.
    PutAt(pcExe_, kAlgeriaPc, Bytes({1, 0, 0, 100, 95, 0, 0, 0, 0, 1, 10, 2, 0x11, 8}));
    PutAt(pcExe_, exe::SeasonPositions::firstYear, Bytes({9}));
    PutAt(pcExe_, exe::SeasonPositions::secondYear, Bytes({10}));
    pcImage_ = ReadAll(pcExe_);
    amigaExe_ = fixture_.MakeExecutable("DRIB2", exe::LastLeaguePosition(exe::Edition::Amiga), 5);
    PutAt(amigaExe_, kAlbaniaAmiga, kAlbaniaHeader + kAlbaniaBlock);
    amigaImage_ = ReadAll(amigaExe_);
  }
  void init() { Restore(); }
  void cleanup() { guitest::FinishDialogs(); }

  void openingListsTheCountriesAndTheStartingSeason() {
    frmTeams window(nullptr, Open(pcExe_));
    window.show();
    auto* countries = Find<QComboBox>(&window, "cmbTeams");
    // 65 countries. The country list starts with none chosen, so no record is shown yet.
    QCOMPARE(countries->count(), 65);
    QCOMPARE(countries->itemText(0), QString("ALBANIA"));
    QCOMPARE(countries->itemText(14), QString("CZECH REP."));
    QCOMPARE(countries->currentIndex(), -1);
    // The start month list holds 36 entries, the months three times over, so item 14 is March
    // again. The end month list holds 12.
    QCOMPARE(Find<QComboBox>(&window, "cmbSMonth")->count(), 36);
    QCOMPARE(Find<QComboBox>(&window, "cmbSMonth")->itemText(14), QString("March"));
    QCOMPARE(Find<QComboBox>(&window, "cmbEMonth")->count(), 12);
    // The season bytes 9 and 10 are shown with two digits.
    QCOMPARE(Text(&window, "txtS1"), QString("09"));
    QCOMPARE(Text(&window, "txtS2"), QString("10"));
    QCOMPARE(Text(&window, "txtNOM"), QString("0"));
    // SAVE before a country is chosen does nothing.
    Find<QPushButton>(&window, "cmdApply")->click();
    // With no country chosen the file stays byte for byte as pcImage_.
    SAME_BYTES(ReadAll(pcExe_), pcImage_);
  }

  void aCountryIsShownFromItsRecord() {
    frmTeams window(nullptr, Open(pcExe_));
    window.show();
    Choose(Find<QComboBox>(&window, "cmbTeams"), 0);
    QCOMPARE(Text(&window, "Label9"), QString("1362241 / 14C941"));
    QCOMPARE(Text(&window, "txtCom"), QString("7"));
    QCOMPARE(Find<QComboBox>(&window, "cmbSMonth")->currentText(), QString("March"));
    // The start month byte 12 is read as 12 / 8 = 1.5, which rounds to the even 2, March.
    QCOMPARE(Find<QComboBox>(&window, "cmbSMonth")->currentIndex(), 2);
    QCOMPARE(Find<QComboBox>(&window, "cmbEMonth")->currentIndex(), 5);
    QCOMPARE(Text(&window, "txtNDiv"), QString("3"));
    QCOMPARE(Text(&window, "txtNOM"), QString("30"));
    QCOMPARE(Text(&window, "txtWin"), QString("3"));
    QCOMPARE(Text(&window, "txtSubs"), QString("3"));
    QCOMPARE(Text(&window, "txtMSubs"), QString("5"));
    const QStringList divisions = {"18", "16", "12", "0"}, promotions = {"2", "3", "1", "0"};
    for (int k = 0; k < 4; ++k) {
      QCOMPARE(Text(&window, qPrintable(QString("txtDiv_%1").arg(k))), divisions[k]);
      QCOMPARE(Text(&window, qPrintable(QString("txtPro_%1").arg(k))), promotions[k]);
    }
    SaveScreenshotIfAsked(&window, "frmTeams");

    // A country of one division clears the division boxes of the last one.
    Choose(Find<QComboBox>(&window, "cmbTeams"), 1);
    // Algeria's record has NDiv 1 and a top division of 8. Every box past the first division shows
    // 0, including the top division's promotions.
    QCOMPARE(Text(&window, "txtNDiv"), QString("1"));
    QCOMPARE(Text(&window, "txtDiv_0"), QString("8"));
    for (const char* box : {"txtPro_0", "txtDiv_1", "txtPro_1", "txtDiv_2", "txtPro_2", "txtDiv_3", "txtPro_3"})
      QCOMPARE(Text(&window, box), QString("0"));
  }

  void saveWritesOnlyTheRecordAsShownAndTyped() {
    frmTeams window(nullptr, Open(pcExe_));
    window.show();
    Choose(Find<QComboBox>(&window, "cmbTeams"), 0);
    Retype(Find<QLineEdit>(&window, "txtSubs"), "4");
    Retype(Find<QLineEdit>(&window, "txtPro_2"), "2");
    Find<QPushButton>(&window, "cmdApply")->click();
    // The start month 12 is stored as March's 16, the substitutes as 0x45.
    QByteArray header = kAlbaniaHeader, block = kAlbaniaBlock;
    // March's index 2 is written back as 2 * 8 = 16.
    header[3] = 16;
    // Substitutes 4 and most substitutes 5 share the byte: 0x35 becomes 0x45.
    header[12] = 0x45;
    // Block byte 12 holds the third division's promotions, read as 1 and retyped to 2.
    block[12] = 2;
    // Only the record's bytes may differ from pcImage_.
    SAME_BYTES(ReadAll(pcExe_), With(pcImage_, kAlbaniaPc, header + block));
  }

  void aRecordOfOneDivisionWritesItsHeaderOnly() {
    frmTeams window(nullptr, Open(pcExe_));
    window.show();
    Choose(Find<QComboBox>(&window, "cmbTeams"), 1);
    // 100 / 8 = 12.5 goes to the even 12, so on save byte 3 is written as 12 * 8 = 96.
    QCOMPARE(Find<QComboBox>(&window, "cmbSMonth")->currentIndex(), 12);  // 100 / 8 = 12.5, to the even 12
    QCOMPARE(Find<QComboBox>(&window, "cmbEMonth")->currentIndex(), -1);  // kept as read
    Retype(Find<QLineEdit>(&window, "txtNOM"), "22");
    Retype(Find<QLineEdit>(&window, "txtDiv_1"), "x");  // a division the record does not have
    Find<QPushButton>(&window, "cmdApply")->click();
    // Only the header changes: 100 becomes 96 and the matches 10 become 22. The "x" in the second
    // division's box is neither checked nor written, since the record has one division.
    SAME_BYTES(ReadAll(pcExe_), With(pcImage_, kAlgeriaPc, Bytes({1, 0, 0, 96, 95, 0, 0, 0, 0, 1, 22, 2, 0x11, 8})));
  }

  // Each row names a box, what is typed into it, and the label the error message must contain.
  void badBoxContentsAreRefusedByNameAndNothingIsWritten_data() {
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("named");
    QTest::newRow("points") << "txtWin"
                            << "x"
                            << "Points Per Win";
    QTest::newRow("matches") << "txtNOM"
                             << "300"
                             << "Number Of Matches";
    QTest::newRow("empty top division") << "txtDiv_0"
                                        << ""
                                        << "PREMIERE";
    QTest::newRow("third division") << "txtDiv_2"
                                    << "-2"
                                    << "SECOND";
    QTest::newRow("substitutes") << "txtSubs"
                                 << "G"
                                 << "Number of Subs";
    QTest::newRow("most substitutes") << "txtMSubs"
                                      << "12"
                                      << "Max Subs";
  }
  void badBoxContentsAreRefusedByNameAndNothingIsWritten() {
    QFETCH(QString, box);
    QFETCH(QString, typed);
    QFETCH(QString, named);
    frmTeams window(nullptr, Open(pcExe_));
    window.show();
    Choose(Find<QComboBox>(&window, "cmbTeams"), 0);
    auto* edit = Find<QLineEdit>(&window, box);
    edit->selectAll();
    // An empty text sends no keys, so Delete clears the selected contents instead.
    if (typed.isEmpty())
      QTest::keyClick(edit, Qt::Key_Delete);
    else
      QTest::keyClicks(edit, typed);
    QList<MessageSeen> seen;
    // The next message box is answered with OK and recorded in seen, so the test can check its
    // icon and text.
    AnswerNextMessage(QMessageBox::Ok, &seen);
    Find<QPushButton>(&window, "cmdApply")->click();
    // Exactly one critical message, naming the bad box, and no byte written.
    QCOMPARE(seen.size(), 1);
    QCOMPARE(seen[0].icon, QMessageBox::Critical);
    QVERIFY2(seen[0].text.contains(named), qPrintable(seen[0].text));
    SAME_BYTES(ReadAll(pcExe_), pcImage_);
  }

  void aStartMonthBeyondAByteIsRefused() {
    frmTeams window(nullptr, Open(pcExe_));
    window.show();
    Choose(Find<QComboBox>(&window, "cmbTeams"), 0);
    // Index 33 of the 36 start months gives a value too large for the byte, so SAVE refuses it.
    Choose(Find<QComboBox>(&window, "cmbSMonth"), 33);
    QList<MessageSeen> seen;
    AnswerNextMessage(QMessageBox::Ok, &seen);
    Find<QPushButton>(&window, "cmdApply")->click();
    QVERIFY(seen.value(0).text.contains("Starting Month"));
    SAME_BYTES(ReadAll(pcExe_), pcImage_);
  }

  void theStartingSeasonGoesStraightToItsFourBytes() {
    frmTeams window(nullptr, Open(pcExe_));
    window.show();
    auto* first = Find<QLineEdit>(&window, "txtS1");
    auto* second = Find<QLineEdit>(&window, "txtS2");
    // Retyping "a" leaves "05" in the first box and "-" leaves "06" in the second. Neither box
    // keeps a letter or a sign.
    Retype(first, "a");
    QCOMPARE(first->text(), QString("05"));
    Retype(second, "-");
    QCOMPARE(second->text(), QString("06"));
    second->selectAll();
    // The box takes two characters, so "123" stops at "12".
    QTest::keyClicks(second, "123");  // two characters at most
    QCOMPARE(second->text(), QString("12"));
    Retype(second, "06");
    Find<QPushButton>(&window, "cmdSeason")->click();
    // The season is written at four fixed positions, and every other byte stays as in pcImage_.
    QByteArray expected = With(pcImage_, 734203, Bytes({4}));
    expected = With(expected, 756687, Bytes({5}));
    expected = With(expected, 834733, Bytes({213}));
    expected = With(expected, 834742, Bytes({6}));
    SAME_BYTES(ReadAll(pcExe_), expected);

    // After the files are restored, a first year of 0 is refused with one message and the file is
    // left as restored.
    Restore();
    Retype(first, "0");
    QList<MessageSeen> seen;
    AnswerNextMessage(QMessageBox::Ok, &seen);
    Find<QPushButton>(&window, "cmdSeason")->click();
    QCOMPARE(seen.size(), 1);
    SAME_BYTES(ReadAll(pcExe_), pcImage_);
  }

  // Another program may cut or replace the executable while the window holds
  // it open: a write would then lengthen the cut file or vanish with the old one.
  void nothingIsWrittenIntoAnExecutableChangedSinceTheWindowOpened_data() {
    QTest::addColumn<bool>("replaced");
    QTest::addColumn<QString>("reason");
    // The expected message gives the cut length and the length at opening, pcImage_.size(). The
    // data function runs after initTestCase has filled pcImage_.
    QTest::newRow("cut to 5 bytes") << false
                                    << QString("The file has changed since it was opened: it is now 5 bytes long, where "
                                               "it was %1. Nothing was written; close the window and open it again.")
                                           .arg(pcImage_.size());
    QTest::newRow("replaced by another file")
        << true
        << QString("The file was replaced or removed since it was opened. Nothing was written; close the window and "
                   "open it again.");
  }
  void nothingIsWrittenIntoAnExecutableChangedSinceTheWindowOpened() {
    QFETCH(bool, replaced);
    QFETCH(QString, reason);
    frmTeams window(nullptr, Open(pcExe_));
    window.show();
    if (replaced) {
#ifdef Q_OS_WIN
      // On Windows the replaced row is skipped, since the open handle blocks the replacement.
      QSKIP("Windows lets no other program remove the file, or rename another over it, while the window holds it open.");
#endif
      ReplaceWithCopy(pcExe_, pcImage_);
    } else {
      // QFile::resize on a file not opened truncates it by name, under the window's open handle.
      QFile cut(pcExe_);
      QVERIFY(cut.resize(5));
    }
    // The changed bytes are the baseline: the failed write must leave them exactly as they are.
    const QByteArray changed = ReadAll(pcExe_);
    QList<MessageSeen> seen;
    AnswerNextMessage(QMessageBox::Ok, &seen);
    Find<QPushButton>(&window, "cmdSeason")->click();
    QCOMPARE(seen.size(), 1);
    QCOMPARE(seen[0].icon, QMessageBox::Critical);
    // The message names the path with native separators, followed by the reason from the data row.
    QCOMPARE(seen[0].text, QString("The starting season could not be written to \"%1\".\n%2")
                               .arg(QDir::toNativeSeparators(pcExe_), reason));
    SAME_BYTES(ReadAll(pcExe_), changed);
  }

  void theExecutableIsReleasedHoweverTheWindowCloses_data() {
    QTest::addColumn<QString>("how");
    QTest::newRow("EXIT") << "EXIT";
    QTest::newRow("close box") << "close box";
    QTest::newRow("Escape") << "Escape";
  }
  // EXIT, the close box and Escape must each hide the window and release its handle on the
  // executable.
  void theExecutableIsReleasedHoweverTheWindowCloses() {
    QFETCH(QString, how);
    frmTeams window(nullptr, Open(pcExe_));
    window.show();
    QVERIFY(window.executableOpen());
    if (how == "EXIT")
      Find<QPushButton>(&window, "cmdExit")->click();
    else if (how == "close box")
      window.close();
    else
      QTest::keyClick(&window, Qt::Key_Escape);
    QVERIFY(!window.isVisible());
    QVERIFY(!window.executableOpen());
  }

  // The Amiga window lines up each country's record with the team counts per division read from
  // its team file. It lists only the divisions where the two disagree.
  void theAmigaWindowComparesEachCountryWithItsTeamFile() {
    // England's record agrees with its team file; France's top division does not.
    const drib::TeamFile england = drib::ReadTeamFile((fixture_.dataFolder + "TEAM.008").toStdString()).value().file;
    const drib::TeamFile france = drib::ReadTeamFile((fixture_.dataFolder + "TEAM.013").toStdString()).value().file;
    const auto englandCounts = drib::CountTeamsByDivision(england);
    const auto franceCounts = drib::CountTeamsByDivision(france);
    // England's record holds 4 divisions, with the sizes from its own team file in the places the
    // window reads. England then matches in every division.
    PutAt(amigaExe_, 326697 - 12, Bytes({1, 0,
                                         0, 0,
                                         0, 0,
                                         0, 0,
                                         0, 4,
                                         0, 0,
                                         0, englandCounts[0],
                                         0, 0,
                                         0, 0,
                                         0, englandCounts[1],
                                         0, 0,
                                         0, 0,
                                         0, englandCounts[2],
                                         0, 0,
                                         0, 0,
                                         0, englandCounts[3],
                                         0}));
    // France's top division size is 20, against the team file's count. Its second division matches
    // the file.
    PutAt(amigaExe_, 327163 - 12,
          Bytes({1, 0, 0, 0, 0, 0, 0, 0, 0, 2, 0, 0, 0, 20, 0, 0, 0, 0, 0, franceCounts[1], 0}));
    const QByteArray image = ReadAll(amigaExe_);

    frmAmiga window(nullptr, Open(amigaExe_), fixture_.dataFolder);
    window.show();
    Choose(Find<QComboBox>(&window, "cmbTeams"), 0);
    // The Amiga record is shown 12 bytes past kAlbaniaAmiga, as for PC.
    QCOMPARE(Text(&window, "Label9"), QString("326517 / 4FB75"));
    Find<QPushButton>(&window, "Command1")->click();
    auto* exeList = Find<QListWidget>(&window, "List1");
    auto* dataList = Find<QListWidget>(&window, "List2");
    QStringList exeLines, dataLines;
    for (int i = 0; i < exeList->count(); ++i) exeLines << exeList->item(i)->text();
    for (int i = 0; i < dataList->count(); ++i) dataLines << dataList->item(i)->text();
    // The two lists are paired line by line, the executable's figure on the left and the team
    // file's on the right.
    QCOMPARE(exeLines.size(), dataLines.size());
    QVERIFY(!exeLines.join('|').contains("ENGLAND"));
    const int franceLine = exeLines.indexOf("FRANCE  20D0");
    QVERIFY2(franceLine >= 0, qPrintable(exeLines.join('|')));
    QCOMPARE(dataLines[franceLine], QString("FRANCE  %1D0").arg(franceCounts[0]));
    QVERIFY(!exeLines.contains(QString("FRANCE  %1D1").arg(franceCounts[1])));
    // With no TEAM.000 in the data folder, Albania's line reports the file as missing.
    QCOMPARE(dataLines[0], QString("ALBANIA  TEAM.000 missing"));
    // Choosing a row in the executable's list moves the team file list to the same row.
    exeList->setCurrentRow(franceLine);
    QCOMPARE(dataList->currentRow(), franceLine);
    SaveScreenshotIfAsked(&window, "frmAmiga");

    // The comparison leaves the record on show alone: SAVE writes Albania as shown.
    Find<QPushButton>(&window, "cmdApply")->click();
    // SAVE writes only Albania's record, with its start month written back as 16 as on PC.
    QByteArray header = kAlbaniaHeader;
    header[3] = 16;
    SAME_BYTES(ReadAll(amigaExe_), With(image, kAlbaniaAmiga, header + kAlbaniaBlock));
  }

  void theAmigaComparisonShowsItsProgressAndTakesOneClickAtATime() {
    frmAmiga window(nullptr, Open(amigaExe_), fixture_.dataFolder);
    window.show();
    auto* compare = Find<QPushButton>(&window, "Command1");
    compare->click();
    // A first comparison run to its end gives the lists that a comparison disturbed by a second
    // click must match.
    const QStringList alone = Lines(Find<QListWidget>(&window, "List1"));
    const QStringList aloneData = Lines(Find<QListWidget>(&window, "List2"));
    QVERIFY(!alone.isEmpty());

    // QPointer becomes null when the dialog is deleted, so the test can see that the dialog does
    // not outlive the comparison.
    QPointer<QProgressDialog> progress;
    QString firstLabel;
    // The defaults make the test fail if the timer never finds the dialog: firstLabel then stays
    // empty and cancelOffered stays true.
    bool cancelOffered = true;
    // The zero timer fires while the comparison runs events, and so inspects the dialog while the
    // files are being read.
    QTimer::singleShot(0, &window, [&] {
      progress = ProgressOf(&window);
      if (!progress) return;
      firstLabel = progress->labelText();
      cancelOffered = progress->findChild<QPushButton*>() != nullptr;
      QCOMPARE(progress->windowModality(), Qt::WindowModal);
      QCOMPARE(progress->windowTitle(), QString(AppInfo::kTitle));
      QCOMPARE(progress->maximum(), 65);
      // This second click must not start another comparison or change the lists.
      compare->click();  // a second click while the files are read
    });
    compare->click();
    // The click returns only once the comparison is over, so the dialog must already be gone.
    QVERIFY(progress.isNull());  // gone with the comparison
    QCOMPARE(firstLabel, QString("Reading TEAM.000 (1 of 65)"));
    QVERIFY(!cancelOffered);
    QCOMPARE(Lines(Find<QListWidget>(&window, "List1")), alone);
    QCOMPARE(Lines(Find<QListWidget>(&window, "List2")), aloneData);
  }

  // The window goes while events run during the comparison.
  void closingOrDestroyingTheAmigaWindowStopsTheComparison_data() {
    QTest::addColumn<bool>("destroy");
    QTest::newRow("closed") << false;
    QTest::newRow("destroyed") << true;
  }
  // The window is closed or deleted from inside the comparison's event processing, once the
  // progress reaches 3 files. The comparison must then end without a message and leave no handle
  // or dialog.
  void closingOrDestroyingTheAmigaWindowStopsTheComparison() {
    QFETCH(bool, destroy);
    QPointer<frmAmiga> window = new frmAmiga(nullptr, Open(amigaExe_), fixture_.dataFolder);
    window->show();
    // The progress value seen when the window went. It stays -1 if the step never acts.
    int stoppedAt = -1;
    bool shownWhenGone = false;
    QObject stepsOfThisTest;  // ends the steps' slot with the test
    AtEachEventPass(&stepsOfThisTest, [&] {
      QProgressDialog* progress = window ? ProgressOf(window) : nullptr;
      // The step waits, returning false, until the progress reaches 3.
      if (!progress || progress->value() < 3) return false;
      stoppedAt = progress->value();
      // With the dialog on show, as after a slow start: events run inside it then.
      shownWhenGone = QTest::qWaitFor([&] { return progress->isVisible(); }, 5000);
      if (destroy)
        delete window.data();
      else
        window->close();
      return true;
    });
    // No message: a closed executable is not reported as unreadable.
    Find<QPushButton>(window, "Command1")->click();
    // The window went at exactly 3, so the comparison moved on one step per event pass and stopped
    // when the window went.
    QCOMPARE(stoppedAt, 3);
    QVERIFY(shownWhenGone);
    // A deleted window nulls the QPointer, and a closed one is still there.
    QCOMPARE(window.isNull(), destroy);
    // A closed window must have released the executable and its progress dialog before the test
    // deletes it.
    if (window) {
      QVERIFY(!window->executableOpen());
      QVERIFY(!ProgressOf(window));
      delete window.data();
    }
  }
};

QTEST_MAIN(TestLeagueSettings)
#include "tst_LeagueSettings.moc"
