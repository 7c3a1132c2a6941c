// Moving teams in and out through the main window's menus: single-team
// files, extraction, CSV import, the HTML roster and Add Team.
#include <QDesktopServices>
#include <QDir>
#include <QFileDialog>
#include <QInputDialog>
#include <QLabel>
#include <QProgressDialog>
#include <QPushButton>
#include <QScreen>
#include <QUrl>
#include <QtTest>

#include "MainWindowFixture.h"
#include "Screenshot.h"
#include "core/teamdata/ReferenceTables.h"

using namespace guitest;

namespace {
// Writes the record through WriteTo into a buffer of exactly kSize bytes, so tests can compare
// teams byte for byte with each other and with files on disk; any field that differs shows up.
drib::Bytes ImageOf(const drib::TeamRecord& team) {
  drib::Bytes image(drib::TeamRecord::kSize);
  team.WriteTo(std::span<std::uint8_t, drib::TeamRecord::kSize>(image.data(), drib::TeamRecord::kSize));
  return image;
}

// The open file made 255 teams long, each team with a name of its own.
void FillToFullFile(drib::TeamFile& file) {
  // Copied by value before assign, because assign overwrites the vector that teams[0] lives in;
  // the file must hold at least one team.
  const drib::TeamRecord model = file.teams[0];
  file.teams.assign(255, model);
  // Gives names CLUB 0 to CLUB 254, so every extracted file gets a distinct, predictable name such
  // as "CLUB 12.TEAM", which later tests rebuild from the index.
  for (std::size_t i = 0; i < file.teams.size(); ++i) file.teams[i].setTeamName("CLUB " + std::to_string(i));
}

// Receives the addresses the program asks the desktop to open.
class UrlCatcher : public QObject {
  Q_OBJECT
 public:
  // Kept in the order the requests came, so a test can compare the whole list.
  QList<QUrl> urls;
 public slots:
  // Called by name through QDesktopServices::setUrlHandler, which hands over the QUrl instead of
  // opening it on the desktop.
  void open(const QUrl& url) { urls << url; }
};

// Counts regular files only; folders made inside by a test are not counted, and a missing folder
// gives 0.
int FileCount(const QString& folder) { return int(QDir(folder).entryList(QDir::Files).size()); }

// On failure QVERIFY records it and returns from this helper only, so the calling test carries on;
// the file is flushed and closed when it goes out of scope.
void WriteFile(const QString& path, const QByteArray& bytes) {
  QFile file(path);
  QVERIFY(file.open(QIODevice::WriteOnly));
  file.write(bytes);
}
}  // namespace

// The fixture base is private by the language default; init gives every test function and data row
// a fresh window with the demo folder open, and cleanup tears it down.
class TestExchange : public QObject, MainWindowFixture {
  Q_OBJECT

  void Trigger(const char* action) { Action(action)->trigger(); }

 private slots:
  // Otherwise QApplication would quit its event loop as soon as the last window closes.
  void initTestCase() { QApplication::setQuitOnLastWindowClosed(false); }  // a test closes the main window
  void init() {
    SetUp();
    OpenDemoFolder();
  }
  void cleanup() { TearDown(); }

  // Exports ENGLAND's third team, then imports it over FRANCE's second. The import takes every
  // byte of the file except the slot's general number, and the list entry keeps its old text.
  void exportThenImportOverATeamOfAnotherCountry() {
    ChooseCountry("ENGLAND");
    ChooseTeam(2);
    const drib::TeamRecord exported = CurrentTeam();
    const QString chosen = ProgramFolder() + "/club";
    ChooseFileInDialog(chosen);
    Trigger("mnuExportT");
    // The chosen name has no extension, so ".TEAM" is appended.
    QCOMPARE(ToBytes(ReadFile(chosen + ".TEAM")), ImageOf(exported));

    // A name that already ends in .team gets nothing appended.
    ChooseFileInDialog(chosen + ".team");
    Trigger("mnuExportT");
    // The existing ".team" is recognised in lower case too.
    QVERIFY(!QFile::exists(chosen + ".team.TEAM"));

    ChooseCountry("FRANCE");
    ChooseTeam(1);
    // Read before the import, since the imported team must keep this number.
    const int slotNumber = CurrentTeam().generalNumber();
    const QString listed = List("cmbTeams")->itemText(1);
    ChooseFileInDialog(chosen + ".TEAM");
    Trigger("mnuImportT");
    drib::TeamRecord expected = exported;
    expected.setGeneralNumber(slotNumber);
    QCOMPARE(ImageOf(CurrentTeam()), ImageOf(expected));
    QCOMPARE(Box("txtTeam")->text(), QString::fromLatin1(exported.teamName()));
    // The box shows the imported name, yet the combo box item still shows the slot's earlier name.
    QCOMPARE(List("cmbTeams")->itemText(1), listed);
  }

  // A 100-byte file stands in for a short one; a name with no file stands in for a missing one.
  // Each must give exactly one critical message naming the file, and leave the team's bytes as
  // they were.
  void importRefusesAShortOrMissingFileAndChangesNothing() {
    ChooseCountry("ENGLAND");
    const drib::Bytes before = ImageOf(CurrentTeam());
    WriteFile(ProgramFolder() + "/short.TEAM", QByteArray(100, 'x'));
    for (const QString& name : {QString("short.TEAM"), QString("missing.TEAM")}) {
      QList<MessageSeen> seen;
      ChooseFileInDialog(ProgramFolder() + "/" + name);
      AnswerNextMessage(QMessageBox::Ok, &seen);
      Trigger("mnuImportT");
      QCOMPARE(seen.size(), 1);
      QCOMPARE(seen[0].icon, QMessageBox::Critical);
      QVERIFY2(seen[0].text.contains(name), qPrintable(seen[0].text));
      QCOMPARE(ImageOf(CurrentTeam()), before);
    }
    // The failed import does not create the file it looked for.
    QVERIFY(!QFile::exists(ProgramFolder() + "/missing.TEAM"));
  }

  // The file names expected below show the mapping: "/" becomes "_", a leading dot becomes "_",
  // and ".." becomes "__". So "../../ESCAPE" is written as "_._.._ESCAPE" inside ENGLAND rather
  // than two folders up.
  void extractionWritesEveryTeamIntoTheCountryFolder() {
    ChooseCountry("ENGLAND");
    drib::TeamFile& file = Window()->mutableTeamFile();
    file.teams[1].setTeamName("A/B");
    file.teams[2].setTeamName("..");
    file.teams[3].setTeamName("../../ESCAPE");
    QList<MessageSeen> seen;
    AnswerNextMessage(QMessageBox::Ok, &seen);
    Trigger("mnuextractL");
    QCOMPARE(seen.size(), 1);
    QCOMPARE(seen[0].text, QString("DONE!"));
    QCOMPARE(seen[0].icon, QMessageBox::Information);
    const QDir folder(ProgramFolder() + "/ENGLAND");
    QCOMPARE(ToBytes(ReadFile(folder.filePath("A_B.TEAM"))), ImageOf(file.teams[1]));
    QCOMPARE(ToBytes(ReadFile(folder.filePath("__.TEAM"))), ImageOf(file.teams[2]));
    // A leading dot would hide the file.
    QCOMPARE(ToBytes(ReadFile(folder.filePath("_._.._ESCAPE.TEAM"))), ImageOf(file.teams[3]));
    // Six files, one for each team of the demo file; the count is the same with and without hidden
    // files, so none was hidden.
    QCOMPARE(folder.entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot).size(), 6);
    QCOMPARE(folder.entryList(QDir::Files | QDir::NoDotAndDotDot).size(), 6);
    QCOMPARE(ToBytes(ReadFile(folder.filePath(QString::fromLatin1(file.teams[0].teamName()) + ".TEAM"))),
             ImageOf(file.teams[0]));
    // The slash in "A/B" made no folder "A" next to the country folder.
    QVERIFY(!QFile::exists(ProgramFolder() + "/A"));
  }

  // Takes a copy, not a reference, of the ENGLAND file before extraction. The timer then switches
  // to FRANCE while the extraction runs; every written file must still match the ENGLAND team it
  // was started with.
  void aTeamFileOpenedDuringExtractionChangesNothingWritten() {
    ChooseCountry("ENGLAND");
    const drib::TeamFile before = Window()->mutableTeamFile();
    // Another country chosen while the extraction lets events run.
    QTimer::singleShot(0, this, [this] { ChooseCountry("FRANCE"); });
    AnswerNextMessage(QMessageBox::Ok);
    Trigger("mnuextractL");
    const QDir folder(ProgramFolder() + "/ENGLAND");
    for (const drib::TeamRecord& team : before.teams)
      QCOMPARE(ToBytes(ReadFile(folder.filePath(QString::fromLatin1(team.teamName()) + ".TEAM"))), ImageOf(team));
  }

  // However many teams fail, a short summary within the screen, the list of
  // files with their reasons in the details, and no "DONE!".
  void extractionSumsUpTheFilesItCouldNotWrite_data() {
    // Columns: how many teams the file keeps, how many of the last ones are blocked, whether CLUB
    // 0 is also read-only, and the summary with %1 for the folder.
    QTest::addColumn<int>("teams");
    QTest::addColumn<int>("blocked");
    QTest::addColumn<bool>("oneReadOnly");
    QTest::addColumn<QString>("summary");
    QTest::newRow("one of six") << 6 << 1 << false
                                << "5 of 6 teams were written to \"%1\"; 1 could not be: It is a folder, not a file.";
    QTest::newRow("243 of 255") << 255 << 243 << false
                                << "12 of 255 teams were written to \"%1\"; 243 could not be: It is a folder, not a file.";
    // The read-only file adds one failure to the 243: 255 - 244 = 11 are written. Since the
    // reasons differ, the summary points to the details.
    QTest::newRow("different reasons") << 255 << 243 << true
                                       << "11 of 255 teams were written to \"%1\"; 244 could not be (the details say why).";
  }
  void extractionSumsUpTheFilesItCouldNotWrite() {
    QFETCH(int, teams);
    QFETCH(int, blocked);
    QFETCH(bool, oneReadOnly);
    QFETCH(QString, summary);
    ChooseCountry("ENGLAND");
    FillToFullFile(Window()->mutableTeamFile());
    // Fills to 255 named teams first, then cuts back to the row's count.
    Window()->mutableTeamFile().teams.resize(std::size_t(teams));
    const QString folder = ProgramFolder() + "/ENGLAND";
    // Folders where the last files should go.
    for (int i = teams - blocked; i < teams; ++i) QVERIFY(QDir().mkpath(folder + QString("/CLUB %1.TEAM").arg(i)));
    QStringList expectedDetails;
    for (int i = teams - blocked; i < teams; ++i)
      expectedDetails << QString("CLUB %1.TEAM: It is a folder, not a file.").arg(i);
    if (oneReadOnly) {
      const QString readOnly = folder + "/CLUB 0.TEAM";
      // 684 bytes of filler, then owner-read-only permissions. It goes first in the details
      // because CLUB 0 is written first, and the details follow team order.
      WriteFile(readOnly, QByteArray(684, 'x'));
      QVERIFY(QFile::setPermissions(readOnly, QFile::ReadOwner));
      expectedDetails.prepend("CLUB 0.TEAM: The file is read-only.");
    }
    QList<MessageSeen> seen;
    QString details;
    bool withinScreen = false;
    // Records the message and its details, checks whether the frame fits the screen's available
    // area, and clicks OK so Trigger can return.
    AnswerMessageBox([&](QMessageBox* box) {
      Record(box, &seen);
      details = box->detailedText();
      withinScreen = box->screen()->availableGeometry().contains(box->frameGeometry());
      box->button(QMessageBox::Ok)->click();
    });
    Trigger("mnuextractL");
    QCOMPARE(seen.size(), 1);
    QCOMPARE(seen[0].icon, QMessageBox::Critical);
    QCOMPARE(seen[0].text, summary.arg(QDir::toNativeSeparators(folder)));
    // One line per failed file, in team order.
    QCOMPARE(details.split('\n'), expectedDetails);
    QVERIFY(withinScreen);
  }

  // The zero timer fires inside the running extraction. It catches the dialog and its first label,
  // and it triggers again; the single DONE message and the 255 files show that the second trigger
  // added nothing.
  void extractionShowsItsProgressOverTheMainWindow() {
    ChooseCountry("ENGLAND");
    FillToFullFile(Window()->mutableTeamFile());
    QPointer<QProgressDialog> progress;
    QString firstLabel;
    QTimer::singleShot(0, this, [&] {
      progress = ProgressOf(Window());
      QVERIFY(progress);
      firstLabel = progress->labelText();
      Trigger("mnuextractL");  // a second extraction while this one runs is not started
    });
    QObject stepsOfThisTest;  // ends the steps' slot with the test
    // Only when a screenshot is asked for. The step waits until the dialog has reached 100, then
    // up to 5000 ms for it to be shown and exposed, then saves the screen.
    if (ScreenshotAsked())
      AtEachEventPass(&stepsOfThisTest, [&] {
        if (!progress || progress->value() < 100) return false;
        // The dialog appears once the work has run for its minimum duration.
        if (QTest::qWaitFor([&] { return progress && progress->isVisible(); }, 5000) &&
            QTest::qWaitForWindowExposed(progress))
          SaveScreenIfAsked("extractionProgress");
        return true;
      });
    QList<MessageSeen> seen;
    AnswerMessageBox([&](QMessageBox* box) {
      Record(box, &seen);
      // The QPointer is null once the dialog has been deleted, so the dialog is gone before the
      // message appears.
      QVERIFY(progress.isNull());  // gone before the message
      box->button(QMessageBox::Ok)->click();
    });
    Trigger("mnuextractL");
    QCOMPARE(seen.size(), 1);
    QCOMPARE(seen[0].text, QString("DONE!"));
    QCOMPARE(seen[0].icon, QMessageBox::Information);
    // Index 0 is shown as the first of the count: "(1 of 255)".
    QCOMPARE(firstLabel, QString("Writing CLUB 0.TEAM (1 of 255)"));
    QVERIFY(progress.isNull());  // gone with the command
    QCOMPARE(FileCount(ProgramFolder() + "/ENGLAND"), 255);
  }

  // Work shorter than the progress dialog's delay.
  void theFinalMessageNamesTheFolderAndOpensIt_data() {
    // One row closes the message with OK; the other clicks the Open Folder button, named
    // cmdOpenFolder.
    QTest::addColumn<bool>("openFolder");
    QTest::newRow("OK") << false;
    QTest::newRow("Open Folder") << true;
  }
  void theFinalMessageNamesTheFolderAndOpensIt() {
    QFETCH(bool, openFolder);
    ChooseCountry("ENGLAND");
    const QString folder = ProgramFolder() + "/ENGLAND";
    UrlCatcher opened;
    // Routes file: URLs to the catcher instead of the desktop. It is unset right after Trigger so
    // later tests are not affected.
    QDesktopServices::setUrlHandler("file", &opened, "open");
    QList<MessageSeen> seen;
    QString details;
    AnswerMessageBox([&](QMessageBox* box) {
      Record(box, &seen);
      details = box->informativeText();
      // Gone, not hidden: a hidden one would still appear by its own timer.
      QVERIFY(!ProgressOf(Window()));
      // The box is more than three times as wide as its title text, so the title is not cut off.
      QVERIFY(box->width() > box->fontMetrics().horizontalAdvance(box->windowTitle()) * 3);
      if (openFolder)
        Find<QPushButton>(box, "cmdOpenFolder")->click();
      else
        box->button(QMessageBox::Ok)->click();
    });
    Trigger("mnuextractL");
    QDesktopServices::unsetUrlHandler("file");
    QCOMPARE(seen.size(), 1);
    QCOMPARE(seen[0].text, QString("DONE!"));
    QCOMPARE(seen[0].title, QString("Dribbledesk"));
    QCOMPARE(details, QString("The files are in \"%1\".").arg(QDir::toNativeSeparators(folder)));
    // The folder's file URL is asked for exactly once with Open Folder, and never with OK.
    QCOMPARE(opened.urls, openFolder ? QList<QUrl>{QUrl::fromLocalFile(folder)} : QList<QUrl>{});
  }

  // Checked from the zero timer while the extraction runs: the dialog's parent, window modality,
  // title, a range from 0 to the team count, and a 500 ms minimum duration.
  void theProgressDialogBelongsToTheMainWindow() {
    ChooseCountry("ENGLAND");
    QTimer::singleShot(0, this, [&] {
      QProgressDialog* progress = ProgressOf(Window());
      QVERIFY(progress);
      QCOMPARE(progress->parentWidget(), static_cast<QWidget*>(Window()));
      QCOMPARE(progress->windowModality(), Qt::WindowModal);
      QCOMPARE(progress->windowTitle(), QString(AppInfo::kTitle));
      QCOMPARE(progress->minimum(), 0);
      QCOMPARE(progress->maximum(), int(Window()->mutableTeamFile().teamCount()));
      QCOMPARE(progress->minimumDuration(), 500);
    });
    AnswerNextMessage(QMessageBox::Ok);
    Trigger("mnuextractL");
  }

  // When the dialog reaches 3, the step counts the files and closes the window. Exactly 3 must
  // exist, and no more may follow, because the extraction only checks for the close between files.
  void closingTheMainWindowStopsTheExtractionBetweenFiles() {
    ChooseCountry("ENGLAND");
    FillToFullFile(Window()->mutableTeamFile());
    const QString folder = ProgramFolder() + "/ENGLAND";
    int writtenAtClose = -1;
    QObject stepsOfThisTest;  // ends the steps' slot with the test
    AtEachEventPass(&stepsOfThisTest, [&] {
      QProgressDialog* progress = ProgressOf(Window());
      if (!progress || progress->value() < 3) return false;
      writtenAtClose = FileCount(folder);
      Window()->close();
      return true;
    });
    Trigger("mnuextractL");  // no message: the window is closed
    QCOMPARE(writtenAtClose, 3);  // the files before the one about to be written
    QCOMPARE(FileCount(folder), writtenAtClose);
    QVERIFY(!ProgressOf(Window()));
  }

  // When the dialog reaches 5, the step clicks its first push-button child as Cancel. The message
  // must say 5 of 255, and exactly CLUB 0 to CLUB 4 must exist.
  void cancelStopsTheExtractionAndSaysHowFarItCame() {
    ChooseCountry("ENGLAND");
    FillToFullFile(Window()->mutableTeamFile());
    const QString folder = ProgramFolder() + "/ENGLAND";
    bool cancelOffered = false;
    QObject stepsOfThisTest;  // ends the steps' slot with the test
    AtEachEventPass(&stepsOfThisTest, [&] {
      QProgressDialog* progress = ProgressOf(Window());
      if (!progress || progress->value() < 5) return false;
      if (auto* cancel = progress->findChild<QPushButton*>()) {
        cancelOffered = true;
        cancel->click();
      }
      return true;
    });
    QList<MessageSeen> seen;
    AnswerNextMessage(QMessageBox::Ok, &seen);
    Trigger("mnuextractL");
    QVERIFY(cancelOffered);
    QCOMPARE(seen.size(), 1);
    QCOMPARE(seen[0].text, QString("Extraction stopped: 5 of 255 teams were written to \"%1\".")
                               .arg(QDir::toNativeSeparators(folder)));
    QCOMPARE(seen[0].icon, QMessageBox::Information);
    QCOMPARE(FileCount(folder), 5);
    for (int i = 0; i < 5; ++i) QVERIFY(QFile::exists(folder + QString("/CLUB %1.TEAM").arg(i)));
  }

  // Each line reads "shirt;name;nationality;position" with CRLF endings. Only the first 16 lines
  // fill players; the 17th is not used.
  void csvImportEntersSixteenRows() {
    ChooseCountry("ENGLAND");
    const drib::TeamRecord before = CurrentTeam();
    QByteArray csv;
    for (int k = 0; k < 16; ++k) csv += QByteArray::number(k + 20) + ";smith " + QByteArray::number(k) + ";SCO;M\r\n";
    csv += "99;IGNORED;ENG;G\r\n";
    WriteFile(ProgramFolder() + "/squad.csv", csv);
    ChooseFileInDialog(ProgramFolder() + "/squad.csv");
    Trigger("mnuImport");
    for (std::size_t k = 0; k < 16; ++k) {
      const drib::PlayerRecord& player = CurrentTeam().players[k];
      // Row k sets shirt k + 20, so row 0 gives 20.
      QCOMPARE(int(player.shirtNumber()), int(k) + 20);
      // The name is stored in upper case: "smith 3" becomes "SMITH 3".
      QCOMPARE(QString::fromLatin1(player.playerName()), QString("SMITH %1").arg(k));
      QCOMPARE(int(player.nationality()), 31);  // SCO
      // positionFace keeps the position in its value divided by 32 and the face in its remainder.
      QCOMPARE(player.positionFace() / 32, 6);  // M
      QCOMPARE(player.positionFace() % 32, before.players[k].positionFace() % 32);  // the face stays
      QCOMPARE(player.bytes[28], before.players[k].bytes[28]);  // PA stays
    }
  }

  void csvImportRefusesABadFileBeforeAnyRowChanges() {
    ChooseCountry("ENGLAND");
    const drib::Bytes before = ImageOf(CurrentTeam());
    QByteArray csv;
    for (int k = 0; k < 16; ++k) csv += k == 9 ? "7;SMITH;ENG\r\n" : "7;SMITH;ENG;M\r\n";
    WriteFile(ProgramFolder() + "/bad.csv", csv);
    QList<MessageSeen> seen;
    ChooseFileInDialog(ProgramFolder() + "/bad.csv");
    AnswerNextMessage(QMessageBox::Ok, &seen);
    Trigger("mnuImport");
    QCOMPARE(seen.size(), 1);
    QVERIFY2(seen[0].text.contains("line 10"), qPrintable(seen[0].text));
    QCOMPARE(ImageOf(CurrentTeam()), before);
  }

  // Typing "X" changes player 0, so the page must carry the edited box text. The page is written
  // next to the program under the team's name and has 22 CRLF line ends.
  void htmlRosterIsWrittenAfterTheTeamName() {
    ChooseCountry("ENGLAND");
    QTest::keyClicks(Box("txtPlayer_0"), "X");
    Trigger("mnuHTML");
    const QString path = ProgramFolder() + "/" + Box("txtTeam")->text() + ".html";
    const QByteArray page = ReadFile(path);
    QCOMPARE(page.count("\r\n"), 22);
    QVERIFY(page.contains(QString("%1. %2</td>").arg(Box("txtNum_0")->text(), Box("txtPlayer_0")->text()).toLatin1()));
    QVERIFY(page.contains("charset=windows-1252"));
    // The status bar names the page and links to it.
    auto* written = Find<QLabel>(Window(), "lblWritten");
    // The link target is the file URL, fully encoded; the visible name is HTML-escaped.
    QCOMPARE(written->text(), QString("Wrote <a href=\"%1\">%2</a>")
                                  .arg(QUrl::fromLocalFile(path).toString(QUrl::FullyEncoded),
                                       QFileInfo(path).fileName().toHtmlEscaped()));
    QVERIFY(written->toolTip().startsWith(QDir::toNativeSeparators(path) + "\n"));
    QVERIFY(written->openExternalLinks());
    // A name is text, not markup (angle brackets do not make a file name).
    Box("txtTeam")->setText("R&D <B>");
    Trigger("mnuHTML");
    QVERIFY2(written->text().endsWith(">R&amp;D _B_.html</a>"), qPrintable(written->text()));
  }

  // The input dialog offers 1794 and is accepted. The new team goes at the end with index equal to
  // the old count, head bytes 7 and 2, and the country number shown in txtTeamNo. The list gains
  // NONAME but nothing is selected, so the team box keeps its text.
  void addTeamAppendsABlankTeamWithTheGivenNumber() {
    ChooseCountry("ENGLAND");
    const int count = List("cmbTeams")->count();
    const QString shownTeam = Box("txtTeam")->text();
    AnswerInputDialog([](QInputDialog* box) {
      QCOMPARE(box->labelText(), QString("Please write the unique General Team Number : "));
      QCOMPARE(box->textValue(), QString("1794"));
      QCOMPARE(box->windowTitle(), QString("Dribbledesk"));
      box->accept();
    });
    Trigger("mnuAddTEam");
    const drib::TeamFile& file = Window()->mutableTeamFile();
    QCOMPARE(int(file.teamCount()), count + 1);
    const drib::TeamRecord& added = file.teams.back();
    QCOMPARE(int(added.head[2]), 7);
    QCOMPARE(int(added.head[3]), 2);
    QCOMPARE(int(added.teamIndex()), count);
    QCOMPARE(int(added.countryNumber()), Box("txtTeamNo")->text().toInt());
    QCOMPARE(List("cmbTeams")->count(), count + 1);
    QCOMPARE(List("cmbTeams")->itemText(count), QString("NONAME"));
    QCOMPARE(List("cmbTeams")->currentIndex(), -1);
    QCOMPARE(Box("txtTeam")->text(), shownTeam);

    // With no team selected, the commands that need one do nothing.
    Trigger("mnuExportT");
    Trigger("mnuextractL");
    Trigger("mnuHTML");
    QVERIFY(!QDir(ProgramFolder() + "/ENGLAND").exists());
  }

  // Cancel counts as an empty answer; "-5" passes the length and digit checks in the row's terms
  // but fails the range check.
  void addTeamRefusals_data() {
    QTest::addColumn<QString>("answer");
    QTest::addColumn<QString>("message");
    QTest::newRow("cancel") << QString() << "Team not added. Numeric value is empty.";
    QTest::newRow("five digits") << "12345" << "Team not added. Too long numeric value of Team ID";
    QTest::newRow("not a number") << "12a" << "Team not added. Not numeric value of Team ID";
    QTest::newRow("negative") << "-5" << "Team not added. The General Team Number must be a whole number from 0 to 65535.";
  }
  void addTeamRefusals() {
    QFETCH(QString, answer);
    QFETCH(QString, message);
    ChooseCountry("ENGLAND");
    const std::size_t count = Window()->mutableTeamFile().teamCount();
    AnswerInputDialog([answer](QInputDialog* box) {
      // Rejecting the dialog is the cancel path; a void expression may be returned from a void
      // lambda.
      if (answer.isEmpty()) return box->reject();
      box->setTextValue(answer);
      box->accept();
    });
    QList<MessageSeen> seen;
    AnswerNextMessage(QMessageBox::Ok, &seen);
    Trigger("mnuAddTEam");
    QCOMPARE(seen.size(), 1);
    QCOMPARE(seen[0].text, message);
    QCOMPARE(seen[0].icon, QMessageBox::Information);
    // Every refusal leaves the team count unchanged.
    QCOMPARE(Window()->mutableTeamFile().teamCount(), count);
  }

  void aFullFileTakesNoTeam() {
    ChooseCountry("ENGLAND");
    // Resizing to 255 reaches the limit, so Add Team must refuse and leave the count at 255.
    Window()->mutableTeamFile().teams.resize(255);
    QList<MessageSeen> seen;
    AnswerNextMessage(QMessageBox::Ok, &seen);
    Trigger("mnuAddTEam");
    QCOMPARE(seen.size(), 1);
    QCOMPARE(seen[0].text, QString("Team not added. A team file holds at most 255 teams."));
    QCOMPARE(int(Window()->mutableTeamFile().teamCount()), 255);
  }
};

// Creates the application and runs every private slot in order; the moc include is needed because
// both Q_OBJECT classes live in this .cpp file.
QTEST_MAIN(TestExchange)
#include "tst_Exchange.moc"
