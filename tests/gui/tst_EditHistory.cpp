// Undo and redo of the user's edits, the unsaved mark in the status bar, the
// question before unsaved edits would be lost, and a file changed on disk
// while it is open, all through the main window as a user works in it.
#include <QCheckBox>
#include <QFileDialog>
#include <QInputDialog>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QTreeWidget>
#include <QtTest>

#include "GridTestSupport.h"
#include "MainWindowFixture.h"
#include "Screenshot.h"
#include "core/teamdata/EditHistory.h"

using namespace guitest;
using gridtest::Decode;
using gridtest::TypeOver;

namespace {
void WriteFile(const QString& path, const QByteArray& bytes) {
  QFile file(path);
  QVERIFY(file.open(QIODevice::WriteOnly));
  file.write(bytes);
}
}  // namespace

class TestEditHistory : public QObject, MainWindowFixture {
  Q_OBJECT

  QString England() { return DataFile("TEAM.008"); }
  QByteArray Image() {
    const drib::Bytes image = drib::TeamFileImage(Window()->teamFile());
    return QByteArray(reinterpret_cast<const char*>(image.data()), static_cast<qsizetype>(image.size()));
  }
  QString Status() { return Find<QLabel>(Window(), "lblStatus")->text(); }
  void Undo() { Action("mnuUndo")->trigger(); }
  void Redo() { Action("mnuRedo")->trigger(); }
  void Save() { Action("mnuSave")->trigger(); }
  void RightClickFace(int r) {
    QTest::mouseClick(Find<QLabel>(Window(), QString("picFace_%1").arg(r)), Qt::RightButton);
    QMenu* menu = Find<QMenu>(Window(), "mnuPlayers");
    QVERIFY(QTest::qWaitFor([menu] { return menu->isVisible(); }));
    menu->hide();
  }
  // Runs `command`, checks it made one step of that name, then undoes it and
  // checks that the file is back to its bytes from before.
  void CheckUndone(const QString& name, const std::function<void()>& command) {
    const QByteArray before = Image();
    command();
    QVERIFY2(Image() != before, qPrintable(name + " changed nothing"));
    QCOMPARE(Action("mnuUndo")->text(), "&Undo " + name);
    Undo();
    QCOMPARE(Image(), before);
    QCOMPARE(Action("mnuRedo")->text(), "&Redo " + name);
    QCOMPARE(Status(), QString());
  }
  // Players > Find Player, a search, and Enter on a player of FRANCE.
  void ChooseFoundPlayerOfFrance() {
    Action("mnuFindPlayer")->trigger();
    QTest::keyClicks(Find<QLineEdit>(Window(), "txtFind"), "a");
    auto* results = Find<QTreeWidget>(Window(), "lstFound");
    QTreeWidgetItem* french = nullptr;
    for (int i = 0; i < results->topLevelItemCount() && !french; ++i)
      if (results->topLevelItem(i)->text(2) == "FRANCE") french = results->topLevelItem(i);
    QVERIFY(french);
    results->setFocus();
    results->setCurrentItem(french);
    QTest::keyClick(results, Qt::Key_Return);
  }
  void EditCoach() { TypeOver(Box("txtCoach"), "NEW COACH"); }
  // Bytes after the last team, which the editor carries without reading them.
  const QByteArray kTrailer = QByteArray::fromHex("deadbeef000102037f80fe00");
  // ENGLAND saved once with every team shown, so that showing a team writes
  // nothing back, then given a byte at offset 0 and a trailer by another
  // program, and opened again: every byte of it is one the user may lose.
  QByteArray OpenEnglandWithTrailer() {
    for (int team = List("cmbTeams")->count() - 1; team >= 0; --team) ChooseTeam(team);
    Save();
    QByteArray file = ReadFile(England());
    file[0] = char(0x77);
    file += kTrailer;
    WriteFile(England(), file);
    ChooseCountry("ENGLAND");
    return file;
  }
  // Answers the question about the file changed on disk with Overwrite.
  void SaveAndOverwrite() {
    QList<MessageSeen> seen;
    AnswerMessageBox([&seen](QMessageBox* box) {
      seen.append({box->windowTitle(), box->text(), box->icon()});
      box->button(QMessageBox::Save)->click();
    });
    Save();
    QCOMPARE(seen.size(), 1);
    QVERIFY2(seen[0].text.startsWith("TEAM.008 has been changed on disk"), qPrintable(seen[0].text));
  }

 private slots:
  void initTestCase() { QApplication::setQuitOnLastWindowClosed(false); }
  void init() {
    SetUp();
    OpenDemoFolder();
    ChooseCountry("ENGLAND");
  }
  void cleanup() { TearDown(); }

  void undoAndRedoMenuItemsSitAtTheTopOfTheEditMenu() {
    const QList<QAction*> items = Find<QMenu>(Window(), "mnuEdit")->actions();
    QCOMPARE(items[0]->objectName(), QString("mnuUndo"));
    QCOMPARE(items[1]->objectName(), QString("mnuRedo"));
    QCOMPARE(Action("mnuUndo")->shortcut(), QKeySequence("Ctrl+Z"));
    QCOMPARE(Action("mnuRedo")->shortcuts(), (QList<QKeySequence>{QKeySequence("Ctrl+Shift+Z"), QKeySequence("Ctrl+Y")}));
    QVERIFY(!Action("mnuUndo")->isEnabled());
    QVERIFY(!Action("mnuRedo")->isEnabled());
    QCOMPARE(Status(), QString());
  }

  void editsInTwoTeamsUndoneSaveTheOpenedFileAndRedoneSaveTheEdits() {
    // Showing a team stores the price its skills give; a file saved once with
    // both teams shown holds them already, so every byte that differs below
    // comes from the edits.
    ChooseTeam(1);
    ChooseTeam(0);
    Save();
    ChooseCountry("ENGLAND");
    const QByteArray opened = ReadFile(England());
    TypeOver(Box("txtCoach"), "NEW COACH");
    TypeOver(Box("txtP_5"), "9");
    ChooseTeam(1);
    TypeOver(Box("txtPlayer_3"), "JONES");
    QCOMPARE(Action("mnuUndo")->text(), QString("&Undo Typing in NAME"));
    QCOMPARE(Status(), QString("Unsaved changes in TEAM.008"));
    Save();
    const QByteArray edited = ReadFile(England());
    QVERIFY(edited != opened);

    Undo();
    QCOMPARE(Box("txtPlayer_3")->text(), QString::fromLatin1(Window()->teamFile().teams[1].players[3].playerName()));
    Undo();
    // The step of another team puts that team on show.
    QCOMPARE(Window()->currentTeamIndex(), 0);
    QCOMPARE(List("cmbTeams")->currentIndex(), 0);
    QCOMPARE(Action("mnuUndo")->text(), QString("&Undo Typing in Coach"));
    Undo();
    QVERIFY(!Action("mnuUndo")->isEnabled());
    QCOMPARE(Action("mnuUndo")->text(), QString("&Undo"));
    QCOMPARE(Box("txtCoach")->text(), QString::fromLatin1(Window()->teamFile().teams[0].coachName()));
    QCOMPARE(Status(), QString("Unsaved changes in TEAM.008"));  // the file on disk holds the edits
    Save();
    QCOMPARE(ReadFile(England()), opened);

    for (int i = 0; i < 3; ++i) Redo();
    QVERIFY(!Action("mnuRedo")->isEnabled());
    QCOMPARE(Window()->currentTeamIndex(), 1);
    QCOMPARE(Box("txtPlayer_3")->text(), QString("JONES"));
    Save();
    QCOMPARE(ReadFile(England()), edited);
  }

  void keystrokesInOneBoxAreOneStepAndTheShortcutsReachIt() {
    const QByteArray before = Image();
    TypeOver(Box("txtTeam"), "ROVERS");
    TypeOver(Box("txtV_6"), "12");
    QCOMPARE(Action("mnuUndo")->text(), QString("&Undo Typing in VE"));
    // The keys pressed in the box that has the focus reach the menu items,
    // not the box's own undo.
    QLineEdit* focused = Box("txtV_6");
    QCOMPARE(QApplication::focusWidget(), focused);
    QTest::keyClick(focused, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(Action("mnuUndo")->text(), QString("&Undo Typing in Team"));
    QTest::keyClick(focused, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(Image(), before);
    QTest::keyClick(focused, Qt::Key_Y, Qt::ControlModifier);
    QCOMPARE(Box("txtTeam")->text(), QString("ROVERS"));
    QTest::keyClick(focused, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(Box("txtV_6")->text(), QString("12"));
    QCOMPARE(int(Window()->teamFile().teams[0].players[6].skill(drib::Skill::VE)), 12);
  }

  void pasteCsvImportCalculatorTeamIndexFaceAndAddTeamAreUndone() {
    RightClickFace(4);
    Action("mnuCopyPLR")->trigger();
    auto* buffer = Window()->findChild<QDialog*>("frmBuffer");
    if (buffer) buffer->close();
    CheckUndone("Paste Player", [this] {
      RightClickFace(9);
      Action("mnuPastePLR")->trigger();
    });

    QByteArray csv;
    for (int k = 0; k < 16; ++k) csv += QByteArray::number(k + 20) + ";smith;SCO;M\r\n";
    WriteFile(ProgramFolder() + "/squad.csv", csv);
    CheckUndone("Import CSV File", [this] {
      ChooseFileInDialog(ProgramFolder() + "/squad.csv");
      Action("mnuImport")->trigger();
    });
    QCOMPARE(Box("txtPlayer_15")->text(), QString::fromLatin1(Window()->teamFile().teams[0].players[15].playerName()));

    CheckUndone("Calculate", [this] {
      PickInList(List("cmbClass_7"), 30);
      QTest::mouseClick(Find<QPushButton>(Window(), "cmdCalc_7"), Qt::LeftButton);
    });

    CheckUndone("Team Index", [this] {
      AnswerDialog([](QDialog* dialog) {
        auto* list = Find<QListWidget>(dialog, "lstIndex");
        for (int row : {0, 5}) QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(row)).center());
        dialog->close();
      });
      Find<QPushButton>(Window(), "cmdLoadIndex")->click();
    });

    CheckUndone("Face", [this] { QTest::mouseClick(Find<QLabel>(Window(), "picFace_3"), Qt::LeftButton); });

    const int teams = List("cmbTeams")->count();
    CheckUndone("Add Team", [this] {
      AnswerInputDialog([](QInputDialog* box) { box->accept(); });
      Action("mnuAddTEam")->trigger();
    });
    QCOMPARE(List("cmbTeams")->count(), teams);
  }

  // The bytes after the last team stay behind it: the added team goes
  // before them, and undoing it gives the file back byte for byte.
  void addTeamSaveUndoSaveGivesTheFileBackExactly() {
    const QByteArray opened = OpenEnglandWithTrailer();
    QCOMPARE(Image(), opened);
    const int teams = List("cmbTeams")->count();
    const qsizetype records = 2 + 684 * teams;
    AnswerInputDialog([](QInputDialog* box) { box->accept(); });
    Action("mnuAddTEam")->trigger();
    Save();
    const QByteArray added = ReadFile(England());
    QCOMPARE(added.size(), opened.size() + 684);
    QCOMPARE(added[0], char(0x77));
    QCOMPARE(int(added[1]), teams + 1);
    QCOMPARE(added.mid(2, records - 2), opened.mid(2, records - 2));
    QCOMPARE(Decode(added).teams[std::size_t(teams)].teamName(), std::string("NONAME"));
    QCOMPARE(added.right(kTrailer.size()), kTrailer);

    Undo();
    Save();
    QCOMPARE(ReadFile(England()), opened);
    Redo();
    Save();
    QCOMPARE(ReadFile(England()), added);
  }

  void undoingAnAddedTeamOnShowShowsTheLastTeam() {
    const int teams = List("cmbTeams")->count();
    AnswerInputDialog([](QInputDialog* box) { box->accept(); });
    Action("mnuAddTEam")->trigger();
    ChooseTeam(teams);
    TypeOver(Box("txtCoach"), "NEW COACH");
    Undo();
    QCOMPARE(Box("txtCoach")->text(), QString("NONAME"));
    Undo();
    QCOMPARE(List("cmbTeams")->count(), teams);
    QCOMPARE(Window()->currentTeamIndex(), teams - 1);
    QCOMPARE(List("cmbTeams")->currentIndex(), teams - 1);
    QCOMPARE(Box("txtTeam")->text(), List("cmbTeams")->itemText(teams - 1));
    Redo();
    QCOMPARE(List("cmbTeams")->count(), teams + 1);
    QCOMPARE(Window()->currentTeamIndex(), teams);
    QCOMPARE(Box("txtTeam")->text(), QString("NONAME"));
  }

  void showingATeamIsNoEdit() {
    for (int team = 1; team < List("cmbTeams")->count(); ++team) ChooseTeam(team);
    QVERIFY(!Action("mnuUndo")->isEnabled());
    QCOMPARE(Status(), QString());
  }

  void statusBarAndTeamListAfterASave() {
    TypeOver(Box("txtTeam"), "RENAMED");
    QCOMPARE(List("cmbTeams")->currentIndex(), 0);
    Save();
    QVERIFY2(Status().startsWith("Saved TEAM.008 at "), qPrintable(Status()));
    QCOMPARE(List("cmbTeams")->itemText(0), QString("RENAMED"));
    QCOMPARE(List("cmbTeams")->currentIndex(), 0);
    QVERIFY(Action("mnuUndo")->isEnabled());

    Undo();
    QCOMPARE(Status(), QString("Unsaved changes in TEAM.008"));
    QCOMPARE(List("cmbTeams")->itemText(0), QString::fromLatin1(Window()->teamFile().teams[0].teamName()));
    Redo();
    QCOMPARE(Status(), QString());
  }

  void aFailedSaveKeepsTheUnsavedMark() {
    EditCoach();
    QFile::setPermissions(England(), QFile::ReadOwner | QFile::ReadGroup);
    QList<MessageSeen> seen;
    AnswerNextMessage(QMessageBox::Ok, &seen);
    Save();
    QFile::setPermissions(England(), QFile::ReadOwner | QFile::WriteOwner);
    QCOMPARE(seen.size(), 1);
    QVERIFY(seen[0].text.startsWith("Could not save the team file"));
    QCOMPARE(Status(), QString("Unsaved changes in TEAM.008"));
  }

  // The question before the open file is replaced or closed, on every way
  // there, with each answer.
  void unsavedEditsAreAskedAbout_data() {
    QTest::addColumn<QString>("way");
    QTest::addColumn<int>("answer");
    for (const char* way : {"another country", "the same country", "Load Team File", "Open", "close", "Find Player"})
      for (auto answer : {QMessageBox::Save, QMessageBox::Discard, QMessageBox::Cancel})
        QTest::addRow("%s, %s", way,
                      answer == QMessageBox::Save ? "Save" : answer == QMessageBox::Discard ? "Discard" : "Cancel")
            << QString(way) << int(answer);
  }
  void unsavedEditsAreAskedAbout() {
    QFETCH(QString, way);
    QFETCH(int, answer);
    const QByteArray opened = ReadFile(England());
    EditCoach();
    const QByteArray edited = Image();
    QList<MessageSeen> seen;
    AnswerNextMessage(QMessageBox::StandardButton(answer), &seen);
    const bool goesOn = answer != QMessageBox::Cancel;
    if (way == "another country") {
      ChooseCountry("FRANCE");
    } else if (way == "the same country") {
      ChooseCountry("ENGLAND");
    } else if (way == "Load Team File") {
      if (goesOn) AnswerFileDialog([](QFileDialog* dialog) { dialog->reject(); });
      Action("mnuLoadTfile")->trigger();
    } else if (way == "Open") {
      // The question comes once another folder is confirmed.
      AnswerDialog([](QDialog* dialog) { QTest::mouseClick(guitest::Find<QPushButton>(dialog, "cmdOK"), Qt::LeftButton); });
      Action("mnuOpen")->trigger();
    } else if (way == "Find Player") {
      ChooseFoundPlayerOfFrance();
    } else {
      Window()->close();
    }
    QCOMPARE(seen.size(), 1);
    QCOMPARE(seen[0].text, QString("Save changes to TEAM.008 (ENGLAND)?"));
    QCOMPARE(seen[0].title, QString("Dribbledesk"));
    QCOMPARE(seen[0].icon, QMessageBox::Question);
    QCOMPARE(ReadFile(England()) == opened, answer != QMessageBox::Save);
    if (goesOn) {
      if (way == "close")
        QVERIFY(!Window()->isVisible());
      else
        QCOMPARE(Status(), way == "Open"             ? QString("Choose a country")
                           : way == "Load Team File" ? "Ctrl+O opens " + QDir::toNativeSeparators(DataFile(""))
                                                     : QString());
      if (way == "another country" || way == "Find Player") QCOMPARE(List("cmbNTEAMS")->currentText(), QString("FRANCE"));
      if (way == "the same country") QCOMPARE(Box("txtCoach")->text(), QString::fromLatin1(Window()->teamFile().teams[0].coachName()));
      return;
    }
    QCOMPARE(Image(), edited);
    QCOMPARE(List("cmbNTEAMS")->currentText(), QString("ENGLAND"));
    QCOMPARE(Box("txtCoach")->text(), QString("NEW COACH"));
    QCOMPARE(Status(), QString("Unsaved changes in TEAM.008"));
    QVERIFY(Window()->isVisible());
  }

  // After Discard the window shows nothing of the discarded team and takes no
  // typing for it; Save and TACTICS are off until a file is open again.
  void aDiscardedTeamLeavesNothingOnShow_data() {
    QTest::addColumn<QString>("way");
    QTest::newRow("Open") << "Open";
    QTest::newRow("Load Team File, cancelled") << "cancelled";
    QTest::newRow("Load Team File, unreadable") << "unreadable";
  }
  void aDiscardedTeamLeavesNothingOnShow() {
    QFETCH(QString, way);
    const QByteArray opened = ReadFile(England());
    EditCoach();
    QList<MessageSeen> seen;
    // Discard by its access key, which the question takes without Alt too.
    AnswerMessageBox([&seen](QMessageBox* box) {
      Record(box, &seen);
      QCOMPARE(box->button(QMessageBox::Discard)->text(), QString("&Discard"));
      QTest::keyClick(box, Qt::Key_D);
      QTRY_VERIFY(!box->isVisible());  // the button is pressed as a click would
    });
    if (way == "Open") {
      AnswerDialog([](QDialog* dialog) { QTest::mouseClick(guitest::Find<QPushButton>(dialog, "cmdOK"), Qt::LeftButton); });
      Action("mnuOpen")->trigger();
    } else {
      if (way == "cancelled")
        AnswerFileDialog([](QFileDialog* dialog) { dialog->reject(); });
      else
        ChooseFileInDialog(ProgramFolder() + "/TEAM.999");
      if (way == "unreadable") AnswerNextMessage(QMessageBox::Ok, &seen);
      Action("mnuLoadTfile")->trigger();
    }
    QCOMPARE(seen.size(), way == "unreadable" ? 2 : 1);
    QCOMPARE(Window()->windowTitle(), QString("Dribbledesk"));
    for (const char* name : {"txtTeam", "txtCoach", "txtPlayer_0", "txtV_6", "txtUefa"}) {
      QCOMPARE(Box(name)->text(), QString());
      if (QString(name) != "txtUefa") QVERIFY2(!Box(name)->isEnabled(), name);
    }
    QCOMPARE(List("cmbTeams")->count(), 0);
    QVERIFY(!Action("mnuSave")->isEnabled());
    QVERIFY(!Find<QPushButton>(Window(), "cmdSave")->isEnabled());
    QVERIFY(!Find<QPushButton>(Window(), "cmdLoadIndex")->isEnabled());
    QTest::keyClick(Window(), Qt::Key_S, Qt::ControlModifier);
    QCOMPARE(ReadFile(England()), opened);
    if (way != "Open") return;
    // A country chosen again shows its team and takes edits.
    ChooseCountry("ENGLAND");
    QVERIFY(Box("txtCoach")->isEnabled());
    QVERIFY(Action("mnuSave")->isEnabled());
    QCOMPARE(Box("txtTeam")->text(), QString::fromLatin1(Window()->teamFile().teams[0].teamName()));
  }

  // Undo and redo leave the focus in the box the user typed in, so that the
  // next letter goes there and not into the team list.
  void undoAndRedoKeepTheFocus_data() {
    QTest::addColumn<QString>("box");
    QTest::newRow("Coach") << "txtCoach";
    QTest::newRow("Team") << "txtTeam";
    QTest::newRow("a skill") << "txtV_6";
  }
  void undoAndRedoKeepTheFocus() {
    QFETCH(QString, box);
    ChooseTeam(1);
    const QString team = List("cmbTeams")->currentText();
    QLineEdit* typed = Box(box);
    QTest::mouseClick(typed, Qt::LeftButton);
    QTest::keyClick(typed, Qt::Key_End);
    QTest::keyClicks(typed, box == "txtV_6" ? "1" : "X");
    QTest::keyClick(typed, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(QApplication::focusWidget(), typed);
    QTest::keyClick(typed, Qt::Key_Y, Qt::ControlModifier);
    QCOMPARE(QApplication::focusWidget(), typed);
    QTest::keyClick(typed, Qt::Key_Z, Qt::ControlModifier);
    QTest::keyClicks(QApplication::focusWidget(), "V");
    QCOMPARE(Window()->currentTeamIndex(), 1);
    QCOMPARE(List("cmbTeams")->currentIndex(), 1);
    QVERIFY2(typed->text().endsWith('V') || box == "txtV_6", qPrintable(typed->text()));
    if (box != "txtTeam") QCOMPARE(List("cmbTeams")->currentText(), team);
  }

  // While no file is open and the countries are listed, the status bar says
  // to choose one.
  void theStatusBarSaysToChooseACountry() {
    QCOMPARE(Status(), QString());  // ENGLAND is open
    Window()->ReadDataFolder();
    QCOMPARE(Status(), QString("Choose a country"));
    ChooseCountry("FRANCE");
    QCOMPARE(Status(), QString());
    // Load Team File empties the country list; cancelled, no file is open,
    // and Open is the way back to the countries.
    AnswerFileDialog([](QFileDialog* dialog) { dialog->reject(); });
    Action("mnuLoadTfile")->trigger();
    QCOMPARE(List("cmbNTEAMS")->count(), 0);
    QCOMPARE(Status(), "Ctrl+O opens " + QDir::toNativeSeparators(DataFile("")));
  }

  // A new name shows in the team list and the caption as it is typed, and
  // goes back with Undo.
  void aRenamedTeamIsListedAtOnce() {
    ChooseTeam(1);
    const QString before = List("cmbTeams")->currentText();
    TypeOver(Box("txtTeam"), "ROVERS");
    QCOMPARE(List("cmbTeams")->itemText(1), QString("ROVERS"));
    QCOMPARE(List("cmbTeams")->currentIndex(), 1);
    QCOMPARE(Window()->windowTitle(), QString("Dribbledesk  Current Team : ROVERS"));
    Undo();
    QCOMPARE(List("cmbTeams")->itemText(1), before);
    QCOMPARE(Window()->windowTitle(), "Dribbledesk  Current Team : " + before);
  }

  void nothingUnsavedAsksNothing() {
    ChooseCountry("FRANCE");
    ChooseCountry("FRANCE");
    AnswerFileDialog([](QFileDialog* dialog) { dialog->reject(); });
    Action("mnuLoadTfile")->trigger();
    AnswerDialog([](QDialog* dialog) { dialog->reject(); });
    Action("mnuOpen")->trigger();
    Window()->close();
    QVERIFY(!Window()->isVisible());
  }

  void undoingBackToTheSavedStateAsksNothing() {
    EditCoach();
    Undo();
    ChooseCountry("FRANCE");
    QVERIFY(!Action("mnuUndo")->isEnabled());  // another file: the history is empty
    QVERIFY(!Action("mnuRedo")->isEnabled());
  }

  void aFileChangedOnDiskIsNotOverwrittenBlindly_data() {
    QTest::addColumn<bool>("overwrite");
    QTest::newRow("Cancel") << false;
    QTest::newRow("Overwrite") << true;
  }
  void aFileChangedOnDiskIsNotOverwrittenBlindly() {
    QFETCH(bool, overwrite);
    EditCoach();
    QByteArray elsewhere = ReadFile(England());
    elsewhere[0] = char(0x5A);  // changed by another program
    WriteFile(England(), elsewhere);
    QList<MessageSeen> seen;
    AnswerMessageBox([&seen, overwrite](QMessageBox* box) {
      seen.append({box->windowTitle(), box->text(), box->icon()});
      QCOMPARE(box->button(QMessageBox::Save)->text(), QString("Overwrite"));
      box->button(overwrite ? QMessageBox::Save : QMessageBox::Cancel)->click();
    });
    Save();
    QCOMPARE(seen.size(), 1);
    QVERIFY2(seen[0].text.startsWith("TEAM.008 has been changed on disk"), qPrintable(seen[0].text));
    QCOMPARE(seen[0].icon, QMessageBox::Warning);
    if (!overwrite) {
      QCOMPARE(ReadFile(England()), elsewhere);
      QCOMPARE(Status(), QString("Unsaved changes in TEAM.008"));
      return;
    }
    const QByteArray saved = ReadFile(England());
    // The file as it is in the editor, offset 0 as it was read.
    QCOMPARE(saved, Image());
    QVERIFY(saved[0] != char(0x5A));
    QCOMPARE(Decode(saved).teams[0].coachName(), std::string("NEW COACH"));
    // What was saved is now what the file holds: the next save asks nothing.
    TypeOver(Box("txtCoach"), "OTHER");
    Save();
    QCOMPARE(Decode(ReadFile(England())).teams[0].coachName(), std::string("OTHER"));
  }

  // Overwrite writes the file as it is in the editor, whatever another
  // program left on disk: offset 0 and the bytes after the last team come
  // from what was read when the file was opened, so the result is the file a
  // save without the other program would have written.
  void overwriteWritesTheFileAsItIsInTheEditor_data() {
    QTest::addColumn<QString>("change");
    QTest::newRow("replaced by one byte") << QString("one byte");
    QTest::newRow("deleted") << QString("deleted");
    QTest::newRow("replaced by a packed file") << QString("packed");
  }
  void overwriteWritesTheFileAsItIsInTheEditor() {
    QFETCH(QString, change);
    const QByteArray opened = OpenEnglandWithTrailer();
    EditCoach();
    Save();
    const QByteArray normal = ReadFile(England());
    QCOMPARE(normal.size(), opened.size());
    QVERIFY(normal != opened);
    Undo();
    Save();
    QCOMPARE(ReadFile(England()), opened);
    Redo();

    if (change == "one byte") {
      WriteFile(England(), QByteArray(1, '\0'));
    } else if (change == "deleted") {
      QVERIFY(QFile::remove(England()));
    } else {
      QByteArray packed("RNC\x01", 4);
      packed += QByteArray::fromHex("00000c0000000a1234abcd");
      packed += QByteArray(3000, char(0x5A));
      WriteFile(England(), packed);
    }
    SaveAndOverwrite();
    QCOMPARE(ReadFile(England()), normal);
    QVERIFY2(Status().startsWith("Saved TEAM.008 at "), qPrintable(Status()));
  }

  void screenshotWithUnsavedChanges() {
    if (!ScreenshotAsked()) QSKIP("DRIB_SCREENSHOT_DIR is not set");
    TypeOver(Box("txtCoach"), "A. NEWMAN");
    SaveScreenshotIfAsked(Window(), "frmMain-unsaved");
  }
};

QTEST_MAIN(TestEditHistory)
#include "tst_EditHistory.moc"
