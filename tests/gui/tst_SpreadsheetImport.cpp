// Import Spreadsheet and Export Spreadsheet through the main window's menus:
// the list of changes, OK, Undo, Cancel and a refused table.
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>
#include <QtTest>

#include "MainWindowFixture.h"
#include "core/teamdata/PositionFace.h"
#include "gui/teamdata/TeamEdits.h"

using namespace guitest;

namespace {
// Replaces any existing file at the path. QVERIFY returns from this helper only, so the caller
// carries on after a failed open.
void WriteFile(const QString& path, const QByteArray& bytes) {
  QFile file(path);
  QVERIFY(file.open(QIODevice::WriteOnly));
  file.write(bytes);
}

// Edits of the open file (TEAM.008) and of another file of the folder (TEAM.013).
const QByteArray kEdits =
    "file;team;row;PA;VE;playerName;nationalityCode;position;face;shirtNumber\r\n"
    "TEAM.008;0;5;12;1.5E1;REN\xC3\x89 S\xC3\x98RENSEN;GER;A;2;99\r\n"
    "TEAM.013;1;3;3;4;NEW NAME;FRA;M;0;7\r\n";

// Sets on a record the same fields a row of kEdits sets, so the expected bytes can be built.
// Position and face are combined by EncodePositionFace before being stored.
void EditPlayer(drib::PlayerRecord& player, int pa, int ve, const std::string& name, int nationality, int position,
                int face, int shirt) {
  player.setSkill(drib::Skill::PA, pa);
  player.setSkill(drib::Skill::VE, ve);
  player.setPlayerName(name);
  player.setNationality(static_cast<std::uint8_t>(nationality));
  player.setPositionFace(drib::EncodePositionFace(position, face));
  player.setShirtNumber(static_cast<std::uint8_t>(shirt));
}
}  // namespace

class TestSpreadsheetImport : public QObject, MainWindowFixture {
  Q_OBJECT

  void Trigger(const char* action) { Action(action)->trigger(); }

  drib::Bytes FileBytes(const QString& name) { return ToBytes(ReadFile(DataFile(name))); }

 private slots:
  void initTestCase() { QApplication::setQuitOnLastWindowClosed(false); }
  // Every test starts with ENGLAND (TEAM.008) open from the demo folder and edits.csv written into
  // the program folder.
  void init() {
    SetUp();
    OpenDemoFolder();
    ChooseCountry("ENGLAND");
    WriteFile(ProgramFolder() + "/edits.csv", kEdits);
  }
  void cleanup() { TearDown(); }

  void okAppliesTheListedChangesAndUndoTakesBackTheOpenFiles() {
    const drib::TeamFile openBefore = Window()->teamFile();
    const drib::Bytes englandOnDisk = FileBytes("TEAM.008");
    drib::TeamFile france = drib::DecodeTeamFile(FileBytes("TEAM.013"));
    QStringList listed;
    QString count;
    // The file choice and the changes dialog are answered before the menu action is triggered,
    // because the action opens them itself.
    ChooseFileInDialog(ProgramFolder() + "/edits.csv");
    AnswerDialog([&](QDialog* dialog) {
      auto* list = Find<QTreeWidget>(dialog, "lstChanges");
      // Each listed change is flattened to its column texts joined by '|', so rows can be picked
      // out with filter.
      for (int i = 0; i < list->topLevelItemCount(); ++i) {
        QStringList cells;
        for (int c = 0; c < list->columnCount(); ++c) cells << list->topLevelItem(i)->text(c);
        listed << cells.join('|');
      }
      count = Find<QLabel>(dialog, "lblChangeCount")->text();
      QTest::mouseClick(Find<QPushButton>(dialog, "cmdOK"), Qt::LeftButton);
    });
    Trigger("mnuImportSheet");
    // The 11 changes are 6 from the TEAM.008 row and the 5 from the TEAM.013 row checked below.
    QCOMPARE(count, QString("11 changes in 2 team files. Apply them?"));
    QCOMPARE(listed.size(), 11);
    const QStringList names = listed.filter("|playerName|");
    QCOMPARE(names.size(), 2);
    // The name row shows the old name quoted, then the new one. Only its start and end are
    // checked, since the old name is not fixed here.
    QVERIFY2(names[0].startsWith(
                 QString::fromUtf8("TEAM.008|0 ROYAL NETHERBY A|5 REN\xC3\x89 S\xC3\x98RENSEN|playerName|\"")),
             qPrintable(names[0]));
    QVERIFY2(names[0].endsWith(QString::fromUtf8("\"|\"REN\xC3\x89 S\xC3\x98RENSEN\"")), qPrintable(names[0]));
    QCOMPARE(listed.filter("TEAM.013|1 ").size(), 5);

    // The other file is written at once, as the command-line tool writes it.
    EditPlayer(france.teams[1].players[3], 3, 4, "NEW NAME", 12, 6, 0, 7);
    QCOMPARE(FileBytes("TEAM.013"), drib::TeamFileImage(france));
    // The open file holds its changes unsaved, as one step.
    drib::TeamFile england = openBefore;
    // VE 1.5E1 in the sheet must land as 15, and the UTF-8 name is stored as the Latin-1 bytes
    // \xC9 and \xD8.
    EditPlayer(england.teams[0].players[5], 12, 15, "REN\xC9 S\xD8RENSEN", 13, 7, 2, 99);
    QCOMPARE(Window()->teamFile().teams[0].players[5].bytes, england.teams[0].players[5].bytes);
    // The open file on disk stays as it was until the user saves it.
    QCOMPARE(FileBytes("TEAM.008"), englandOnDisk);
    QVERIFY(Window()->edits()->Unsaved());
    QCOMPARE(Action("mnuUndo")->text(), QString("&Undo Import Spreadsheet"));
    QCOMPARE(Box("txtPlayer_5")->text(), QString::fromUtf8("REN\xC3\x89 S\xC3\x98RENSEN"));

    Trigger("mnuUndo");
    QCOMPARE(Window()->teamFile().teams[0].players[5].bytes, openBefore.teams[0].players[5].bytes);
    QCOMPARE(FileBytes("TEAM.013"), drib::TeamFileImage(france));  // written files stay written
  }

  void cancelChangesNothing() {
    const drib::TeamFile openBefore = Window()->teamFile();
    const drib::Bytes france = FileBytes("TEAM.013");
    ChooseFileInDialog(ProgramFolder() + "/edits.csv");
    AnswerDialog([](QDialog* dialog) { QTest::mouseClick(Find<QPushButton>(dialog, "cmdCancel"), Qt::LeftButton); });
    Trigger("mnuImportSheet");
    QCOMPARE(drib::TeamFileImage(Window()->teamFile()), drib::TeamFileImage(openBefore));
    QCOMPARE(FileBytes("TEAM.013"), france);
    QVERIFY(!Window()->edits()->Unsaved());
  }

  void aBadCellShowsTheErrorsAndChangesNothing() {
    WriteFile(ProgramFolder() + "/bad.csv", kEdits + "TEAM.013;2;3;3;16;X;FRA;M;0;7\r\n");
    const drib::TeamFile openBefore = Window()->teamFile();
    const drib::Bytes france = FileBytes("TEAM.013");
    QList<MessageSeen> seen;
    ChooseFileInDialog(ProgramFolder() + "/bad.csv");
    AnswerNextMessage(QMessageBox::Ok, &seen);
    Trigger("mnuImportSheet");
    QCOMPARE(seen.size(), 1);
    QVERIFY2(seen[0].text.contains("line 4, skills.VE: 16 is outside 0..15"), qPrintable(seen[0].text));
    QVERIFY(seen[0].text.endsWith("Nothing was changed."));
    QCOMPARE(seen[0].icon, QMessageBox::Critical);
    QCOMPARE(drib::TeamFileImage(Window()->teamFile()), drib::TeamFileImage(openBefore));
    QCOMPARE(FileBytes("TEAM.013"), france);
  }

  void exportWritesBothTablesWithTheOpenFileAsShown() {
    // A typed, unsaved coach edit must show up in the export, so the export is taken from the
    // window's data rather than the file on disk.
    QTest::keyClicks(Box("txtCoach"), "X");
    const QString coach = Box("txtCoach")->text();
    QList<MessageSeen> seen;
    ChooseFileInDialog(ProgramFolder() + "/league.csv");
    AnswerNextMessage(QMessageBox::Ok, &seen);
    Trigger("mnuExportSheet");
    QCOMPARE(seen.size(), 1);
    const QString players = QString::fromUtf8(ReadFile(ProgramFolder() + "/league.csv"));
    // The team table is written beside the chosen file, under its name with -teams added.
    const QString teams = QString::fromUtf8(ReadFile(ProgramFolder() + "/league-teams.csv"));
    // The players table starts with a UTF-8 byte order mark and uses commas, while the imported
    // sheet used semicolons.
    QVERIFY(players.startsWith(QString::fromUtf8("\xEF\xBB\xBF") + "file,country,team,teamName,row,"));
    // One header line plus 16 player rows per team; the four counts add up to 23 teams, so 1 + 16
    // * 23 = 369 lines.
    QCOMPARE(players.count("\r\n"), 1 + 16 * (6 + 5 + 8 + 4));
    QCOMPARE(teams.count("\r\n"), 1 + 6 + 5 + 8 + 4);
    QVERIFY2(teams.contains("," + coach + ","), qPrintable(teams.left(400)));
  }
};

QTEST_MAIN(TestSpreadsheetImport)
#include "tst_SpreadsheetImport.moc"
