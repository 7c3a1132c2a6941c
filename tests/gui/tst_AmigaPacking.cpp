// The Amiga workflow end to end with the real packer: a data folder packed by
// pp, opened by country, unpacked on Yes, opened again and shown, packed again
// when the editor closes.
#include <QComboBox>
#include <QLockFile>
#include <QLineEdit>
#include <QProcess>
#include <QRegularExpression>
#include <QtTest>
#include <memory>

#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <unistd.h>

#include "GuiTestSupport.h"
#include "demo/DemoData.h"
#include "gui/common/AppInfo.h"
#include "gui/shell/frmMain.h"

using namespace guitest;

namespace {

bool IsPacked(const QString& path) { return ReadFile(path).startsWith("RNC"); }

bool AllFiles(const QString& folder, bool packed) {
  for (const drib::demo::DemoFileSpec& spec : drib::demo::kDemoFolder)
    if (IsPacked(folder + "/" + spec.fileName) != packed) return false;
  return true;
}

// The program folder's pp: the real packer behind a script that logs each
// run ("u done 1", "p done 0") to pp.runs. While a file "hold" lies beside
// it, an unpack waits before it starts, until it is stopped ("held PID") or
// the file goes; a pack logs "unpack still running" when it starts while a
// held unpack lives.
void InstallLoggingPacker(const QString& programFolder) {
  const QString path = programFolder + "/pp";
  QFile script(path);
  QVERIFY(script.open(QIODevice::WriteOnly));
  script.write(QString("#!/bin/sh\n"
                       "here=\"$(dirname \"$0\")\"\n"
                       "if [ \"$1\" = u ] && [ -e \"$here/hold\" ]; then\n"
                       "  echo \"held $$\" >> \"$here/pp.runs\"\n"
                       "  while [ -e \"$here/hold\" ]; do sleep 0.02; done\n"
                       "  exit 1\n"
                       "fi\n"
                       "if [ \"$1\" = p ]; then\n"
                       "  for pid in $(sed -n 's/^held //p' \"$here/pp.runs\" 2>/dev/null); do\n"
                       "    kill -0 \"$pid\" 2>/dev/null && echo 'unpack still running' >> \"$here/pp.runs\"\n"
                       "  done\n"
                       "fi\n"
                       "'%1' \"$@\"\n"
                       "status=$?\n"
                       "echo \"$1 done $status\" >> \"$here/pp.runs\"\n"
                       "exit $status\n")
                   .arg(DRIB_PP_PATH)
                   .toUtf8());
  script.close();
  QVERIFY(script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
}

QStringList PackerRuns(const QString& programFolder) {
  const QString log = programFolder + "/pp.runs";
  return QFile::exists(log) ? QString::fromUtf8(ReadFile(log)).split('\n', Qt::SkipEmptyParts) : QStringList();
}

// Ends the held unpacks a failed test may leave behind.
void StopHeldUnpacks(const QString& programFolder) {
  for (const QString& run : PackerRuns(programFolder))
    if (run.startsWith("held ")) ::kill(run.mid(5).toInt(), SIGKILL);
}

QByteArray PackedWithJunk(char method) {
  QByteArray packed("RNC");
  packed += method;
  for (int i = 0; i < 3000; ++i) packed += char((i * 37 + 11) & 0xFF);
  return packed;
}


// A program folder with the real packer, and in it the data folder "data" of
// the demo files, packed.
void MakePackedDataFolder(const QString& program) {
  AppInfo::SetProgramFolder(program);
  QVERIFY(QFile::copy(DRIB_PP_PATH, program + "/pp"));
  const QString data = program + "/data";
  QVERIFY(!drib::demo::WriteDemoFolder(data.toStdString()).has_value());
  QProcess pack;
  pack.setWorkingDirectory(data);
  QStringList packArguments{"p"};
  for (const drib::demo::DemoFileSpec& spec : drib::demo::kDemoFolder) packArguments << spec.fileName;
  pack.start(program + "/pp", packArguments);
  QVERIFY(pack.waitForFinished(30000));
  QCOMPARE(pack.exitCode(), 0);
  QVERIFY(AllFiles(data, true));
}

// A window on the data folder whose first country the user chose and let
// the packer unpack.
std::unique_ptr<frmMain> WindowThatUnpacked(const QString& data) {
  auto window = std::make_unique<frmMain>();
  window->show();
  window->dataFolderPath = data + "/";
  window->ReadDataFolder();
  AnswerNextMessage(QMessageBox::Yes);
  PickInList(Find<QComboBox>(window.get(), "cmbNTEAMS"), 0);
  [&] { QVERIFY(QTest::qWaitFor([&] { return AllFiles(data, false); }, 30000)); }();
  return window;
}

QString ListOfFoldersToPack(const QString& program) { return program + "/folders-to-pack.txt"; }

}  // namespace

class TestAmigaPacking : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { QApplication::setQuitOnLastWindowClosed(false); }  // the tests close the main window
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
    QStringList packArguments{"p"};
    for (const drib::demo::DemoFileSpec& spec : drib::demo::kDemoFolder) packArguments << spec.fileName;
    pack.start(program.path() + "/pp", packArguments);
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

  // The program folder is the data folder, so config.ini lies among the
  // files; TEAM.008 is packed in a way pp cannot unpack, the others were
  // never packed. Quitting packs nothing: pp unpacked nothing, and a pack
  // only ever packs again what pp unpacked, also when the unpack is still
  // running at Quit.
  void quittingAfterAnUnpackPacksNothingThatWasNeverPacked_data() {
    QTest::addColumn<QByteArray>("packed");
    QTest::addColumn<bool>("quitDuringTheUnpack");
    QTest::newRow("a method pp cannot unpack") << PackedWithJunk(3) << false;
    QTest::newRow("a damaged method-1 file") << PackedWithJunk(1) << false;
    QTest::newRow("Quit while the unpack runs") << PackedWithJunk(3) << true;
  }
  void quittingAfterAnUnpackPacksNothingThatWasNeverPacked() {
    QFETCH(QByteArray, packed);
    QFETCH(bool, quitDuringTheUnpack);
    QTemporaryDir program;
    AppInfo::SetProgramFolder(program.path());
    InstallLoggingPacker(program.path());
    const QString data = program.path();
    QVERIFY(!drib::demo::WriteDemoFolder(data.toStdString()).has_value());
    QFile extra(data + "/TEAMS.DAT");
    QVERIFY(extra.open(QIODevice::WriteOnly));
    extra.write(QByteArray(5000, 'x'));
    extra.close();
    QFile settings(data + "/config.ini");
    QVERIFY(settings.open(QIODevice::WriteOnly));
    settings.write("[settings]\nFILEPATH=" + QFile::encodeName(data) + "/\n");
    settings.close();
    QFile team008(data + "/TEAM.008");
    QVERIFY(team008.open(QIODevice::WriteOnly));
    team008.write(packed);
    team008.close();
    QMap<QString, QByteArray> neverPacked;
    for (const char* name : {"TEAM.013", "TEAM.074", "TEAM.080", "TEAMS.DAT"})
      neverPacked[name] = ReadFile(data + "/" + name);
    if (quitDuringTheUnpack) {
      QFile hold(data + "/hold");
      QVERIFY(hold.open(QIODevice::WriteOnly));
    }

    auto window = std::make_unique<frmMain>();
    window->show();
    window->dataFolderPath = data + "/";
    window->ReadDataFolder();
    QList<MessageSeen> seen;
    AnswerNextMessage(QMessageBox::Yes, &seen);
    if (!quitDuringTheUnpack) AnswerNextMessage(QMessageBox::Ok, &seen);
    PickInList(Find<QComboBox>(window.get(), "cmbNTEAMS"), 0);
    if (quitDuringTheUnpack) {
      QVERIFY(QTest::qWaitFor([&] { return PackerRuns(data).size() == 1; }, 30000));
    } else {
      // The editor says that unpacking failed, naming the file and the cause.
      QVERIFY(QTest::qWaitFor([&] { return seen.size() == 2; }, 30000));
      QCOMPARE(seen[1].icon, QMessageBox::Critical);
      QVERIFY2(seen[1].text.startsWith(QString("Not every file in \"%1/\" could be unpacked.\nTEAM.008: It ")
                                           .arg(QDir::toNativeSeparators(data))),
               qPrintable(seen[1].text));
      QCOMPARE(PackerRuns(data), QStringList{"u done 1"});
    }

    Find<QAction>(window.get(), "mnuQuit")->trigger();
    QVERIFY(QTest::qWaitFor([&] { return PackerRuns(data).filter(QRegularExpression("^p done")).size() == 1; }, 30000));
    StopHeldUnpacks(data);
    QVERIFY2(!PackerRuns(data).contains("unpack still running"), qPrintable(PackerRuns(data).join(", ")));
    QCOMPARE(PackerRuns(data).last(), QString("p done 0"));
    for (auto file = neverPacked.cbegin(); file != neverPacked.cend(); ++file)
      QVERIFY2(ReadFile(data + "/" + file.key()) == file.value(), qPrintable(file.key()));
    QVERIFY(!ReadFile(data + "/config.ini").startsWith("RNC"));
    QCOMPARE(ReadFile(data + "/TEAM.008"), packed);
  }

  // The editor was killed after it unpacked the data folder: the next start
  // offers to pack the files now, or keeps them unpacked and packs them when
  // it closes.
  void filesLeftUnpackedByAnEarlierRunAreOfferedAtStart_data() {
    QTest::addColumn<bool>("packNow");
    QTest::newRow("Pack Now") << true;
    QTest::newRow("Keep Unpacked") << false;
  }
  void filesLeftUnpackedByAnEarlierRunAreOfferedAtStart() {
    QFETCH(bool, packNow);
    QTemporaryDir program;
    MakePackedDataFolder(program.path());
    const QString data = program.path() + "/data";
    WindowThatUnpacked(data).reset();  // gone without its close, as when killed
    QVERIFY(QFile::exists(ListOfFoldersToPack(program.path())));

    auto window = std::make_unique<frmMain>();
    window->show();
    QList<MessageSeen> seen;
    AnswerNextMessage(packNow ? QMessageBox::Yes : QMessageBox::No, &seen);
    window->OfferLeftOverUnpacks();
    QCOMPARE(seen.size(), 1);
    QCOMPARE(seen[0].icon, QMessageBox::Question);
    QVERIFY2(seen[0].text.startsWith(QString("An earlier run of the editor unpacked Amiga files in \"%1/\" and ended "
                                             "before it packed them again: TEAM.008, TEAM.013")
                                         .arg(QDir::toNativeSeparators(data))),
             qPrintable(seen[0].text));
    QCOMPARE(AllFiles(data, true), packNow);
    QCOMPARE(QFile::exists(ListOfFoldersToPack(program.path())), !packNow);

    window->close();
    QVERIFY(AllFiles(data, true));
    QVERIFY(!QFile::exists(ListOfFoldersToPack(program.path())));
    QVERIFY(!QFileInfo::exists(data + "/pp-unpacked"));
  }

  // Nothing is asked when the earlier run packed its files, or when another
  // editor works with the same program folder.
  void nothingIsOfferedWithoutFilesLeftOrWhileAnotherEditorRuns() {
    QTemporaryDir program;
    MakePackedDataFolder(program.path());
    const QString data = program.path() + "/data";
    WindowThatUnpacked(data).reset();

    QLockFile otherEditor(program.path() + "/dribbledesk.lock");
    QVERIFY(otherEditor.tryLock(0));
    frmMain second;
    second.show();
    second.OfferLeftOverUnpacks();  // a message box here would fail the test at cleanup
    QVERIFY(AllFiles(data, false));
    otherEditor.unlock();

    QProcess pack;
    pack.setWorkingDirectory(data);
    pack.start(program.path() + "/pp", {"p", "*.*"});
    QVERIFY(pack.waitForFinished(30000));
    frmMain third;
    third.show();
    third.OfferLeftOverUnpacks();
    QVERIFY(!QFile::exists(ListOfFoldersToPack(program.path())));
  }

  // Another pp holds the data folder when the editor closes: its pack is
  // refused, and the user is told which files stay unpacked.
  void aPackRefusedAtCloseIsReported() {
    QTemporaryDir program;
    MakePackedDataFolder(program.path());
    const QString data = program.path() + "/data";
    auto window = WindowThatUnpacked(data);

    const int held = ::open(QFile::encodeName(data).constData(), O_RDONLY | O_DIRECTORY);
    QVERIFY(held >= 0);
    QCOMPARE(::flock(held, LOCK_EX), 0);
    QList<MessageSeen> seen;
    AnswerNextMessage(QMessageBox::Ok, &seen);
    window->close();
    ::close(held);
    QCOMPARE(seen.size(), 1);
    QCOMPARE(seen[0].icon, QMessageBox::Warning);
    QVERIFY2(seen[0].text.startsWith(QString("These Amiga files in \"%1/\" stay unpacked: TEAM.008, TEAM.013")
                                         .arg(QDir::toNativeSeparators(data))),
             qPrintable(seen[0].text));
    QVERIFY2(seen[0].text.contains("Another pp is working in this folder"), qPrintable(seen[0].text));
    QVERIFY(AllFiles(data, false));
    QVERIFY(QFile::exists(ListOfFoldersToPack(program.path())));
  }
};

QTEST_MAIN(TestAmigaPacking)
#include "tst_AmigaPacking.moc"
