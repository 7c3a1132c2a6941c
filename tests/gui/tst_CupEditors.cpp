// The cup windows over synthetic executables: a competition's entrants shown
// by country and team, one replaced by a team of another file, and the refusals.
#include <QComboBox>
#include <QDir>
#include <QListWidget>
#include <QPushButton>
#include <QtTest>

#include "ExeFixture.h"
#include "GuiTestSupport.h"
#include "Screenshot.h"
#include "core/exeedit/CupEntrants.h"
#include "core/teamdata/TeamFileIO.h"
#include "gui/common/AppInfo.h"
#include "gui/common/TextConvert.h"
#include "gui/exeedit/CupEditorWindow.h"

using namespace guitest;
namespace exe = drib::exe;

namespace {

// File offsets in the PC executable: the byte at kWorldCupCount holds the number of World Cup
// entrants, and kWorldCupList starts a run of two-byte pairs, each a team file number followed by
// a zero-based team index in that file.
constexpr exe::Position kWorldCupCount = 1360612, kWorldCupList = 1360645;
// The same layout at the Amiga executable's own offsets, used for its EURO list.
constexpr exe::Position kAmigaEuroCount = 325830, kAmigaEuroList = 325861;

// Collects every row's text in order, so a whole list can be compared in one QCOMPARE.
QStringList Lines(QListWidget* list) {
  QStringList lines;
  for (int i = 0; i < list->count(); ++i) lines << list->item(i)->text();
  return lines;
}

}  // namespace

class TestCupEditors : public QObject {
  Q_OBJECT

  ExeFixture fixture_;
  // Each image is read back right after initTestCase writes it. It is the expected content in the
  // nothing-written checks and the base that With patches in the save checks.
  QString pcExe_, amigaExe_;
  QByteArray pcImage_, amigaImage_;

  // Builds expected team names from the fixture's own team files, converted from the code page as
  // the window shows them, so no name is hard-coded.
  QStringList TeamNames(const char* file) {
    QStringList names;
    const drib::TeamFile teams = drib::ReadTeamFile((fixture_.dataFolder + file).toStdString()).value().file;
    for (const drib::TeamRecord& team : teams.teams) names << FromCodePage(team.teamName());
    return names;
  }

 private slots:
  void initTestCase() {
    // Each executable is made just long enough to reach 40 bytes past the last cup position of its
    // edition.
    pcExe_ = fixture_.MakeExecutable("drb.exe", exe::LastCupPosition(exe::Edition::Pc) + 40, 8);
    // England's first team, France's fifth, a file number without a country,
    // and Algeria, whose team file is not in the data folder.
    PutAt(pcExe_, kWorldCupCount, Bytes({4}));
    // Four pairs for the count of 4: (8,0), (13,4), (9,1), (42,0).
    PutAt(pcExe_, kWorldCupList, Bytes({8, 0, 13, 4, 9, 1, 42, 0}));
    pcImage_ = ReadAll(pcExe_);
    // The Amiga list holds two pairs: (13,0), France's first team, and (8,5), England's sixth.
    amigaExe_ = fixture_.MakeExecutable("DRIB2", exe::LastCupPosition(exe::Edition::Amiga) + 40, 9);
    PutAt(amigaExe_, kAmigaEuroCount, Bytes({2}));
    PutAt(amigaExe_, kAmigaEuroList, Bytes({13, 0, 8, 5}));
    amigaImage_ = ReadAll(amigaExe_);
  }
  // Runs after every test, so an answer left armed or a dialog left open does not carry into the
  // next test.
  void cleanup() { guitest::FinishDialogs(); }

  void aCompetitionIsShownByCountryAndTeam() {
    frmLeagues window(nullptr, pcExe_, fixture_.dataFolder);
    window.show();
    auto* cmbC = Find<QComboBox>(&window, "cmbC");
    // cmbC is indexed by team file number. Index 13 is FRANCE and index 9 has no country, the same
    // file 9 that shows as a blank country in the World Cup list.
    QCOMPARE(cmbC->count(), 86);
    QCOMPARE(cmbC->itemText(13), QString("FRANCE"));
    QCOMPARE(cmbC->itemText(9), QString());
    QVERIFY(Find<QPushButton>(&window, "cmdCOPA")->isVisibleTo(&window));

    Find<QPushButton>(&window, "cmdWorldCup")->click();
    auto* countries = Find<QListWidget>(&window, "lstC");
    auto* teams = Find<QListWidget>(&window, "lstT");
    QCOMPARE(Lines(countries), (QStringList{"ENGLAND", "FRANCE", "", "ALGERIA"}));
    QCOMPARE(Lines(teams),
             (QStringList{TeamNames("TEAM.008")[0], TeamNames("TEAM.013")[4], "TEAM.009 missing", "TEAM.042 missing"}));
    // The country and team lists share one current row: choosing a row in either list moves the
    // other.
    countries->setCurrentRow(1);
    QCOMPARE(teams->currentRow(), 1);
    teams->setCurrentRow(3);
    QCOMPARE(countries->currentRow(), 3);
    SaveScreenshotIfAsked(&window, "frmLeagues");
    // Only showing and choosing rows leaves every byte of the executable as it was.
    SAME_BYTES(ReadAll(pcExe_), pcImage_);
  }

  void saveReplacesTheChosenEntrantAndWritesTheList() {
    frmLeagues window(nullptr, pcExe_, fixture_.dataFolder);
    window.show();
    Find<QPushButton>(&window, "cmdWorldCup")->click();
    Find<QListWidget>(&window, "lstC")->setCurrentRow(0);
    auto* cmbC = Find<QComboBox>(&window, "cmbC");
    // Choosing France fills cmbT with TEAM.013's five teams and preselects the first.
    cmbC->setCurrentIndex(13);
    auto* cmbT = Find<QComboBox>(&window, "cmbT");
    QCOMPARE(cmbT->count(), 5);
    QCOMPARE(cmbT->currentIndex(), 0);
    cmbT->setCurrentIndex(2);
    Find<QPushButton>(&window, "cmdApply")->click();

    // Apply overwrites only the chosen entrant's pair, here the first one at kWorldCupList, with
    // (13,2).
    SAME_BYTES(ReadAll(pcExe_), With(pcImage_, kWorldCupList, Bytes({13, 2})));
    auto* countries = Find<QListWidget>(&window, "lstC");
    QCOMPARE(Lines(countries).first(), QString("FRANCE"));
    QCOMPARE(Lines(Find<QListWidget>(&window, "lstT")).first(), TeamNames("TEAM.013")[2]);
    // After the write, the lists are refilled and nothing is selected.
    QCOMPARE(countries->currentRow(), -1);
    // WriteOnly truncates the file, so pcImage_ is written back whole and later tests start from
    // the same bytes.
    QFile file(pcExe_);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(pcImage_);
  }

  // The entrants are read and written through openings of their own: a file
  // replaced since they were read is not written into.
  void saveWritesNothingIntoAnExecutableReplacedSinceTheEntrantsWereRead() {
    frmLeagues window(nullptr, pcExe_, fixture_.dataFolder);
    window.show();
    Find<QPushButton>(&window, "cmdWorldCup")->click();
    Find<QListWidget>(&window, "lstC")->setCurrentRow(0);
    Find<QComboBox>(&window, "cmbC")->setCurrentIndex(13);
    // The file is replaced after the World Cup click has read the entrants and before Apply tries
    // to write them.
    ReplaceWithCopy(pcExe_, pcImage_);
    QList<MessageSeen> seen;
    // Answers are armed before the click because the modal box blocks inside it.
    AnswerNextMessage(QMessageBox::Ok, &seen);
    Find<QPushButton>(&window, "cmdApply")->click();
    QCOMPARE(seen.size(), 1);
    QCOMPARE(seen[0].icon, QMessageBox::Critical);
    QCOMPARE(seen[0].text, QString("The cup entrants could not be written to \"%1\".\nThe file was replaced since it "
                                   "was read. Nothing was written; close the window and open it again.")
                               .arg(QDir::toNativeSeparators(pcExe_)));
    SAME_BYTES(ReadAll(pcExe_), pcImage_);
  }

  void saveWithoutAnEntrantOrANewTeamWritesNothing() {
    frmLeagues window(nullptr, pcExe_, fixture_.dataFolder);
    window.show();
    QList<MessageSeen> seen;
    AnswerNextMessage(QMessageBox::Ok, &seen);
    Find<QPushButton>(&window, "cmdApply")->click();  // no competition yet

    Find<QPushButton>(&window, "cmdWorldCup")->click();
    AnswerNextMessage(QMessageBox::Ok, &seen);
    Find<QPushButton>(&window, "cmdApply")->click();  // no entrant chosen

    Find<QListWidget>(&window, "lstC")->setCurrentRow(2);
    AnswerNextMessage(QMessageBox::Ok, &seen);
    Find<QPushButton>(&window, "cmdApply")->click();  // no team file chosen

    // Index 9 has no country, so cmbT stays empty and Apply still has no new team to write.
    Find<QComboBox>(&window, "cmbC")->setCurrentIndex(9);  // an entry without a country
    QCOMPARE(Find<QComboBox>(&window, "cmbT")->count(), 0);
    AnswerNextMessage(QMessageBox::Ok, &seen);
    Find<QPushButton>(&window, "cmdApply")->click();

    // The first two refusals share one text, whether no competition was opened or no entrant was
    // chosen.
    QCOMPARE(seen.size(), 4);
    for (int i : {0, 1}) {
      QCOMPARE(seen[i].text, QString("Please choose the team to be replaced!"));
      QCOMPARE(seen[i].icon, QMessageBox::Information);
      QCOMPARE(seen[i].title, QString(AppInfo::kTitle));
    }
    QVERIFY(seen[2].text.contains("new team"));
    QVERIFY(seen[3].text.contains("new team"));
    SAME_BYTES(ReadAll(pcExe_), pcImage_);
  }

  void aMissingTeamFileIsSaidToBeMissing() {
    frmLeagues window(nullptr, pcExe_, fixture_.dataFolder);
    window.show();
    QList<MessageSeen> seen;
    AnswerNextMessage(QMessageBox::Ok, &seen);
    // Choosing file 42 alone raises the message, before any Apply, so the answer is armed first.
    Find<QComboBox>(&window, "cmbC")->setCurrentIndex(42);
    QCOMPARE(seen.size(), 1);
    QVERIFY2(seen[0].text.contains("TEAM.042 missing"), qPrintable(seen[0].text));
    QCOMPARE(Find<QComboBox>(&window, "cmbT")->count(), 0);
  }

  void theAmigaWindowHasNoCopaAmericaAndUsesItsOwnPositions() {
    frmAmiL window(nullptr, amigaExe_, fixture_.dataFolder);
    window.show();
    QCOMPARE(window.windowTitle(), QString("Teams Per League"));
    QVERIFY(!Find<QPushButton>(&window, "cmdCOPA")->isVisibleTo(&window));
    Find<QPushButton>(&window, "cmdEURO")->click();
    QCOMPARE(Lines(Find<QListWidget>(&window, "lstC")), (QStringList{"FRANCE", "ENGLAND"}));
    QCOMPARE(Lines(Find<QListWidget>(&window, "lstT")),
             (QStringList{TeamNames("TEAM.013")[0], TeamNames("TEAM.008")[5]}));
    // A row chosen in the team list selects the entrant, so Apply below writes the second pair,
    // two bytes past kAmigaEuroList.
    Find<QListWidget>(&window, "lstT")->setCurrentRow(1);
    Find<QComboBox>(&window, "cmbC")->setCurrentIndex(8);
    Find<QComboBox>(&window, "cmbT")->setCurrentIndex(3);
    Find<QPushButton>(&window, "cmdApply")->click();
    SAME_BYTES(ReadAll(amigaExe_), With(amigaImage_, kAmigaEuroList + 2, Bytes({8, 3})));
    SaveScreenshotIfAsked(&window, "frmAmiL");
  }
};

QTEST_MAIN(TestCupEditors)
#include "tst_CupEditors.moc"
