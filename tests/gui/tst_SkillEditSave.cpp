// A skill typed into the main window and saved, checked in the saved file.
// The same edit must give the same bytes on every system the editor is built
// for: with DRIB_SAVED_COPY set, the saved team file is also copied there, so
// that the copies of two systems' runs can be compared.
#include <QAction>
#include <QFile>
#include <QtTest>

#include "MainWindowFixture.h"

using namespace guitest;

class TestSkillEditSave : public QObject, MainWindowFixture {
  Q_OBJECT

 private slots:
  void init() { SetUp(); }
  void cleanup() { TearDown(); }

  void aTypedSkillIsSavedAndTheOtherTeamsKeepTheirBytes() {
    OpenDemoFolder();
    ChooseCountry("ENGLAND");
    ChooseTeam(1);
    const QString path = DataFile("TEAM.008");
    const QByteArray before = ReadFile(path);
    const int shown = CurrentTeam().players[5].skill(drib::Skill::VE);
    const int typed = shown == 9 ? 4 : 9;

    QLineEdit* box = Box("txtV_5");
    box->setFocus();
    box->selectAll();
    QTest::keyClicks(box, QString::number(typed));
    Action("mnuSave")->trigger();

    const QByteArray saved = ReadFile(path);
    QCOMPARE(int(drib::DecodeTeamFile(ToBytes(saved)).teams[1].players[5].skill(drib::Skill::VE)), typed);
    // Only the teams shown (the first, then the second) are written back.
    QCOMPARE(saved.size(), before.size());
    const auto rest = static_cast<qsizetype>(drib::TeamFile::RecordOffset(2));
    QCOMPARE(saved.mid(rest), before.mid(rest));
    QCOMPARE(saved.left(1), before.left(1));

    const QString copy = qEnvironmentVariable("DRIB_SAVED_COPY");
    if (!copy.isEmpty()) {
      QFile::remove(copy);
      QVERIFY(QFile::copy(path, copy));
    }
  }
};

QTEST_MAIN(TestSkillEditSave)
#include "tst_SkillEditSave.moc"
