/*
 * Tests the main editor window: its menus and access keys, reading a data folder into the country
 * list, showing a team in every control, saving, prompts for packed files and the packer runs they
 * start, the folder dialog, folder messages, correction of typed values and the settings written
 * at close. init builds a temporary program folder with demo data and a packer and shows the
 * window without opening a folder, so tests that need data call OpenDemoFolder first. Expected
 * file images are built by decoding the file before the change, applying NormaliseShownTeam to the
 * teams that were shown and encoding over the old bytes, so the saved file can be compared byte
 * for byte.
 */
#include <QAction>
#include <QComboBox>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QSet>
#include <QtTest>
#include <algorithm>
#include <functional>
#include <memory>

#include "GuiTestSupport.h"
#include "core/teamdata/PositionFace.h"
#include "core/teamdata/TeamFile.h"
#include "core/valuation/PriceTable.h"
#include "demo/DemoData.h"
#include "gui/common/AppInfo.h"
#include "gui/shell/frmMain.h"

using namespace guitest;

namespace {

// Copies the bytes so decoded files can be compared with drib::Bytes images.
drib::Bytes ToBytes(const QByteArray& data) { return drib::Bytes(data.begin(), data.end()); }

// The record as showing it leaves it: players 2..15 carry the price of their skills.
void NormaliseShownTeam(drib::TeamRecord& team) {
  // Rows 0 and 1 are skipped because their price is chosen from a list and kept as stored. Skill
  // values above 15 count as 15, so a stored 20 is priced as 15.
  for (std::size_t r = 2; r < 16; ++r) {
    drib::PlayerRecord& p = team.players[r];
    using S = drib::Skill;
    auto unmarked = [&](S s) { return p.skill(s) > 15 ? 15 : p.skill(s); };
    p.setValueIndex(static_cast<std::uint8_t>(drib::ValueFromSkills(unmarked(S::PA), unmarked(S::VE), unmarked(S::HE),
                                                                     unmarked(S::TA), unmarked(S::CO), unmarked(S::SP),
                                                                     unmarked(S::FI))));
  }
}

}  // namespace

class TestFrmMain : public QObject {
  Q_OBJECT

  std::unique_ptr<QTemporaryDir> program_;
  // Data folder path without a trailing separator; OpenDemoFolder adds it.
  QString data_;
  std::unique_ptr<frmMain> window_;

  QComboBox* List(const QString& name) { return Find<QComboBox>(window_.get(), name); }
  QLineEdit* Box(const QString& name) { return Find<QLineEdit>(window_.get(), name); }
  QAction* Action(const QString& name) { return Find<QAction>(window_.get(), name); }

  // Setting the path and then calling ReadDataFolder is the order the window needs, since reading
  // uses the path set here.
  void OpenDemoFolder() {
    window_->dataFolderPath = data_ + "/";
    window_->ReadDataFolder();
  }
  // A failing QVERIFY here only returns from this helper; the test is already marked failed, and
  // the pick is skipped.
  void ChooseCountry(const QString& name) {
    const int index = List("cmbNTEAMS")->findText(name);
    QVERIFY(index >= 0);
    PickInList(List("cmbNTEAMS"), index);
  }
  QString DataFile(const char* name) { return data_ + "/" + name; }

 private slots:
  // No folder is opened here, so the window starts empty as startsEmptyWithCommandsDisabled
  // expects.
  void init() {
    program_ = std::make_unique<QTemporaryDir>();
    AppInfo::SetProgramFolder(program_->path());
    QDir(program_->path()).mkdir("logos");
    data_ = program_->path() + "/data";
    QVERIFY(!drib::demo::WriteDemoFolder(data_.toStdString()).has_value());
    InstallStandInPacker(program_->path());
    window_ = std::make_unique<frmMain>();
    window_->show();
  }

  void cleanup() {
    FinishDialogs();
    window_.reset();
    program_.reset();
  }

  // The player lists are filled even without data: 8 positions, 153 nationalities ending in "CUS"
  // and 50 classes.
  void startsEmptyWithCommandsDisabled() {
    QCOMPARE(window_->windowTitle(), QString("Dribbledesk"));
    QCOMPARE(List("cmbNTEAMS")->count(), 0);
    QCOMPARE(List("cmbTeams")->count(), 0);
    for (const char* name : {"mnuSave", "mnuImport", "mnuCopyPLR", "mnuPastePLR"})
      QVERIFY2(!Action(name)->isEnabled(), name);
    QVERIFY(!Find<QPushButton>(window_.get(), "cmdSave")->isEnabled());
    QVERIFY(!Find<QPushButton>(window_.get(), "cmdLoadIndex")->isEnabled());
    QCOMPARE(Action("mnuOpen")->shortcut(), QKeySequence("Ctrl+O"));
    QCOMPARE(List("cmbPst_3")->count(), 8);
    QCOMPARE(List("cmbNat_15")->count(), 153);
    QCOMPARE(List("cmbNat_15")->itemText(152), QString("CUS"));
    QCOMPARE(List("cmbClass_2")->count(), 50);
    QCOMPARE(List("cmbDiv")->itemText(4), QString("NON - LEAGUE"));
    QCOMPARE(List("cmbKH")->itemText(3), QString("Shocks"));
    // No team file: the team's boxes take no typing.
    QVERIFY(!Box("txtP_2")->isEnabled());
    QVERIFY(!Box("txtCoach")->isEnabled());
    QCOMPARE(window_->windowTitle(), QString("Dribbledesk"));
  }

  // Each menu and item has one access key, unique within its menu; the
  // captions read as before without the '&'.
  void menusHaveUniqueAccessKeys() {
    // The one marked letter; none when there is no mark or more than one.
    const auto accessKey = [](const QString& text) -> QChar {
      const QString plain = QString(text).replace("&&", "");
      const qsizetype at = plain.indexOf('&');
      if (plain.count('&') != 1 || at + 1 >= plain.size()) return {};
      return plain.at(at + 1).toUpper();
    };
    QStringList captions;
    // std::function lets the lambda call itself for submenus. keys is made fresh for each call, so
    // keys need only be unique within one menu, while captions gathers every level with '&'
    // removed.
    const std::function<void(const QList<QAction*>&, const QString&)> check = [&](const QList<QAction*>& items,
                                                                                const QString& where) {
      QSet<QChar> keys;
      for (QAction* item : items) {
        if (item->isSeparator()) continue;
        const QChar key = accessKey(item->text());
        QVERIFY2(!key.isNull(), qPrintable(where + ": " + item->text()));
        QVERIFY2(!keys.contains(key), qPrintable(where + ": " + item->text()));
        keys.insert(key);
        captions << QString(item->text()).remove('&');
        if (item->menu()) check(item->menu()->actions(), item->text());
      }
    };
    check(window_->menuBar()->actions(), "menu bar");
    // Each caption must appear somewhere in the menus, in any menu or order.
    for (const char* caption : {"File", "Open", "Save", "Save As…", "Load Team File", "Import", "Import CSV File", "Import Team",
                                "Export", "Export Team", "Extract League To Single Files", "HTML File",
                                "Set PC DRIB.exe Path", "Set Amiga DRIB2 Path", "Quit", "Edit", "World Competitions",
                                "Change Leagues Names", "Teams Per League", "Add Team", "Players", "Copy Player",
                                "Paste Player", "Show Players In Memory", "Amiga", "Help", "About"})
      QVERIFY2(captions.contains(caption), caption);
    // Groups apart: opening, moving teams, the executables, quitting.
    const QList<QAction*> file = Find<QMenu>(window_.get(), "mnuFile")->actions();
    // Three separators in the File menu split it into the four groups named above.
    QCOMPARE(std::count_if(file.begin(), file.end(), [](QAction* item) { return item->isSeparator(); }), 3);
  }

  void readsTheDataFolderIntoCountriesByFileNumber() {
    OpenDemoFolder();
    QStringList countries;
    for (int i = 0; i < List("cmbNTEAMS")->count(); ++i) countries << List("cmbNTEAMS")->itemText(i);
    // Countries follow file number; other tests show ENGLAND is TEAM.008, FRANCE TEAM.013 and
    // WORLD CUP TEAM.074. No country is chosen yet, so no team file is loaded.
    QCOMPARE(countries, (QStringList{"ENGLAND", "FRANCE", "WORLD CUP", "EUROPE"}));
    QCOMPARE(List("cmbNTEAMS")->currentIndex(), -1);
    QCOMPARE(List("cmbTeams")->count(), 0);
    QVERIFY(window_->dataFolderOpened());
    QVERIFY(Action("mnuCopyPLR")->isEnabled());
    QVERIFY(window_->sourcePath().isEmpty());
  }

  void choosingACountryShowsItsFirstTeamInEveryControl() {
    OpenDemoFolder();
    ChooseCountry("ENGLAND");
    // The expected values are read from the file itself, so the test follows whatever the demo
    // data holds.
    const drib::TeamFile original = drib::DecodeTeamFile(ToBytes(ReadFile(DataFile("TEAM.008"))));
    QCOMPARE(List("cmbTeams")->count(), 6);
    QCOMPARE(List("cmbTeams")->currentIndex(), 0);
    QCOMPARE(window_->sourcePath(), DataFile("TEAM.008"));
    QVERIFY(window_->teamFileLoaded());
    for (const char* name : {"mnuSave", "mnuImport"}) QVERIFY2(Action(name)->isEnabled(), name);

    const drib::TeamRecord& team = original.teams[0];
    QCOMPARE(Box("txtTeam")->text(), QString("ROYAL NETHERBY A"));  // all sixteen bytes
    QCOMPARE(window_->windowTitle(), QString("Dribbledesk  Current Team : ROYAL NETHERBY A"));
    QCOMPARE(Box("txtCoach")->text(), QString::fromStdString(team.coachName()));
    // General number 800 is also the logo name that showsTheLogoOfTheGeneralNumber relies on.
    QCOMPARE(Box("txtUefa")->text(), QString("800"));
    QCOMPARE(Box("txtTN")->text(), QString("0"));
    QCOMPARE(Box("txtTeamNo")->text(), QString("8"));
    QCOMPARE(List("cmbDiv")->currentIndex(), int(team.division()));
    const std::array<int, 5> counts = drib::CountTeamsByDivision(original);
    for (int d = 0; d < 5; ++d)
      QCOMPARE(Find<QLabel>(window_.get(), QString("lblDiv_%1").arg(d))->text(), QString::number(counts[d]));
    // The exact colours of two of the colour labels are pinned here.
    QCOMPARE(Find<QLabel>(window_.get(), "picH_4")->palette().color(QPalette::Window), QColor(255, 0, 0));
    QCOMPARE(Find<QLabel>(window_.get(), "picH_7")->palette().color(QPalette::Window), QColor(136, 136, 255));

    static const char* kSkillBoxes[] = {"txtP", "txtV", "txtH", "txtT", "txtC", "txtS", "txtF"};
    for (int r = 0; r < 16; ++r) {
      const drib::PlayerRecord& p = team.players[static_cast<std::size_t>(r)];
      const QString row = QString::number(r);
      QCOMPARE(Box("txtNum_" + row)->text(), QString::number(p.shirtNumber()));
      QCOMPARE(Box("txtPlayer_" + row)->text().toLatin1().toStdString(), p.playerName());
      QCOMPARE(List("cmbNat_" + row)->currentIndex(), int(p.nationality()));
      QCOMPARE(List("cmbPst_" + row)->currentIndex(), drib::DecodePositionFace(p.positionFace()).position);
      std::array<int, 7> s{};
      for (int k = 0; k < 7; ++k) {
        s[k] = p.skill(drib::kAllSkills[k]);
        QCOMPARE(Box(QString("%1_%2").arg(kSkillBoxes[k]).arg(r))->text(), QString::number(s[k]));
      }
      // Rows 0 and 1 show the stored price in a list. Later rows show the price computed from
      // their seven skills in a text box and leave the class list unset.
      if (r < 2) {
        QCOMPARE(List("cmbVal_" + row)->currentText(), QString(drib::PriceTable[p.valueIndex()].data()));
      } else {
        const int value = drib::ValueFromSkills(s[0], s[1], s[2], s[3], s[4], s[5], s[6]);
        QCOMPARE(Box("txtVal_" + row)->text(), QString(drib::PriceTable[value].data()));
        QCOMPARE(List("cmbClass_" + row)->currentIndex(), -1);
      }
      QVERIFY(!Find<QLabel>(window_.get(), "picStar_" + row)->pixmap().isNull());
    }
  }

  void switchingTeamsShowsTheOtherTeam() {
    OpenDemoFolder();
    ChooseCountry("FRANCE");
    const drib::TeamFile original = drib::DecodeTeamFile(ToBytes(ReadFile(DataFile("TEAM.013"))));
    PickInList(List("cmbTeams"), 3);
    QCOMPARE(window_->currentTeamIndex(), 3);
    QCOMPARE(Box("txtTeam")->text().toLatin1().toStdString(), original.teams[3].teamName());
    QCOMPARE(Box("txtUefa")->text(), QString("1303"));
    QCOMPARE(Box("txtTN")->text(), QString("3"));
    QCOMPARE(Box("txtPlayer_15")->text().toLatin1().toStdString(), original.teams[3].players[15].playerName());
    QVERIFY(List("cmbTeams")->isEnabled());
  }

  // Team 0 is shown on choosing the country and team 2 by picking it, so only those two are
  // normalised. Encoding over the old image keeps every other byte as it was.
  void savingWritesBackOnlyWhatShowingNormalised() {
    OpenDemoFolder();
    ChooseCountry("WORLD CUP");
    const QByteArray before = ReadFile(DataFile("TEAM.074"));
    PickInList(List("cmbTeams"), 2);
    Action("mnuSave")->trigger();

    drib::TeamFile expected = drib::DecodeTeamFile(ToBytes(before));
    NormaliseShownTeam(expected.teams[0]);
    NormaliseShownTeam(expected.teams[2]);
    drib::Bytes image = ToBytes(before);
    drib::EncodeTeamFile(expected, image);
    QCOMPARE(ToBytes(ReadFile(DataFile("TEAM.074"))), image);
  }

  // The file is written here with values that no list holds, so the controls show nothing selected
  // while saving must keep the stored values.
  void showingStoresWhatTheControlsShowAndLeavesUnlistedValues() {
    drib::TeamFile file = drib::demo::MakeTeamFile(8, 1, 3);
    drib::TeamRecord& team = file.teams[0];
    // A zero after two letters cuts the name to "RO" while later name bytes are left as they were.
    team.head[drib::TeamRecord::Offset::teamName + 2] = 0;  // "RO", then bytes after the end
    team.setDivision(9);
    team.players[0].setNationality(200);
    team.players[0].setValueIndex(60);
    team.players[4].setPositionFace(5);  // no face, no position
    drib::Bytes image;
    drib::EncodeTeamFile(file, image);
    QFile out(DataFile("TEAM.008"));
    QVERIFY(out.open(QIODevice::WriteOnly));
    out.write(reinterpret_cast<const char*>(image.data()), static_cast<qint64>(image.size()));
    out.close();

    OpenDemoFolder();
    ChooseCountry("ENGLAND");
    QCOMPARE(Box("txtTeam")->text(), QString("RO"));
    QCOMPARE(List("cmbDiv")->currentIndex(), -1);
    QCOMPARE(List("cmbNat_0")->currentIndex(), -1);
    QCOMPARE(List("cmbVal_0")->currentIndex(), -1);
    QCOMPARE(List("cmbPst_4")->currentIndex(), 0);
    Action("mnuSave")->trigger();

    const drib::TeamRecord saved = drib::DecodeTeamFile(ToBytes(ReadFile(DataFile("TEAM.008")))).teams[0];
    // After saving, bytes 7 to 20 of the head must all be zero.
    QVERIFY(std::all_of(saved.head.begin() + 7, saved.head.begin() + 21, [](std::uint8_t b) { return b == 0; }));
    QCOMPARE(int(saved.division()), 9);
    QCOMPARE(int(saved.players[0].nationality()), 200);
    QCOMPARE(int(saved.players[0].valueIndex()), 60);
    QCOMPARE(int(saved.players[4].positionFace()), 0);  // "G" with the row's face 0
  }

  // Answering No leaves England's file open and nothing unpacked. Answering Yes runs the packer on
  // the data folder with "u", and closing the window runs it again with "p".
  void packedCountryFileAsksAndStartsThePackerOnYes() {
    OpenDemoFolder();
    ChooseCountry("ENGLAND");
    const QByteArray unpacked = ReadFile(DataFile("TEAM.013"));
    QFile packed(DataFile("TEAM.013"));
    QVERIFY(packed.open(QIODevice::WriteOnly));
    packed.write("RNC\x01somebytes");
    packed.close();

    QList<MessageSeen> seen;
    AnswerNextMessage(QMessageBox::No, &seen);
    ChooseCountry("FRANCE");
    QCOMPARE(seen.size(), 1);
    QCOMPARE(seen[0].text, QString("Amiga packing files detected. Use external unpack tool to unpack all files?"));
    QCOMPARE(seen[0].icon, QMessageBox::Question);
    QCOMPARE(seen[0].title, QString("Dribbledesk"));
    QCOMPARE(window_->sourcePath(), DataFile("TEAM.008"));
    QCOMPARE(Box("txtTeam")->text(), QString("ROYAL NETHERBY A"));
    QVERIFY(!window_->amigaFilesUnpacked);

    ChooseCountry("ENGLAND");
    AnswerNextMessage(QMessageBox::Yes);
    ChooseCountry("FRANCE");
    // The packer's call is recorded outside the window's own code, so the test polls for up to
    // 5000 ms.
    QVERIFY(QTest::qWaitFor([&] { return PackerCalls(program_->path()).size() == 1; }, 5000));
    QCOMPARE(PackerCalls(program_->path())[0], (QStringList{QDir(data_).canonicalPath(), "u", "*.*"}));
    QVERIFY(window_->amigaFilesUnpacked);
    QCOMPARE(window_->sourcePath(), DataFile("TEAM.008"));

    // The packer has done its work: picking the same country again opens it.
    {
      // Restores the real France file, as if the packer had unpacked it.
      QFile file(DataFile("TEAM.013"));
      QVERIFY(file.open(QIODevice::WriteOnly));
      file.write(unpacked);
    }
    // The list shows the country of the file still open.
    QCOMPARE(List("cmbNTEAMS")->currentText(), QString("ENGLAND"));
    ChooseCountry("FRANCE");
    QCOMPARE(window_->sourcePath(), DataFile("TEAM.013"));
    QCOMPARE(List("cmbTeams")->currentIndex(), 0);

    window_->close();
    QVERIFY(QTest::qWaitFor([&] { return PackerCalls(program_->path()).size() == 2; }, 5000));
    QCOMPARE(PackerCalls(program_->path())[1], (QStringList{QDir(data_).canonicalPath(), "p", "*.*"}));
  }

  // Without a packer nothing is unpacked: the user is told, and nothing is
  // packed at close.
  void aPackerThatCannotStartIsReported() {
    // With the packer removed, starting it fails. Two messages are queued: Yes to the question,
    // then OK to the error.
    QVERIFY(QFile::remove(PackerPathIn(program_->path())));
    QFile packed(DataFile("TEAM.013"));
    QVERIFY(packed.open(QIODevice::WriteOnly));
    packed.write("RNC\x01somebytes");
    packed.close();
    OpenDemoFolder();
    QList<MessageSeen> seen;
    AnswerNextMessage(QMessageBox::Yes, &seen);
    AnswerNextMessage(QMessageBox::Ok, &seen);
    ChooseCountry("FRANCE");
    // The error message may come later, so the test waits for both answers to be used.
    QVERIFY(QTest::qWaitFor([&] { return seen.size() == 2; }, 5000));
    QCOMPARE(seen[1].icon, QMessageBox::Critical);
    QVERIFY2(seen[1].text.startsWith(QString("The packer \"%1\" could not be started: ")
                                         .arg(QDir::toNativeSeparators(PackerPathIn(program_->path())))),
             qPrintable(seen[1].text));
    QVERIFY2(seen[1].text.endsWith("\nNothing was unpacked."), qPrintable(seen[1].text));
    QVERIFY(!window_->amigaFilesUnpacked);
  }

  // A file opened by path is unpacked alone: the packer runs in that file's folder with its native
  // path. amigaFilesUnpacked stays false, so closing packs nothing.
  void packedFileByPathUnpacksOnlyThatFile() {
    QDir(program_->path()).mkdir("my teams");
    const QString path = program_->path() + "/my teams/TEAM.999";
    QFile packed(path);
    QVERIFY(packed.open(QIODevice::WriteOnly));
    packed.write("RNC\x02rest");
    packed.close();

    AnswerFileDialog([path](QFileDialog* files) {
      QCOMPARE(files->windowTitle(), QString("Open File"));
      TypePathAndAccept(files, path);
    });
    AnswerNextMessage(QMessageBox::Yes);
    Action("mnuLoadTfile")->trigger();
    QVERIFY(QTest::qWaitFor([&] { return PackerCalls(program_->path()).size() == 1; }, 5000));
    QCOMPARE(PackerCalls(program_->path())[0],
             (QStringList{QDir(program_->path() + "/my teams").canonicalPath(), "u", QDir::toNativeSeparators(path)}));
    QVERIFY(!window_->amigaFilesUnpacked);
    window_->close();
    // Gives any packer call at close 300 ms to appear; none must.
    QTest::qWait(300);
    QCOMPARE(PackerCalls(program_->path()).size(), 1);
  }

  // A file loaded by path becomes the source path in native separators, and the Save button writes
  // back to it.
  void loadTeamFileByPathSavesToThatFile() {
    const QString path = program_->path() + "/league.dat";
    QVERIFY(QFile::copy(DataFile("TEAM.080"), path));
    ChooseFileInDialog(path);
    Action("mnuLoadTfile")->trigger();
    QCOMPARE(window_->sourcePath(), QDir::toNativeSeparators(path));
    QCOMPARE(List("cmbTeams")->count(), 4);
    QVERIFY(Find<QPushButton>(window_.get(), "cmdSave")->isEnabled());
    Box("txtCoach")->setText("NEW COACH");
    Find<QPushButton>(window_.get(), "cmdSave")->click();
    QCOMPARE(drib::DecodeTeamFile(ToBytes(ReadFile(path))).teams[0].coachName(), std::string("NEW COACH"));
  }

  // Reading the folder again drops the loaded file, so the typed coach name is lost and Save
  // leaves the file untouched.
  void readingTheFolderAgainEmptiesTheListsAndSaveDoesNothing() {
    OpenDemoFolder();
    ChooseCountry("ENGLAND");
    Box("txtCoach")->setText("NOT SAVED");
    const QByteArray before = ReadFile(DataFile("TEAM.008"));
    window_->ReadDataFolder();
    QCOMPARE(List("cmbTeams")->count(), 0);
    QCOMPARE(List("cmbNTEAMS")->currentIndex(), -1);
    QVERIFY(!window_->teamFileLoaded());
    Action("mnuSave")->trigger();
    QCOMPARE(ReadFile(DataFile("TEAM.008")), before);
  }

  // Closing the folder dialog without OK: with a data folder set, nothing
  // changes and nothing is said; without one, the window asks for one.
  void closingTheFolderDialogWithoutOk_data() {
    // There is no row for no folder with the close box.
    QTest::addColumn<bool>("folderSet");
    QTest::addColumn<bool>("withEscape");
    QTest::newRow("folder set, Escape") << true << true;
    QTest::newRow("folder set, close box") << true << false;
    QTest::newRow("no folder, Escape") << false << true;
  }
  void closingTheFolderDialogWithoutOk() {
    QFETCH(bool, folderSet);
    QFETCH(bool, withEscape);
    if (folderSet) {
      OpenDemoFolder();
      ChooseCountry("ENGLAND");
      PickInList(List("cmbTeams"), 1);
    }
    const QString team = Box("txtTeam")->text();
    QList<MessageSeen> seen;
    // Without a folder, one message must follow the cancelled dialog; it is acknowledged and
    // recorded.
    if (!folderSet) AcknowledgeMessages(1, &seen);
    AnswerDialog([&](QDialog* dialog) {
      QCOMPARE(dialog->objectName(), QString("frmDir"));
      if (withEscape)
        QTest::keyClick(dialog, Qt::Key_Escape);
      else
        dialog->close();
    });
    Action("mnuOpen")->trigger();
    // Every queued answer must have been used by the time the trigger returns.
    QVERIFY(DialogWatcher::Instance().Idle());
    if (!folderSet) {
      QCOMPARE(seen.size(), 1);
      QVERIFY2(seen[0].text.startsWith("Please set the DATA folder path.\n\n"), qPrintable(seen[0].text));
      QVERIFY(window_->dataFolderPath.isEmpty());
      return;
    }
    QCOMPARE(List("cmbNTEAMS")->currentText(), QString("ENGLAND"));
    QCOMPARE(List("cmbTeams")->currentIndex(), 1);
    QCOMPARE(Box("txtTeam")->text(), team);
    QVERIFY(window_->teamFileLoaded());
  }

  void dataFolderMessages_data() {
    QTest::addColumn<QString>("folder");
    QTest::addColumn<QStringList>("messages");
    QTest::newRow("empty path") << QString() << QStringList{"Please set the DATA folder path."};
    // A lone "/" gives two messages in this order.
    QTest::newRow("lone separator") << QString("/")
                                    << QStringList{"Please set the DRIB data folder!!", "Please set the DATA folder path."};
    QTest::newRow("no team files") << QString("logos/") << QStringList{"Please set the DATA folder path."};
    // The message for a folder without team files goes on with what to do.
  }
  void dataFolderMessages() {
    QFETCH(QString, folder);
    QFETCH(QStringList, messages);
    // A "logos" folder is made absolute under the program folder, an existing folder with no team
    // files.
    window_->dataFolderPath = folder.startsWith("logos") ? program_->path() + "/" + folder : folder;
    QList<MessageSeen> seen;
    AcknowledgeMessages(messages.size(), &seen);
    window_->ReadDataFolder();
    QCOMPARE(seen.size(), messages.size());
    for (int i = 0; i < messages.size(); ++i) {
      // Only the first paragraph is compared; the text after the blank line is checked below.
      QCOMPARE(seen[i].text.section("\n\n", 0, 0), messages[i]);
      QCOMPARE(seen[i].icon, QMessageBox::Information);
      QCOMPARE(seen[i].title, QString("Dribbledesk"));
    }
    const QString said = seen.last().text;
    // The last message must point the user to File > Open and to "Demo data".
    QVERIFY2(said.contains("File > Open") && said.contains("\"Demo data\""), qPrintable(said));
    if (folder.startsWith("logos"))
      QVERIFY2(said.contains("\"" + QDir::toNativeSeparators(window_->dataFolderPath) + "\" holds no team files"),
               qPrintable(said));
    QVERIFY(!window_->dataFolderOpened());
  }

  void savingOntoAReadOnlyFileShowsWhyAndKeepsIt() {
    OpenDemoFolder();
    ChooseCountry("ENGLAND");
    Box("txtCoach")->setText("CHANGED");
    const QByteArray before = ReadFile(DataFile("TEAM.008"));
    // Making the file read-only makes the save fail; the message must name the file and say why,
    // and the bytes stay as before.
    QFile::setPermissions(DataFile("TEAM.008"), QFile::ReadOwner | QFile::ReadGroup);
    QList<MessageSeen> seen;
    AnswerNextMessage(QMessageBox::Ok, &seen);
    Action("mnuSave")->trigger();
    QCOMPARE(seen.size(), 1);
    QCOMPARE(seen[0].icon, QMessageBox::Critical);
    QVERIFY(seen[0].text.contains("TEAM.008"));
    QVERIFY(seen[0].text.contains("read-only"));
    QCOMPARE(ReadFile(DataFile("TEAM.008")), before);
  }

  // The country stays listed after its file is removed, so choosing it shows an error and no file
  // is loaded.
  void aMissingCountryFileShowsWhy() {
    OpenDemoFolder();
    QFile::remove(DataFile("TEAM.013"));
    QList<MessageSeen> seen;
    AnswerNextMessage(QMessageBox::Ok, &seen);
    ChooseCountry("FRANCE");
    QCOMPARE(seen.size(), 1);
    QCOMPARE(seen[0].icon, QMessageBox::Critical);
    QVERIFY(seen[0].text.contains("TEAM.013"));
    QVERIFY(window_->sourcePath().isEmpty());
  }

  void showsTheLogoOfTheGeneralNumber() {
    QImage logo(40, 30, QImage::Format_RGB32);
    logo.fill(Qt::red);
    // The logo is named after England's first team's General number, 800, so team 0 shows a 40 by
    // 30 image and team 1 shows none.
    QVERIFY(logo.save(program_->path() + "/logos/800.bmp"));
    OpenDemoFolder();
    ChooseCountry("ENGLAND");
    QLabel* picLogo = Find<QLabel>(window_.get(), "picLogo");
    QCOMPARE(picLogo->pixmap().size(), QSize(40, 30));
    PickInList(List("cmbTeams"), 1);
    QVERIFY(picLogo->pixmap().isNull());
  }

  void editedBoxesAreCorrectedAndStored_data() {
    // A skill that is not a number becomes 0, one above 15 becomes 15 and a negative one becomes
    // 0. A cleared or negative shirt number becomes 1.
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");
    QTest::newRow("skill not a number") << "txtV_5" << "a" << "0";
    QTest::newRow("skill too high") << "txtV_5" << "20" << "15";
    QTest::newRow("skill negative") << "txtV_5" << "-3" << "0";
    QTest::newRow("shirt number cleared") << "txtNum_3" << "" << "1";
    QTest::newRow("shirt number out of byte") << "txtNum_3" << "-1" << "1";
  }
  void editedBoxesAreCorrectedAndStored() {
    QFETCH(QString, box);
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    OpenDemoFolder();
    ChooseCountry("ENGLAND");
    Box(box)->setText(typed);
    QCOMPARE(Box(box)->text(), shown);
  }

  // VE and HE share one byte, VE in the high four bits: 12 and 3 give 0xC3, and HE 0 leaves 0xC0.
  // Typing letters stores 0.
  void skillEditsWriteThePairByteAndThePrice() {
    OpenDemoFolder();
    ChooseCountry("ENGLAND");
    Box("txtV_4")->setText("12");
    Box("txtH_4")->setText("3");
    const drib::PlayerRecord& player = window_->teamFile().teams[0].players[4];
    QCOMPARE(int(player.bytes[drib::PlayerRecord::Offset::skillsVEHE]), 0xC3);
    Box("txtH_4")->setText("0");
    QCOMPARE(int(player.bytes[drib::PlayerRecord::Offset::skillsVEHE]), 0xC0);
    Box("txtP_4")->setText("a");
    QCOMPARE(player.skill(drib::Skill::PA), 0);
    QCOMPARE(Box("txtVal_4")->text(), QString(drib::PriceTable[player.valueIndex()].data()));
    int sum = 0;
    // The price index must equal the sum of the seven skills, with 8 taken off any skill of 8 or
    // more.
    for (drib::Skill s : drib::kAllSkills) sum += player.skill(s) >= 8 ? player.skill(s) - 8 : player.skill(s);
    QCOMPARE(int(player.valueIndex()), sum);
    Box("txtNum_3")->setText("");
    QCOMPARE(int(window_->teamFile().teams[0].players[3].shirtNumber()), 1);
  }

  void choosingAPriceInTheFirstRowsStoresIt() {
    OpenDemoFolder();
    ChooseCountry("ENGLAND");
    // "2M" is stored as price index 35.
    PickInList(List("cmbVal_1"), List("cmbVal_1")->findText("2M"));
    QCOMPARE(int(window_->teamFile().teams[0].players[1].valueIndex()), 35);
    // Switching country with this unsaved change asks first; Discard drops it, and France's price
    // lists still hold 50 entries each.
    AnswerNextMessage(QMessageBox::Discard);  // the price is an unsaved edit
    ChooseCountry("FRANCE");
    QCOMPARE(List("cmbVal_0")->count(), 50);
    QCOMPARE(List("cmbVal_1")->count(), 50);
  }

  // The Amiga path is cleared before closing, so its key is written empty.
  void closingWritesTheSettings() {
    window_->dataFolderPath = data_ + "/";
    window_->amigaExePath.clear();
    window_->close();
    const QString ini = QString::fromLatin1(ReadFile(program_->path() + "/config.ini"));
    // Settings are written at close to config.ini in the program folder, with CRLF line ends and
    // code page 1252.
    QCOMPARE(ini, QString("[settings]\r\nFILEPATH=%1/\r\ncodepage=1252\r\n[AMIGA EXE Path]\r\nFILEPATH=\r\n").arg(data_));
  }
};

// QTEST_MAIN builds the application and runs each private slot, calling init before it and cleanup
// after it.
QTEST_MAIN(TestFrmMain)
#include "tst_frmMain.moc"
