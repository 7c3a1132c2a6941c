// The team fields and the player grid as a user types into them: what the
// boxes show, correct and store into the team on show.
#include <QAction>
#include <QClipboard>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QtTest>
#include <memory>

#include "DemoData.h"
#include "GuiTestSupport.h"
#include "Screenshot.h"
#include "shell/AppInfo.h"
#include "shell/TextConvert.h"
#include "shell/frmMain.h"
#include "teamdata/PositionFace.h"
#include "teamdata/TeamFile.h"
#include "text/CodePage.h"
#include "valuation/PriceTable.h"

using namespace guitest;

namespace {

constexpr const char* kSkillBoxes[] = {"txtP", "txtV", "txtH", "txtT", "txtC", "txtS", "txtF"};

QImage StarRowImage(int starRow) { return QPixmap(":/pictures/stars.bmp").copy(0, 18 * starRow, 64, 16).toImage(); }

// Gives the box the focus as the Tab key does, in the active window.
void Focus(QLineEdit* box) {
  box->window()->activateWindow();
  QVERIFY(QTest::qWaitForWindowActive(box->window()));
  box->setFocus(Qt::TabFocusReason);
  QCOMPARE(QApplication::focusWidget(), box);
}

// Types as a user: the box takes the focus, all of it is selected, the keys go in.
void TypeOver(QLineEdit* box, const QString& keys) {
  Focus(box);
  QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
  QTest::keyClicks(box, keys);
}

// Characters beyond ASCII, one key each.
void TypeCharacters(QLineEdit* box, const QString& characters) {
  for (QChar c : characters) QTest::sendKeyEvent(QTest::Click, box, Qt::Key_unknown, QString(c), Qt::NoModifier);
}

drib::TeamFile Decode(const QByteArray& image) { return drib::DecodeTeamFile(drib::Bytes(image.begin(), image.end())); }

QColor TextColour(const QLineEdit* box) { return box->palette().color(QPalette::Text); }

}  // namespace

class TestGridEditor : public QObject {
  Q_OBJECT

  std::unique_ptr<QTemporaryDir> program_;
  QString data_;
  std::unique_ptr<frmMain> window_;

  QComboBox* List(const QString& name) { return Find<QComboBox>(window_.get(), name); }
  QLineEdit* Box(const QString& name) { return Find<QLineEdit>(window_.get(), name); }
  QLineEdit* Skill(int k, int r) { return Box(QString("%1_%2").arg(kSkillBoxes[k]).arg(r)); }
  const drib::TeamRecord& Team(int index = 0) { return window_->teamFile().teams[static_cast<std::size_t>(index)]; }
  const drib::PlayerRecord& Player(int r) { return Team().players[static_cast<std::size_t>(r)]; }
  QString DataFile(const QString& name) { return data_ + "/" + name; }

  void WriteTeamFile(const QString& name, const drib::TeamFile& file) {
    drib::Bytes image;
    drib::EncodeTeamFile(file, image);
    QFile out(DataFile(name));
    QVERIFY(out.open(QIODevice::WriteOnly));
    out.write(reinterpret_cast<const char*>(image.data()), static_cast<qint64>(image.size()));
  }

  void OpenWindow() {
    window_ = std::make_unique<frmMain>();
    window_->show();
    window_->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window_.get()));
  }

  void OpenCountry(const QString& country) {
    window_->dataFolderPath = data_ + "/";
    window_->ReadDataFolder();
    const int index = List("cmbNTEAMS")->findText(country);
    QVERIFY(index >= 0);
    PickInList(List("cmbNTEAMS"), index);
    QVERIFY(window_->teamFileLoaded());
  }

  // A valueIndex that disagrees with the skills, so that a stored price shows.
  int ValueOfRecord(const drib::PlayerRecord& p) {
    std::array<int, 7> s{};
    for (int k = 0; k < 7; ++k) s[k] = std::min(15, p.skill(drib::kAllSkills[k]));
    return drib::ValueFromSkills(s[0], s[1], s[2], s[3], s[4], s[5], s[6]);
  }

 private slots:
  void init() {
    program_ = std::make_unique<QTemporaryDir>();
    AppInfo::SetProgramFolder(program_->path());
    data_ = program_->path() + "/data";
    QVERIFY(QDir().mkpath(data_));
    WriteTeamFile("TEAM.008", drib::demo::MakeTeamFile(8, 3, 11));
    WriteTeamFile("TEAM.074", drib::demo::MakeTeamFile(74, 2, 12));
  }

  void cleanup() {
    FinishDialogs();
    window_.reset();
    program_.reset();
  }

  void skillBoxesCorrectColourAndStore_data() {
    QTest::addColumn<QString>("keys");
    QTest::addColumn<bool>("pasted");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QColor>("colour");
    QTest::newRow("letter") << "a" << false << "0" << QColor(0, 0, 0);
    QTest::newRow("above 15") << "20" << false << "15" << QColor(255, 0, 0);
    QTest::newRow("4") << "4" << false << "4" << QColor(0, 100, 100);
    QTest::newRow("7") << "7" << false << "7" << QColor(155, 0, 0);
    QTest::newRow("9") << "9" << false << "9" << QColor(0, 50, 50);
    QTest::newRow("12") << "12" << false << "12" << QColor(0, 155, 0);
    QTest::newRow("14") << "14" << false << "14" << QColor(255, 0, 0);
    // Key by key the lone "-" is already "0" when the 3 arrives.
    QTest::newRow("minus typed") << "-3" << false << "03" << QColor(0, 100, 100);
    QTest::newRow("minus pasted") << "-3" << true << "0" << QColor(0, 0, 0);
  }
  void skillBoxesCorrectColourAndStore() {
    QFETCH(QString, keys);
    QFETCH(bool, pasted);
    QFETCH(QString, shown);
    QFETCH(QColor, colour);
    OpenWindow();
    OpenCountry("ENGLAND");
    QLineEdit* box = Skill(1, 5);
    if (pasted) {
      QApplication::clipboard()->setText(keys);
      Focus(box);
      QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
      QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
    } else {
      TypeOver(box, keys);
    }
    QCOMPARE(box->text(), shown);
    QCOMPARE(TextColour(box), colour);
    QCOMPARE(Player(5).skill(drib::Skill::VE), shown.toInt());
    const int value = ValueOfRecord(Player(5));
    QCOMPARE(int(Player(5).valueIndex()), value);
    QCOMPARE(Box("txtVal_5")->text(), QString(drib::PriceTable[value].data()));
    QCOMPARE(Find<QLabel>(window_.get(), "picStar_5")->pixmap().toImage(),
             StarRowImage(drib::StarRowOfLabel(drib::PriceTable[value])));
  }

  void pairBytesComeFromTheRowsTwoBoxes() {
    OpenWindow();
    OpenCountry("ENGLAND");
    using O = drib::PlayerRecord::Offset;
    auto byte = [this](std::size_t offset) { return int(Player(4).bytes[offset]); };
    TypeOver(Skill(1, 4), "12");
    TypeOver(Skill(2, 4), "3");
    QCOMPARE(byte(O::skillsVEHE), 0xC3);
    TypeOver(Skill(2, 4), "0");
    QCOMPARE(byte(O::skillsVEHE), 0xC0);
    TypeOver(Skill(3, 4), "15");
    TypeOver(Skill(4, 4), "1");
    QCOMPARE(byte(O::skillsTACO), 0xF1);
    TypeOver(Skill(5, 4), "6");
    TypeOver(Skill(6, 4), "10");
    QCOMPARE(byte(O::skillsSPFI), 0x6A);
    TypeOver(Skill(0, 4), "9");
    QCOMPARE(byte(O::skillPA), 9);
    // PA 9 counts as 1: 1 + 4 + 0 + 7 + 1 + 6 + 2.
    QCOMPARE(int(Player(4).valueIndex()), 21);
    QCOMPARE(Box("txtVal_4")->text(), QString("600K"));
    SaveScreenshotIfAsked(window_.get(), "frmMain-grid");
  }

  void arrowKeysStepAndStopAt0And15() {
    OpenWindow();
    OpenCountry("ENGLAND");
    QLineEdit* box = Skill(3, 7);
    TypeOver(box, "14");
    QTest::keyClick(box, Qt::Key_Up);
    QCOMPARE(box->text(), QString("15"));
    QCOMPARE(Player(7).skill(drib::Skill::TA), 15);
    QTest::keyClick(box, Qt::Key_Up);
    QCOMPARE(box->text(), QString("15"));
    QCOMPARE(Player(7).skill(drib::Skill::TA), 15);
    TypeOver(box, "1");
    QTest::keyClick(box, Qt::Key_Down);
    QCOMPARE(box->text(), QString("0"));
    QTest::keyClick(box, Qt::Key_Down);
    QCOMPARE(box->text(), QString("0"));
    QCOMPARE(Player(7).skill(drib::Skill::TA), 0);
    QCOMPARE(TextColour(box), QColor(0, 0, 0));
    QCOMPARE(QApplication::focusWidget(), box);
  }

  void namesAreTypedInCapitalsAndStoredAsCodePageBytes() {
    OpenWindow();
    OpenCountry("ENGLAND");
    TypeOver(Box("txtPlayer_3"), "abc ");
    TypeCharacters(Box("txtPlayer_3"), QString::fromUtf8("\xC3\xA9\xC3\xA0"));  // é becomes É, à is left
    QTest::keyClicks(Box("txtPlayer_3"), "-1.");
    QCOMPARE(Box("txtPlayer_3")->text(), QString::fromUtf8("ABC \xC3\x89\xC3\xA0-1."));
    QCOMPARE(Player(3).playerName(), std::string("ABC \xC9\xE0-1."));
    TypeOver(Box("txtTeam"), "fc b");
    QCOMPARE(Team().teamName(), std::string("FC B"));
    TypeOver(Box("txtCoach"), "mr x");
    QCOMPARE(Team().coachName(), std::string("MR X"));
  }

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

  void namesTakeAsManyCharactersAsTheirFields() {
    OpenWindow();
    OpenCountry("ENGLAND");
    const struct {
      const char* box;
      int width;
    } fields[] = {{"txtTeam", 16}, {"txtCoach", 24}, {"txtPlayer_9", 22}};
    for (const auto& field : fields) {
      TypeOver(Box(field.box), QString(field.width + 3, 'q'));
      QCOMPARE(Box(field.box)->text(), QString(field.width, 'Q'));
    }
    using O = drib::TeamRecord::Offset;
    const auto& head = Team().head;
    QVERIFY(std::all_of(head.begin() + O::teamName, head.begin() + O::teamName + 16, [](auto b) { return b == 'Q'; }));
    QCOMPARE(Team().coachName(), std::string(24, 'Q'));
    QCOMPARE(Player(9).playerName(), std::string(22, 'Q'));
    TypeOver(Box("txtTeam"), "abc");
    QVERIFY(std::equal(head.begin() + O::teamName, head.begin() + O::teamName + 3, "ABC"));
    QVERIFY(std::all_of(head.begin() + O::teamName + 3, head.begin() + O::teamName + 16, [](auto b) { return b == 0; }));
  }

  void lengthLimitsBindTypingOnly() {
    drib::TeamFile file = drib::demo::MakeTeamFile(8, 1, 5);
    drib::PlayerRecord& p = file.teams[0].players[6];
    p.setShirtNumber(123);
    p.setSkill(drib::Skill::PA, 100);
    WriteTeamFile("TEAM.008", file);
    OpenWindow();
    OpenCountry("ENGLAND");
    QCOMPARE(Box("txtNum_6")->text(), QString("123"));
    QCOMPARE(Skill(0, 6)->text(), QString("15"));  // held by the skill rule, counted as 7
    drib::PlayerRecord held = p;
    held.setSkill(drib::Skill::PA, 15);
    QCOMPARE(Box("txtVal_6")->text(), QString(drib::PriceTable[ValueOfRecord(held)].data()));

    QLineEdit* number = Box("txtNum_6");
    Focus(number);
    QTest::keyClick(number, Qt::Key_End);
    QTest::keyClick(number, Qt::Key_4);
    QCOMPARE(number->text(), QString("123"));
    QTest::keyClick(number, Qt::Key_Backspace);
    QCOMPARE(number->text(), QString("12"));
    QCOMPARE(int(Player(6).shirtNumber()), 12);
    QTest::keyClick(number, Qt::Key_5);
    QCOMPARE(number->text(), QString("12"));
    TypeOver(number, "");
    QTest::keyClick(number, Qt::Key_Delete);
    QCOMPARE(number->text(), QString("1"));
    QCOMPARE(int(Player(6).shirtNumber()), 1);
  }

  void focusSelectsFromTheStart_data() {
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("selected");
    QTest::newRow("shirt number") << "txtNum_4" << "77" << 2;
    QTest::newRow("skill") << "txtF_8" << "13" << 2;
    QTest::newRow("player") << "txtPlayer_8" << QString(22, 'P') << 22;
    QTest::newRow("team") << "txtTeam" << QString(16, 'T') << 16;
    QTest::newRow("coach keeps its last") << "txtCoach" << QString(24, 'C') << 23;
    QTest::newRow("short coach") << "txtCoach" << "AB" << 2;
  }
  void focusSelectsFromTheStart() {
    QFETCH(QString, box);
    QFETCH(QString, text);
    QFETCH(int, selected);
    OpenWindow();
    OpenCountry("ENGLAND");
    Box(box)->setText(text);
    Focus(Box("txtNum_0"));
    Focus(Box(box));
    QCOMPARE(Box(box)->selectionStart(), 0);
    QCOMPARE(Box(box)->selectedText().size(), selected);

    // Clicked into, the box selects the same after the click has placed the cursor.
    Focus(Box("txtNum_0"));
    QTest::mouseClick(Box(box), Qt::LeftButton, {}, QPoint(Box(box)->width() - 4, Box(box)->height() / 2));
    QCOMPARE(QApplication::focusWidget(), Box(box));
    QCOMPARE(Box(box)->selectionStart(), 0);
    QCOMPARE(Box(box)->selectedText().size(), selected);
    // A second click in the focused box only places the cursor.
    QTest::mouseClick(Box(box), Qt::LeftButton, {}, QPoint(Box(box)->width() - 4, Box(box)->height() / 2));
    QVERIFY(!Box(box)->hasSelectedText());
  }

  void listsStoreTheirPickAndThePositionKeepsTheFace() {
    drib::TeamFile file = drib::demo::MakeTeamFile(8, 1, 5);
    file.teams[0].players[6].setPositionFace(drib::EncodePositionFace(1, 2));
    WriteTeamFile("TEAM.008", file);
    OpenWindow();
    OpenCountry("ENGLAND");
    PickInList(List("cmbPst_6"), 6);  // "M"
    QCOMPARE(int(Player(6).positionFace()), 6 * 32 + 2 * 8);
    PickInList(List("cmbNat_6"), 17);
    QCOMPARE(int(Player(6).nationality()), 17);
    PickInList(List("cmbDiv"), 3);
    QCOMPARE(int(Team().division()), 3);
    PickInList(List("cmbVal_0"), 49);
    QCOMPARE(int(Player(0).valueIndex()), 49);
    QCOMPARE(Find<QLabel>(window_.get(), "picStar_0")->pixmap().toImage(), StarRowImage(9));
  }

  void nothingIsWrittenWhileNoFileIsOpen() {
    OpenWindow();
    TypeOver(Skill(1, 5), "20");
    QCOMPARE(Skill(1, 5)->text(), QString("20"));  // no check without a team file
    TypeOver(Box("txtNum_5"), "x");
    QCOMPARE(Box("txtNum_5")->text(), QString("1"));  // the shirt number's check runs always
    TypeOver(Box("txtPlayer_5"), "ab");
    QCOMPARE(Box("txtPlayer_5")->text(), QString("AB"));
    PickInList(List("cmbPst_5"), 3);
    QVERIFY(window_->teamFile().teams.empty());

    // A file opened and the folder read again: the edits go nowhere.
    OpenCountry("ENGLAND");
    const QByteArray before = ReadFile(DataFile("TEAM.008"));
    window_->ReadDataFolder();
    QVERIFY(!window_->teamFileLoaded());
    TypeOver(Box("txtTeam"), "gone");
    TypeOver(Skill(2, 3), "5");
    QVERIFY(window_->teamFile().teams.empty());
    Find<QAction>(window_.get(), "mnuSave")->trigger();
    QCOMPARE(ReadFile(DataFile("TEAM.008")), before);
  }

  void pickingTheTeamOnShowShowsItAgain() {
    OpenWindow();
    OpenCountry("ENGLAND");
    PickInList(List("cmbTeams"), 1);
    TypeOver(Box("txtTeam"), "renamed");
    QVERIFY(!window_->windowTitle().endsWith("RENAMED"));
    PickInList(List("cmbTeams"), 1);
    QCOMPARE(window_->windowTitle(), QString("Dribbledesk  Current Team : RENAMED"));
    QCOMPARE(window_->currentTeamIndex(), 1);
  }

  void aCaseSensitiveFolderOpensTheFileAsSpelled() {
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

  // Ctrl+O typed ahead runs while the fill lets window events run; the folder
  // dialog is cancelled and the folder read again, which empties the team file.
  void aFolderReadInTheMiddleOfAFillEndsIt() {
    OpenWindow();
    window_->dataFolderPath = data_ + "/";
    window_->ReadDataFolder();
    bool fillingWhenAsked = false;
    AnswerDialog([&](QDialog* dialog) {
      fillingWhenAsked = !List("cmbTeams")->isEnabled();
      dialog->reject();
    });
    QComboBox* countries = List("cmbNTEAMS");
    countries->showPopup();
    countries->view()->setCurrentIndex(countries->model()->index(0, 0));
    QCoreApplication::postEvent(window_.get(), new QKeyEvent(QEvent::KeyPress, Qt::Key_O, Qt::ControlModifier));
    QTest::keyClick(countries->view(), Qt::Key_Return);
    QVERIFY(fillingWhenAsked);
    QVERIFY(!window_->teamFileLoaded());
    QVERIFY(window_->teamFile().teams.empty());
    QCOMPARE(List("cmbTeams")->count(), 0);
    QVERIFY(List("cmbTeams")->isEnabled());
    TypeOver(Skill(1, 9), "7");  // the grid is no longer filling, and nothing is written
    QVERIFY(window_->teamFile().teams.empty());
  }

  // Load Team File runs in the middle of a fill and opens another file: that
  // file is shown whole, and the interrupted fill writes nothing into it.
  void anotherFileOpenedInTheMiddleOfAFillIsShownWhole() {
    OpenWindow();
    window_->dataFolderPath = data_ + "/";
    window_->ReadDataFolder();
    const QString other = program_->path() + "/other.dat";
    QVERIFY(QFile::copy(DataFile("TEAM.074"), other));
    bool fillingWhenAsked = false;
    AnswerFileDialog([&](QFileDialog* files) {
      fillingWhenAsked = !List("cmbTeams")->isEnabled();
      files->selectFile(other);
      QMetaObject::invokeMethod(files, "accept");
    });
    QComboBox* countries = List("cmbNTEAMS");
    countries->showPopup();
    countries->view()->setCurrentIndex(countries->model()->index(0, 0));
    QMetaObject::invokeMethod(Find<QAction>(window_.get(), "mnuLoadTfile"), "trigger", Qt::QueuedConnection);
    QTest::keyClick(countries->view(), Qt::Key_Return);

    QVERIFY(fillingWhenAsked);
    QCOMPARE(window_->sourcePath(), other);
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

  // A skill change lets window events run before it checks its box; a
  // command emptying the team file then leaves it nothing to write.
  void aSkillChangeOutlivesTheFileItWasFor() {
    OpenWindow();
    OpenCountry("ENGLAND");
    AnswerDialog([](QDialog* dialog) { dialog->reject(); });
    QLineEdit* box = Skill(2, 12);
    Focus(box);
    QCoreApplication::postEvent(window_.get(), new QKeyEvent(QEvent::KeyPress, Qt::Key_O, Qt::ControlModifier));
    QTest::keyClick(box, Qt::Key_9);
    QVERIFY(!window_->teamFileLoaded());
    QVERIFY(window_->teamFile().teams.empty());
  }
};

QTEST_MAIN(TestGridEditor)
#include "tst_GridEditor.moc"
