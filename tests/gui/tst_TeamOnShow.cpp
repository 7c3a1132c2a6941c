// A team on show: its names in every code page, picking it again, files
// spelled in any case, and commands that arrive while it is being shown.
#include "GridTestSupport.h"

using namespace gridtest;

namespace {

std::array<std::uint8_t, drib::TeamRecord::kSize> ImageOf(const drib::TeamRecord& team) {
  std::array<std::uint8_t, drib::TeamRecord::kSize> image{};
  team.WriteTo(image);
  return image;
}

}  // namespace

class TestTeamOnShow : public GridWindowTest {
  Q_OBJECT

 private slots:
  void init() { Open(); }
  void cleanup() { Close(); }

  void capitalsWorkOnTheBytesOfTheChosenCodePage() {
    QFile ini(program_->path() + "/config.ini");
    QVERIFY(ini.open(QIODevice::WriteOnly));
    ini.write("[settings]\r\ncodepage=1253\r\n");
    ini.close();
    drib::TeamFile file = drib::demo::MakeTeamFile(8, 1, 5);
    // Bytes 1253 leaves undefined, between Greek capitals and small letters.
    const std::string stored = "\xC1\xAA\xD2\xFF\xE1\x81";
    file.teams[0].players[2].setPlayerName(stored);
    file.teams[0].setCoachName("\xFF\xD2");
    WriteTeamFile("TEAM.008", file);
    OpenWindow();
    OpenCountry("ENGLAND");
    QCOMPARE(Box("txtPlayer_2")->text().size(), 6);

    // Small alpha and final sigma: alpha's capital is 193, sigma's 210 (undefined, kept as that byte).
    QLineEdit* name = Box("txtPlayer_2");
    Focus(name);
    QTest::keyClick(name, Qt::Key_End);
    TypeCharacters(name, QString::fromUtf8("\xCE\xB1\xCF\x82"));
    QCOMPARE(Player(2).playerName(), stored + "\xC1\xD2");
    Find<QAction>(window_.get(), "mnuSave")->trigger();
    const drib::TeamFile saved = Decode(ReadFile(DataFile("TEAM.008")));
    QCOMPARE(saved.teams[0].players[2].playerName(), stored + "\xC1\xD2");
    QCOMPARE(saved.teams[0].coachName(), std::string("\xFF\xD2"));

    window_->close();
    QVERIFY(QString::fromLatin1(ReadFile(program_->path() + "/config.ini")).contains("codepage=1253\r\n"));
  }

  // Showing a team writes its team and coach names back from their boxes;
  // every byte 1..255 must come back as it was, in every code page offered.
  void everyByteSurvivesAShowAndSave_data() {
    QTest::addColumn<int>("codePage");
    for (int codePage : drib::kOfferedCodePages) QTest::newRow(QByteArray::number(codePage)) << codePage;
  }
  void everyByteSurvivesAShowAndSave() {
    QFETCH(int, codePage);
    QFile ini(program_->path() + "/config.ini");
    QVERIFY(ini.open(QIODevice::WriteOnly));
    ini.write(QByteArray("[settings]\r\ncodepage=") + QByteArray::number(codePage) + "\r\n");
    ini.close();
    std::string all;
    for (int b = 1; b < 256; ++b) all.push_back(static_cast<char>(b));
    // Forty bytes a team: its name and its coach's.
    const int teams = (static_cast<int>(all.size()) + 39) / 40;
    drib::TeamFile file = drib::demo::MakeTeamFile(8, teams, 3);
    for (int t = 0; t < teams; ++t) {
      const std::string chunk = all.substr(static_cast<std::size_t>(t) * 40, 40);
      file.teams[static_cast<std::size_t>(t)].setTeamName(chunk.substr(0, 16));
      file.teams[static_cast<std::size_t>(t)].setCoachName(chunk.size() > 16 ? chunk.substr(16) : "");
    }
    WriteTeamFile("TEAM.008", file);
    OpenWindow();
    OpenCountry("ENGLAND");
    for (int t = 0; t < teams; ++t) PickInList(List("cmbTeams"), t);
    Find<QAction>(window_.get(), "mnuSave")->trigger();
    const drib::TeamFile saved = Decode(ReadFile(DataFile("TEAM.008")));
    for (int t = 0; t < teams; ++t) {
      QCOMPARE(saved.teams[static_cast<std::size_t>(t)].teamName(), file.teams[static_cast<std::size_t>(t)].teamName());
      QCOMPARE(saved.teams[static_cast<std::size_t>(t)].coachName(), file.teams[static_cast<std::size_t>(t)].coachName());
    }
  }

  void pickingTheTeamOnShowShowsItAgain() {
    OpenWindow();
    OpenCountry("ENGLAND");
    PickInList(List("cmbTeams"), 1);
    TypeOver(Box("txtTeam"), "renamed");
    QCOMPARE(window_->windowTitle(), QString("Dribbledesk  Current Team : RENAMED"));  // at once
    PickInList(List("cmbTeams"), 1);
    QCOMPARE(window_->windowTitle(), QString("Dribbledesk  Current Team : RENAMED"));
    QCOMPARE(window_->currentTeamIndex(), 1);
  }

  void aCaseSensitiveFolderOpensTheFileAsSpelled() {
#ifdef Q_OS_WIN
    QSKIP("A folder of Windows holds no two names that differ in case only.");
#endif
    QVERIFY(QFile::rename(DataFile("TEAM.074"), DataFile("team.074")));
    QVERIFY(QFile::copy(DataFile("TEAM.008"), DataFile("Team.008")));
    OpenWindow();
    window_->dataFolderPath = data_ + "/";
    window_->ReadDataFolder();
    QStringList countries;
    for (int i = 0; i < List("cmbNTEAMS")->count(); ++i) countries << List("cmbNTEAMS")->itemText(i);
    QCOMPARE(countries, (QStringList{"ENGLAND", "WORLD CUP"}));
    PickInList(List("cmbNTEAMS"), 1);
    QCOMPARE(window_->sourcePath(), DataFile("team.074"));
    QCOMPARE(List("cmbTeams")->count(), 2);
    PickInList(List("cmbNTEAMS"), 0);
    QCOMPARE(window_->sourcePath(), DataFile("TEAM.008"));
  }

  // Ctrl+O typed ahead waits until the team is shown whole; then the folder
  // dialog is confirmed and the folder read again, which empties the team file.
  void aFolderOpenTypedDuringAFillRunsAfterIt() {
    OpenWindow();
    window_->dataFolderPath = data_ + "/";
    window_->ReadDataFolder();
    bool filledWhenAsked = false;
    AnswerDialog([&](QDialog* dialog) {
      filledWhenAsked = List("cmbTeams")->isEnabled() && window_->currentTeamIndex() == 0 &&
                        ToCodePage(Box("txtPlayer_15")->text()) == Player(15).playerName();
      QTest::mouseClick(Find<QPushButton>(dialog, "cmdOK"), Qt::LeftButton);
    });
    QComboBox* countries = List("cmbNTEAMS");
    countries->showPopup();
    countries->view()->setCurrentIndex(countries->model()->index(0, 0));
    QCoreApplication::postEvent(window_.get(), new QKeyEvent(QEvent::KeyPress, Qt::Key_O, Qt::ControlModifier));
    QTest::keyClick(countries->view(), Qt::Key_Return);
    QVERIFY(window_->teamFileLoaded());
    QCoreApplication::processEvents();
    QVERIFY(filledWhenAsked);
    QVERIFY(!window_->teamFileLoaded());
    QVERIFY(window_->teamFile().teams.empty());
    QCOMPARE(List("cmbTeams")->count(), 0);
    QVERIFY(List("cmbTeams")->isEnabled());
    // Nothing of the team whose fill was cut short stays on show.
    QVERIFY(!Skill(1, 9)->isEnabled());
    QCOMPARE(Skill(1, 9)->text(), QString());
    QVERIFY(window_->teamFile().teams.empty());
  }

  // Load Team File asked for while a team is being shown runs once it is
  // shown, and the file it opens is shown whole.
  void aFileOpenedDuringAFillIsOpenedAfterItAndShownWhole() {
    OpenWindow();
    window_->dataFolderPath = data_ + "/";
    window_->ReadDataFolder();
    const QString other = program_->path() + "/other.dat";
    QVERIFY(QFile::copy(DataFile("TEAM.074"), other));
    bool filledWhenAsked = false;
    AnswerFileDialog([&](QFileDialog* files) {
      filledWhenAsked = List("cmbTeams")->isEnabled();
      files->selectFile(other);
      QMetaObject::invokeMethod(files, "accept");
    });
    QComboBox* countries = List("cmbNTEAMS");
    countries->showPopup();
    countries->view()->setCurrentIndex(countries->model()->index(0, 0));
    QMetaObject::invokeMethod(Find<QAction>(window_.get(), "mnuLoadTfile"), "trigger", Qt::QueuedConnection);
    QTest::keyClick(countries->view(), Qt::Key_Return);
    QCoreApplication::processEvents();

    QVERIFY(filledWhenAsked);
    QCOMPARE(QDir::fromNativeSeparators(window_->sourcePath()), other);
    const drib::TeamFile expected = Decode(ReadFile(other));
    QCOMPARE(window_->currentTeamIndex(), 0);
    for (int r = 0; r < 16; ++r) {
      const drib::PlayerRecord& want = expected.teams[0].players[static_cast<std::size_t>(r)];
      QCOMPARE(ToCodePage(Box(QString("txtPlayer_%1").arg(r))->text()), want.playerName());
      for (int k = 0; k < 7; ++k) QCOMPARE(Skill(k, r)->text().toInt(), want.skill(drib::kAllSkills[k]));
      // Shown records keep every byte but the price of rows 2..15.
      drib::PlayerRecord shown = Player(r);
      shown.setValueIndex(want.valueIndex());
      QCOMPARE(shown.bytes, want.bytes);
    }
    QVERIFY(List("cmbTeams")->isEnabled());
  }

  // A key that arrives while a team is being shown (typed right after the
  // pick, before the window showed the team) is the user's own step on the
  // team as shown: it has the unsaved mark and its undo step.
  void aKeyArrivingDuringAFillIsAnEditOfItsOwn_data() {
    QTest::addColumn<QString>("boxName");
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("step");
    QTest::newRow("coach") << "txtCoach" << int(Qt::Key_Z) << "&Undo Typing in Coach";
    QTest::newRow("player name") << "txtPlayer_3" << int(Qt::Key_Z) << "&Undo Typing in NAME";
    QTest::newRow("skill arrow") << "txtV_4" << int(Qt::Key_Down) << "&Undo Typing in VE";
  }
  void aKeyArrivingDuringAFillIsAnEditOfItsOwn() {
    QFETCH(QString, boxName);
    QFETCH(int, key);
    QFETCH(QString, step);
    drib::TeamFile file = drib::demo::MakeTeamFile(8, 3, 11);
    file.teams[1].players[4].setSkill(drib::kAllSkills[1], 9);
    WriteTeamFile("TEAM.008", file);
    OpenWindow();
    OpenCountry("ENGLAND");
    QLineEdit* box = Box(boxName);
    const QString typed = key == Qt::Key_Z ? QString("Z") : QString();
    QCoreApplication::postEvent(box, new QKeyEvent(QEvent::KeyPress, key, Qt::NoModifier, typed));
    QCoreApplication::postEvent(box, new QKeyEvent(QEvent::KeyRelease, key, Qt::NoModifier, typed));
    PickInList(List("cmbTeams"), 1);

    QCOMPARE(window_->currentTeamIndex(), 1);
    const drib::TeamRecord& stored = file.teams[1];
    const auto shownAsStored = [&] {
      if (boxName == "txtCoach") return Team(1).coachName() == stored.coachName();
      if (boxName == "txtPlayer_3") return Team(1).players[3].playerName() == stored.players[3].playerName();
      return Team(1).players[4].skill(drib::Skill::VE) == 9;
    };
    QVERIFY(!shownAsStored());
    if (key == Qt::Key_Z) QVERIFY(box->text().endsWith("Z"));
    else QCOMPARE(box->text(), QString("8"));
    QVERIFY(Find<QLabel>(window_.get(), "lblStatus")->text().startsWith("Unsaved changes in TEAM.008"));
    QAction* undo = Find<QAction>(window_.get(), "mnuUndo");
    QCOMPARE(undo->text(), step);
    undo->trigger();
    QVERIFY(shownAsStored());
    QVERIFY(!undo->isEnabled());
    QVERIFY(!Find<QLabel>(window_.get(), "lblStatus")->text().startsWith("Unsaved"));
  }

  // Ctrl+S pressed while a team is being shown saves once it is shown whole:
  // the file on disk is the file in the editor, with nothing left unsaved.
  void aSaveArrivingDuringAFillSavesTheTeamShownWhole() {
    drib::TeamFile file = drib::demo::MakeTeamFile(8, 3, 11);
    // A stored price other than the skills' own, which showing the team corrects.
    drib::PlayerRecord& priced = file.teams[1].players[9];
    priced.setValueIndex(static_cast<std::uint8_t>((ValueOfRecord(priced) + 7) % 50));
    WriteTeamFile("TEAM.008", file);
    OpenWindow();
    OpenCountry("ENGLAND");
    TypeOver(Box("txtCoach"), "NEW COACH");
    QCoreApplication::postEvent(window_.get(), new QKeyEvent(QEvent::KeyPress, Qt::Key_S, Qt::ControlModifier));
    QCoreApplication::postEvent(window_.get(), new QKeyEvent(QEvent::KeyRelease, Qt::Key_S, Qt::ControlModifier));
    PickInList(List("cmbTeams"), 1);

    const drib::TeamFile saved = Decode(ReadFile(DataFile("TEAM.008")));
    QCOMPARE(saved.teams[0].coachName().substr(0, 9), std::string("NEW COACH"));
    QCOMPARE(int(saved.teams[1].players[9].valueIndex()), ValueOfRecord(priced));
    for (std::size_t t = 0; t < saved.teams.size(); ++t) QVERIFY(ImageOf(saved.teams[t]) == ImageOf(Team(int(t))));
    QVERIFY(Find<QLabel>(window_.get(), "lblStatus")->text().startsWith("Saved TEAM.008"));
  }

  // A skill change lets window events run before it checks its box; a
  // command emptying the team file then leaves it nothing to write.
  void aSkillChangeOutlivesTheFileItWasFor() {
    OpenWindow();
    OpenCountry("ENGLAND");
    AnswerDialog([](QDialog* dialog) { QTest::mouseClick(Find<QPushButton>(dialog, "cmdOK"), Qt::LeftButton); });
    QLineEdit* box = Skill(2, 12);
    Focus(box);
    QCoreApplication::postEvent(window_.get(), new QKeyEvent(QEvent::KeyPress, Qt::Key_O, Qt::ControlModifier));
    QTest::keyClick(box, Qt::Key_9);
    QVERIFY(!window_->teamFileLoaded());
    QVERIFY(window_->teamFile().teams.empty());
  }
};

QTEST_MAIN(TestTeamOnShow)
#include "tst_TeamOnShow.moc"
