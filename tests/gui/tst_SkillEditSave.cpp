// The demo data folder opened, a skill typed into the grid and saved: the
// file on disk changes in the team on show only, and holds exactly what the
// window shows. When DRIB_SAVED_COPY names a file, the saved team file is
// copied there too, so that the saves of the Linux and the Windows builds can
// be compared byte for byte (scripts/windows-gui-checks.sh).
#include "GridTestSupport.h"
#include "MainWindowFixture.h"
#include "Screenshot.h"

using namespace gridtest;

class TestSkillEditSave : public QObject {
  Q_OBJECT
  MainWindowFixture fixture_;

  QLineEdit* Skill(int k, int r) { return fixture_.Box(QString("%1_%2").arg(kSkillBoxes[k]).arg(r)); }

 private slots:
  void init() { fixture_.SetUp(); }
  void cleanup() { fixture_.TearDown(); }

  void typedSkillIsSavedInTheTeamOnShowOnly() {
    fixture_.OpenDemoFolder();
    fixture_.ChooseCountry("ENGLAND");
    const QString file = fixture_.DataFile("TEAM.008");
    const QByteArray before = ReadFile(file);
    const int row = 6;
    TypeOver(Skill(3, row), "13");  // TA
    QCOMPARE(Skill(3, row)->text(), QString("13"));
    SaveScreenshotIfAsked(fixture_.Window(), "frmMain-skill-edited");
    fixture_.Action("mnuSave")->trigger();

    const QByteArray after = ReadFile(file);
    const drib::TeamFile saved = Decode(after);
    const drib::PlayerRecord& player = saved.teams[0].players[row];
    QCOMPARE(player.skill(drib::Skill::TA), 13);
    QCOMPARE(fixture_.Box(QString("txtVal_%1").arg(row))->text(),
             QString(drib::PriceTable[player.valueIndex()].data()));

    // The team on show as the window holds it (showing a team sets its
    // players' prices), every other team and the header as they were.
    drib::TeamFile expected = Decode(before);
    QVERIFY(expected.teams[0].players[row].bytes != player.bytes);
    expected.teams[0] = fixture_.Window()->teamFile().teams[0];
    drib::Bytes expectedImage;
    drib::EncodeTeamFile(expected, expectedImage);
    QCOMPARE(ToBytes(after), expectedImage);

    const QString copy = qEnvironmentVariable("DRIB_SAVED_COPY");
    if (!copy.isEmpty()) {
      QFile::remove(copy);
      QVERIFY(QFile::copy(file, copy));
    }
  }
};

QTEST_MAIN(TestSkillEditSave)
#include "tst_SkillEditSave.moc"
