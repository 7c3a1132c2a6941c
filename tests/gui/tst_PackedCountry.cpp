// A packed country chosen while the open file holds unsaved edits: only the
// unpack question is asked, and the open file stays open, shown and named as
// it was, with its edits still unsaved.
#include <QLabel>
#include <QtTest>

#include "GridTestSupport.h"
#include "MainWindowFixture.h"

using namespace guitest;
using gridtest::TypeOver;

class TestPackedCountry : public QObject, MainWindowFixture {
  Q_OBJECT

  QString Status() { return Find<QLabel>(Window(), "lblStatus")->text(); }

 private slots:
  void initTestCase() { QApplication::setQuitOnLastWindowClosed(false); }
  void init() { SetUp(); }
  void cleanup() { TearDown(); }

  void aPackedCountryAsksOnlyAboutUnpacking_data() {
    QTest::addColumn<int>("answer");
    QTest::newRow("No") << int(QMessageBox::No);
    QTest::newRow("Yes") << int(QMessageBox::Yes);
  }
  void aPackedCountryAsksOnlyAboutUnpacking() {
    QFETCH(int, answer);
    InstallStandInPacker(ProgramFolder());
    OpenDemoFolder();
    ChooseCountry("FRANCE");
    TypeOver(Box("txtCoach"), "NEW COACH");
    const QByteArray packed = QByteArray("RNC\x01") + QByteArray(40, '\x5A');
    {
      QFile file(DataFile("TEAM.080"));
      QVERIFY(file.open(QIODevice::WriteOnly));
      file.write(packed);
    }
    const QString openCountry = List("cmbNTEAMS")->currentText();

    QList<MessageSeen> seen;
    AnswerNextMessage(QMessageBox::StandardButton(answer), &seen);
    PickInList(List("cmbNTEAMS"), List("cmbNTEAMS")->findData("TEAM.080"));
    QCOMPARE(seen.size(), 1);
    QCOMPARE(seen[0].text, QString("Amiga packing files detected. Use external unpack tool to unpack all files?"));
    if (answer == QMessageBox::Yes) {
      QTRY_COMPARE_WITH_TIMEOUT(PackerCalls(ProgramFolder()).size(), 1, 5000);
      QCOMPARE(PackerCalls(ProgramFolder()).first().mid(1), (QStringList{"u", "*.*"}));
    }

    // The open file, its team on show, its name and its edit, as before.
    QCOMPARE(List("cmbNTEAMS")->currentText(), openCountry);
    QCOMPARE(Window()->sourcePath(), DataFile("TEAM.013"));
    QCOMPARE(Box("txtCoach")->text(), QString("NEW COACH"));
    QCOMPARE(CurrentTeam().coachName().substr(0, 9), std::string("NEW COACH"));
    QCOMPARE(Status(), QString("Unsaved changes in TEAM.013"));
    QCOMPARE(ReadFile(DataFile("TEAM.080")), packed);

    // Quit asks about that file, and Save writes it.
    seen.clear();
    AnswerNextMessage(QMessageBox::Save, &seen);
    Window()->close();
    QCOMPARE(seen.size(), 1);
    QCOMPARE(seen[0].text, QString("Save changes to TEAM.013 (FRANCE)?"));
    QVERIFY(!Window()->isVisible());
    QCOMPARE(gridtest::Decode(ReadFile(DataFile("TEAM.013"))).teams[0].coachName().substr(0, 9),
             std::string("NEW COACH"));
    QCOMPARE(ReadFile(DataFile("TEAM.080")), packed);
  }

  // With nothing unsaved, the country box goes back to the open file too.
  void aPackedCountryLeavesTheCountryOfTheOpenFileChosen() {
    OpenDemoFolder();
    ChooseCountry("FRANCE");
    QFile file(DataFile("TEAM.080"));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("RNC\x02");
    file.close();
    AnswerNextMessage(QMessageBox::No);
    PickInList(List("cmbNTEAMS"), List("cmbNTEAMS")->findData("TEAM.080"));
    QCOMPARE(List("cmbNTEAMS")->currentText(), QString("FRANCE"));
    QCOMPARE(Window()->sourcePath(), DataFile("TEAM.013"));
  }
};

QTEST_MAIN(TestPackedCountry)
#include "tst_PackedCountry.moc"
