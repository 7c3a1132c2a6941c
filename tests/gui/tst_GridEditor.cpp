// The team fields and the player grid as a user types into them: what the
// boxes show, correct and store into the team on show.
#include "GridTestSupport.h"
#include "Screenshot.h"

using namespace gridtest;

class TestGridEditor : public GridWindowTest {
  Q_OBJECT

 private slots:
  void init() { Open(); }
  void cleanup() { Close(); }

  // Each row gives the keys typed into one skill box, or pasted there when pasted is true, then
  // the text the box should show and its text colour. The stored skill must equal that text read
  // as a number. The rows cover the colour for values 0, 4, 7, 9, 12, 14 and for a value clamped
  // at 15.
  void skillBoxesCorrectColourAndStore_data() {
    QTest::addColumn<QString>("keys");
    QTest::addColumn<bool>("pasted");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QColor>("colour");
    QTest::newRow("letter") << "a" << false << "0" << QColor(0, 0, 0);
    // Typing "20" is held at the top of the range, so the box shows 15, which is coloured like 14.
    QTest::newRow("above 15") << "20" << false << "15" << QColor(255, 0, 0);
    QTest::newRow("4") << "4" << false << "4" << QColor(0, 100, 100);
    QTest::newRow("7") << "7" << false << "7" << QColor(155, 0, 0);
    QTest::newRow("9") << "9" << false << "9" << QColor(0, 50, 50);
    QTest::newRow("12") << "12" << false << "12" << QColor(0, 155, 0);
    QTest::newRow("14") << "14" << false << "14" << QColor(255, 0, 0);
    // Key by key the lone "-" is already "0" when the 3 arrives.
    QTest::newRow("minus typed") << "-3" << false << "03" << QColor(0, 100, 100);
    // Pasted as one whole text, "-3" leaves the box at 0 with the letter row's black. Typed key by
    // key, the same text ends as "03".
    QTest::newRow("minus pasted") << "-3" << true << "0" << QColor(0, 0, 0);
  }
  void skillBoxesCorrectColourAndStore() {
    QFETCH(QString, keys);
    QFETCH(bool, pasted);
    QFETCH(QString, shown);
    QFETCH(QColor, colour);
    OpenWindow();
    OpenCountry("ENGLAND");
    // Column 1 of row 5. The test checks it below against the player's VE skill.
    QLineEdit* box = Skill(1, 5);
    if (pasted) {
      QApplication::clipboard()->setText(keys);
      Focus(box);
      // Ctrl+A selects the box's whole contents, so the paste replaces them instead of adding to
      // them.
      QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
      QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
    } else {
      TypeOver(box, keys);
    }
    QCOMPARE(box->text(), shown);
    QCOMPARE(TextColour(box), colour);
    // QString::toInt reads "03" as 3, so the typed row stores 3 while the box keeps its leading
    // zero.
    QCOMPARE(Player(5).skill(drib::Skill::VE), shown.toInt());
    // Each edit makes the player's value index follow the skills. The test recomputes it from the
    // record and then checks the price text and star row shown for that index.
    const int value = ValueOfRecord(Player(5));
    QCOMPARE(int(Player(5).valueIndex()), value);
    QCOMPARE(Box("txtVal_5")->text(), QString(drib::PriceTable[value].data()));
    QCOMPARE(Find<QLabel>(window_.get(), "picStar_5")->pixmap().toImage(),
             StarRowImage(drib::StarRowOfLabel(drib::PriceTable[value])));
  }

  // Two skills share one byte of the player record, the first box of each pair in the high four
  // bits and the second in the low four. For example, 12 and 3 give 0xC3, 15 and 1 give 0xF1, and
  // 6 and 10 give 0x6A. PA has a byte of its own.
  void pairBytesComeFromTheRowsTwoBoxes() {
    OpenWindow();
    OpenCountry("ENGLAND");
    using O = drib::PlayerRecord::Offset;
    auto byte = [this](std::size_t offset) { return int(Player(4).bytes[offset]); };
    TypeOver(Skill(1, 4), "12");
    TypeOver(Skill(2, 4), "3");
    QCOMPARE(byte(O::skillsVEHE), 0xC3);
    TypeOver(Skill(2, 4), "0");
    // Retyping only the second box rewrites the low four bits and keeps the 12 above them.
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
    // 600K is the price text shown for value index 21.
    QCOMPARE(Box("txtVal_4")->text(), QString("600K"));
    SaveScreenshotIfAsked(window_.get(), "frmMain-grid");
  }

  // Up and Down step the skill by one and stop at the ends of 0 to 15. The stored skill and the
  // colour follow each step, and the box keeps the focus.
  void arrowKeysStepAndStopAt0And15() {
    OpenWindow();
    OpenCountry("ENGLAND");
    QLineEdit* box = Skill(3, 7);
    TypeOver(box, "14");
    QTest::keyClick(box, Qt::Key_Up);
    QCOMPARE(box->text(), QString("15"));
    QCOMPARE(Player(7).skill(drib::Skill::TA), 15);
    QTest::keyClick(box, Qt::Key_Up);
    // A second Up at 15 changes neither the box nor the record.
    QCOMPARE(box->text(), QString("15"));
    QCOMPARE(Player(7).skill(drib::Skill::TA), 15);
    TypeOver(box, "1");
    QTest::keyClick(box, Qt::Key_Down);
    QCOMPARE(box->text(), QString("0"));
    QTest::keyClick(box, Qt::Key_Down);
    QCOMPARE(box->text(), QString("0"));
    QCOMPARE(Player(7).skill(drib::Skill::TA), 0);
    // At 0 the colour is black, as for the letter row in skillBoxesCorrectColourAndStore.
    QCOMPARE(TextColour(box), QColor(0, 0, 0));
    QCOMPARE(QApplication::focusWidget(), box);
  }

  // Typed letters become capitals in the box, and each character is stored as one byte. É is
  // stored as 0xC9 and à as 0xE0, while digits, spaces, '-' and '.' pass unchanged.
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

  // Each name box stops at its field's width: three extra letters are dropped, and the rest is
  // shown and stored in capitals.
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
    // The team name is checked as raw bytes in the team head, from O::teamName over its 16 places.
    const auto& head = Team().head;
    QVERIFY(std::all_of(head.begin() + O::teamName, head.begin() + O::teamName + 16, [](auto b) { return b == 'Q'; }));
    QCOMPARE(Team().coachName(), std::string(24, 'Q'));
    QCOMPARE(Player(9).playerName(), std::string(22, 'Q'));
    // A shorter name fills the places after it with zero bytes, so "abc" leaves 3 letters and 13
    // zeros where 16 Q's stood.
    TypeOver(Box("txtTeam"), "abc");
    QVERIFY(std::equal(head.begin() + O::teamName, head.begin() + O::teamName + 3, "ABC"));
    QVERIFY(std::all_of(head.begin() + O::teamName + 3, head.begin() + O::teamName + 16, [](auto b) { return b == 0; }));
  }

  // Values already in the file beyond the typing limits are shown as read for the shirt number.
  // The PA skill is held to 15 both in the box and in the price, but typing cannot make a longer
  // number than the limit allows.
  void lengthLimitsBindTypingOnly() {
    // The file is built and written before the window opens, so the window reads the out-of-range
    // shirt number 123 and PA 100.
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
    // The expected price is worked out from a copy of the record with PA set to 15, the value the
    // box shows.
    QCOMPARE(Box("txtVal_6")->text(), QString(drib::PriceTable[ValueOfRecord(held)].data()));

    QLineEdit* number = Box("txtNum_6");
    Focus(number);
    QTest::keyClick(number, Qt::Key_End);
    QTest::keyClick(number, Qt::Key_4);
    // A fourth digit after "123" is refused. After Backspace leaves "12", another digit is refused
    // too.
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

  // Each row gives a box, the text put in it, and how many characters focusing the box should
  // select from the start.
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
    // Focusing another box first makes the next Focus a real change of focus, so the box's own
    // focus handling runs.
    Focus(Box("txtNum_0"));
    Focus(Box(box));
    QCOMPARE(Box(box)->selectionStart(), 0);
    QCOMPARE(Box(box)->selectedText().size(), selected);

    // Clicked into, the box selects the same after the click has placed the cursor.
    Focus(Box("txtNum_0"));
    // The click lands near the right edge, where a plain click would leave the cursor at the end.
    // The selection from 0 must still follow.
    QTest::mouseClick(Box(box), Qt::LeftButton, {}, QPoint(Box(box)->width() - 4, Box(box)->height() / 2));
    QCOMPARE(QApplication::focusWidget(), Box(box));
    QCOMPARE(Box(box)->selectionStart(), 0);
    QCOMPARE(Box(box)->selectedText().size(), selected);
    // A second click in the focused box only places the cursor.
    QTest::mouseClick(Box(box), Qt::LeftButton, {}, QPoint(Box(box)->width() - 4, Box(box)->height() / 2));
    // The box already has the focus, so this click is not a change of focus and leaves no
    // selection.
    QVERIFY(!Box(box)->hasSelectedText());
  }

  // The position and face share one byte. Picking a new position must keep the face that
  // EncodePositionFace(1, 2) stored.
  void listsStoreTheirPickAndThePositionKeepsTheFace() {
    drib::TeamFile file = drib::demo::MakeTeamFile(8, 1, 5);
    file.teams[0].players[6].setPositionFace(drib::EncodePositionFace(1, 2));
    WriteTeamFile("TEAM.008", file);
    OpenWindow();
    OpenCountry("ENGLAND");
    PickInList(List("cmbPst_6"), 6);  // "M"
    // Position 6 with face 2 gives 6 * 32 + 2 * 8 = 208.
    QCOMPARE(int(Player(6).positionFace()), 6 * 32 + 2 * 8);
    PickInList(List("cmbNat_6"), 17);
    QCOMPARE(int(Player(6).nationality()), 17);
    PickInList(List("cmbDiv"), 3);
    QCOMPARE(int(Team().division()), 3);
    // Picking value index 49 stores it and redraws row 0's stars as the row for 9.
    PickInList(List("cmbVal_0"), 49);
    QCOMPARE(int(Player(0).valueIndex()), 49);
    QCOMPARE(Find<QLabel>(window_.get(), "picStar_0")->pixmap().toImage(), StarRowImage(9));
  }

  // Without an open file the team's controls take no typing, at start and
  // after the folder is read again, and show nothing of the file closed.
  void nothingIsWrittenWhileNoFileIsOpen() {
    OpenWindow();
    // Every listed control must be disabled and the boxes empty. Typing into the player name must
    // change nothing.
    const auto checkClosed = [this] {
      for (QWidget* control : std::initializer_list<QWidget*>{Skill(1, 5), Box("txtNum_5"), Box("txtPlayer_5"),
                                                             List("cmbPst_5"), Box("txtTeam"), List("cmbDiv")})
        QVERIFY2(!control->isEnabled(), qPrintable(control->objectName()));
      QCOMPARE(Skill(1, 5)->text(), QString());
      QCOMPARE(Box("txtPlayer_5")->text(), QString());
      QTest::keyClicks(Box("txtPlayer_5"), "ab");
      QCOMPARE(Box("txtPlayer_5")->text(), QString());
    };
    checkClosed();

    OpenCountry("ENGLAND");
    QVERIFY(Skill(1, 5)->isEnabled());
    QVERIFY(!Skill(1, 0)->isEnabled());  // the stored skills of rows 0 and 1 stay shut
    // The bytes of TEAM.008 before the folder is read again. Save with no file open must leave
    // them as they are.
    const QByteArray before = ReadFile(DataFile("TEAM.008"));
    // Reading the data folder again closes the team file and empties the loaded teams.
    window_->ReadDataFolder();
    QVERIFY(!window_->teamFileLoaded());
    checkClosed();
    QVERIFY(window_->teamFile().teams.empty());
    Find<QAction>(window_.get(), "mnuSave")->trigger();
    QCOMPARE(ReadFile(DataFile("TEAM.008")), before);
  }

};

QTEST_MAIN(TestGridEditor)
#include "tst_GridEditor.moc"
