// The Amiga workflow end to end with the real packer: a data folder packed by
// pp, opened by country, unpacked on Yes, opened again and shown, packed again
// when the editor closes.
#include <QComboBox>
#include <QLineEdit>
#include <QProcess>
#include <QtTest>
#include <memory>

#include "DemoData.h"
#include "GuiTestSupport.h"
#include "shell/AppInfo.h"
#include "shell/frmMain.h"

using namespace guitest;

namespace {

bool IsPacked(const QString& path) { return ReadFile(path).startsWith("RNC"); }

bool AllFiles(const QString& folder, bool packed) {
  for (const drib::demo::DemoFileSpec& spec : drib::demo::kDemoFolder)
    if (IsPacked(folder + "/" + spec.fileName) != packed) return false;
  return true;
}

}  // namespace

class TestAmigaPacking : public QObject {
  Q_OBJECT

 private slots:
  void cleanup() { guitest::FinishDialogs(); }

  void packedDataFolderIsUnpackedShownAndPackedAgain() {
    QTemporaryDir program;
    AppInfo::SetProgramFolder(program.path());
    QVERIFY(QFile::copy(DRIB_PP_PATH, program.path() + "/pp"));
    const QString data = program.path() + "/data";
    QVERIFY(!drib::demo::WriteDemoFolder(data.toStdString()).has_value());
    const QByteArray original = ReadFile(data + "/TEAM.008");

    QProcess pack;
    pack.setWorkingDirectory(data);
    pack.start(program.path() + "/pp", {"p", "*.*"});
    QVERIFY(pack.waitForFinished(30000));
    QCOMPARE(pack.exitCode(), 0);
    QVERIFY(AllFiles(data, true));

    auto window = std::make_unique<frmMain>();
    window->show();
    window->dataFolderPath = data + "/";
    window->ReadDataFolder();
    auto* countries = Find<QComboBox>(window.get(), "cmbNTEAMS");
    QCOMPARE(countries->findText("ENGLAND"), 0);

    AnswerNextMessage(QMessageBox::Yes);
    PickInList(countries, 0);
    QVERIFY(window->amigaFilesUnpacked);
    QVERIFY(window->sourcePath().isEmpty());
    QVERIFY(QTest::qWaitFor([&] { return AllFiles(data, false); }, 30000));
    QCOMPARE(ReadFile(data + "/TEAM.008"), original);

    // Picking the same country again opens the file the packer unpacked.
    PickInList(countries, 0);
    QCOMPARE(window->sourcePath(), data + "/TEAM.008");
    QCOMPARE(Find<QLineEdit>(window.get(), "txtTeam")->text(), QString("ROYAL NETHERBY A"));
    QCOMPARE(Find<QComboBox>(window.get(), "cmbTeams")->count(), 6);

    window->close();
    QVERIFY(QTest::qWaitFor([&] { return AllFiles(data, true); }, 30000));
  }
};

QTEST_MAIN(TestAmigaPacking)
#include "tst_AmigaPacking.moc"
