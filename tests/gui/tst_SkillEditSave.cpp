// A skill typed into the grid and saved: the file on disk changes in the
// team on show only, and holds exactly what the window shows.
// When DRIB_SAVED_COPY names a file, the saved team file is copied there too,
// so that the saves of the Linux and the Windows builds can be compared byte
// for byte (scripts/windows-gui-checks.sh).
#include "GridTestSupport.h"
#include "Screenshot.h"

using namespace gridtest;

class TestSkillEditSave : public GridWindowTest {
  Q_OBJECT

 private slots:
  void init() { Open(); }
  void cleanup() { Close(); }

  void typedSkillIsSavedInTheTeamOnShowOnly() {
    OpenWindow();
    OpenCountry("ENGLAND");
    const QByteArray before = ReadFile(DataFile("TEAM.008"));
    const int row = 6;
    TypeOver(Skill(3, row), "13");  // TA
    QCOMPARE(Skill(3, row)->text(), QString("13"));
    SaveScreenshotIfAsked(window_.get(), "frmMain-skill-edited");
    Find<QAction>(window_.get(), "mnuSave")->trigger();

    const QByteArray after = ReadFile(DataFile("TEAM.008"));
    const drib::TeamFile saved = Decode(after);
    const drib::PlayerRecord& player = saved.teams[0].players[row];
    QCOMPARE(player.skill(drib::Skill::TA), 13);
    QCOMPARE(int(player.valueIndex()), ValueOfRecord(player));
    QCOMPARE(Box(QString("txtVal_%1").arg(row))->text(), QString(drib::PriceTable[player.valueIndex()].data()));

    // The team on show as the window holds it (showing a team sets its
    // players' prices), every other team and the header as they were.
    drib::TeamFile expected = Decode(before);
    QVERIFY(expected.teams[0].players[row].bytes != player.bytes);
    expected.teams[0] = window_->teamFile().teams[0];
    drib::Bytes expectedImage;
    drib::EncodeTeamFile(expected, expectedImage);
    QCOMPARE(drib::Bytes(after.begin(), after.end()), expectedImage);

    const QString copy = qEnvironmentVariable("DRIB_SAVED_COPY");
    if (!copy.isEmpty()) {
      QFile::remove(copy);
      QVERIFY(QFile::copy(DataFile("TEAM.008"), copy));
    }
  }
};

QTEST_MAIN(TestSkillEditSave)
#include "tst_SkillEditSave.moc"
