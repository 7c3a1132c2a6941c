// Damaged team files and files that are no team files, met through the main
// window as a user meets them: files cut short, too long or claiming more
// teams than they hold, junk behind "RNC", a pipe or a device chosen as a
// file, a folder or file the user may not read, and a disk that fills
// during Save.
#include <QDir>
#include <QFileDialog>
#include <QProcess>
#include <QPushButton>
#include <QtTest>
#include <cerrno>

#include <sys/stat.h>

#include "DamagedInputSupport.h"
#include "core/rnc/RncFormat.h"
#include "demo/MixedData.h"
#include "support/FileSizeLimit.h"
#include "support/OrdinaryUser.h"

using namespace guitest;


class TestDamagedTeamFiles : public QObject, MainWindowFixture {
  Q_OBJECT

  QString Folder() const { return ProgramFolder() + "/data"; }

 private slots:
  void init() { SetUp(); }
  void cleanup() { TearDown(); }

  // Choosing a country opens its file: what the count byte names is shown
  // with missing bytes read as zeros, a file larger than 255 teams is refused.
  void aDamagedTeamFileIsShownOrRefused_data() {
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<int>("teamsListed");
    QTest::addColumn<QString>("reason");
    const QByteArray six = FromBytes(drib::demo::MakeTeamFileBytes(8, 6, 3));
    QByteArray claimsAll = six.left(2 + 3 * 684);
    claimsAll[1] = char(255);
    QByteArray tooLong = six;
    tooLong.resize(qsizetype(drib::TeamFile::kMaxFileSize) + 1);
    QTest::newRow("cut off in the third team") << six.left(2 + 2 * 684 + 100) << 6 << QString();
    QTest::newRow("cut off after the count") << six.left(2) << 6 << QString();
    QTest::newRow("only the first byte") << six.left(1) << 0 << QString();
    QTest::newRow("empty") << QByteArray() << 0 << QString();
    QTest::newRow("a count of 255 over three teams") << claimsAll << 255 << QString();
    QTest::newRow("longer than 255 teams")
        << tooLong << 0 << QString("It is too big: 174423 bytes, where at most 174422 are expected.");
  }
  void aDamagedTeamFileIsShownOrRefused() {
    QFETCH(QByteArray, content);
    QFETCH(int, teamsListed);
    QFETCH(QString, reason);
    const QString path = DataFile("TEAM.008");
    WriteFile(path, content);
    OpenDemoFolder();
    QList<MessageSeen> seen;
    if (!reason.isEmpty()) AnswerNextMessage(QMessageBox::Ok, &seen);
    ChooseCountry("ENGLAND");
    QCOMPARE(List("cmbTeams")->count(), teamsListed);
    if (!reason.isEmpty()) {
      QCOMPARE(seen.size(), 1);
      QCOMPARE(seen[0].icon, QMessageBox::Critical);
      QCOMPARE(seen[0].text, QString("Could not read the team file \"%1\".\n%2").arg(Native(path), reason));
      QVERIFY(Window()->sourcePath().isEmpty());
      QCOMPARE(ReadFile(path), content);
      return;
    }
    QCOMPARE(Window()->teamFileLoaded(), teamsListed > 0);
    if (teamsListed == 0) return;
    // The last team lies beyond the end of the file: it shows blank.
    ChooseTeam(teamsListed - 1);
    QCOMPARE(Box("txtTeam")->text(), QString());
    QCOMPARE(Box("txtPlayer_15")->text(), QString());
    // Save writes every team the file claims, the missing bytes as zeros.
    Find<QPushButton>(Window(), "cmdSave")->click();
    const QByteArray saved = ReadFile(path);
    QCOMPARE(saved.size(), 2 + teamsListed * 684);
    QCOMPARE(int(static_cast<unsigned char>(saved[1])), teamsListed);
    QCOMPARE(saved.left(1), content.left(1));
    // A team never shown is written back as it was read.
    if (content.size() >= 2 + 2 * 684) QCOMPARE(saved.mid(2 + 684, 684), content.mid(2 + 684, 684));
  }

  // A named pipe would make a reader wait for a writer and a device would
  // never end; they are refused by name, whichever command chose them.
  void aPipeOrADeviceChosenAsAFileIsRefused_data() {
    QTest::addColumn<QString>("action");
    QTest::addColumn<QString>("special");
    QTest::addColumn<QString>("message");
    const struct {
      const char* action;
      const char* message;
    } commands[] = {
        {"mnuLoadTfile", "Could not read the team file \"%1\".\nIt is not a regular file."},
        {"mnuImport", "Could not import \"%1\": It is not a regular file.\nNothing was changed."},
        {"mnuImportT", "Could not import the team from \"%1\": it is not a file.\nNothing was changed."},
    };
    for (const auto& command : commands)
      for (const char* special : {"pipe", "/dev/zero", "/dev/null"})
        QTest::addRow("%s, %s", command.action, special) << command.action << special << command.message;
  }
  void aPipeOrADeviceChosenAsAFileIsRefused() {
    QFETCH(QString, action);
    QFETCH(QString, special);
    QFETCH(QString, message);
    QString path = special;
    if (special == "pipe") {
      path = ProgramFolder() + "/TEAM.PIP";
      QCOMPARE(mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    }
    OpenDemoFolder();
    ChooseCountry("ENGLAND");
    const drib::Bytes before = ImageOf(Window()->mutableTeamFile());
    QList<MessageSeen> seen;
    ChooseFileInDialog(path);
    AnswerNextMessage(QMessageBox::Ok, &seen);
    Action(action)->trigger();
    QCOMPARE(seen.size(), 1);
    QCOMPARE(seen[0].icon, QMessageBox::Critical);
    QCOMPARE(seen[0].text, message.arg(Native(path)));
    if (action != "mnuLoadTfile") {
      QCOMPARE(Window()->sourcePath(), DataFile("TEAM.008"));
      QCOMPARE(ImageOf(Window()->mutableTeamFile()), before);
    }
    if (special == "pipe") QVERIFY(QFileInfo(path).exists() && !QFileInfo(path).isFile());
  }

  // The country list offers only what can be read as a file: a link is
  // followed, and one that leads to a device, a pipe or nowhere is not listed.
  void theCountryListOffersOnlyRegularFiles() {
    QVERIFY(QFile::link("/dev/zero", DataFile("TEAM.035")));                  // SPAIN
    QCOMPARE(mkfifo(QFile::encodeName(DataFile("TEAM.020")).constData(), 0600), 0);  // ITALY
    QVERIFY(QFile::link(Folder() + "/gone", DataFile("TEAM.014")));           // GERMANY
    QVERIFY(QDir().mkdir(DataFile("TEAM.036")));                              // SWEDEN
    QVERIFY(QFile::rename(DataFile("TEAM.013"), ProgramFolder() + "/france"));
    QVERIFY(QFile::link(ProgramFolder() + "/france", DataFile("TEAM.013")));  // FRANCE, through a link
    OpenDemoFolder();
    QStringList listed;
    for (int i = 0; i < List("cmbNTEAMS")->count(); ++i) listed << List("cmbNTEAMS")->itemText(i);
    QCOMPARE(listed, (QStringList{"ENGLAND", "FRANCE", "WORLD CUP", "EUROPE"}));
    ChooseCountry("FRANCE");
    QCOMPARE(Window()->sourcePath(), DataFile("TEAM.013"));
  }

  // A file that starts with "RNC" is offered to the packer whatever follows;
  // the packer leaves one it cannot unpack as it was and unpacks the rest,
  // and the next choice of the country asks again.
  void garbageAfterRncIsOfferedToThePackerAndLeftAsItWas_data() {
    QTest::addColumn<QByteArray>("content");
    const QByteArray junk = FromBytes(drib::demo::MixedBytes(3000, 5));
    QTest::newRow("RNC and nothing more") << QByteArray("RNC");
    QTest::newRow("method 1 and junk") << "RNC\x01" + junk;
    QTest::newRow("method 2 and junk") << "RNC\x02" + junk;
    QTest::newRow("a method pp does not know") << "RNC\x03" + junk;
    // A header that fits the junk behind it, checksum included: the junk
    // itself has to be decoded to be found out.
    const drib::Bytes packedJunk = drib::demo::MixedBytes(3000, 6);
    drib::RncHeader header;
    header.unpackedSize = 5000;
    header.packedSize = std::uint32_t(packedJunk.size());
    header.packedCrc = drib::RncCrc16(packedJunk.data(), packedJunk.size());
    header.chunkCount = 1;
    drib::Bytes whole;
    drib::AppendRncHeader(header, whole);
    whole.insert(whole.end(), packedJunk.begin(), packedJunk.end());
    QTest::newRow("a sound header over junk") << FromBytes(whole);
  }
  void garbageAfterRncIsOfferedToThePackerAndLeftAsItWas() {
    QFETCH(QByteArray, content);
    QVERIFY(QFile::copy(DRIB_PP_PATH, ProgramFolder() + "/pp"));
    const QString packed = DataFile("TEAM.080");  // the last file the packer takes
    const QByteArray unpacked = ReadFile(packed);
    QProcess pack;
    pack.setWorkingDirectory(Folder());
    pack.start(ProgramFolder() + "/pp", {"p", "TEAM.080"});
    QVERIFY(pack.waitForFinished(30000));
    QVERIFY(ReadFile(packed).startsWith("RNC"));
    WriteFile(DataFile("TEAM.008"), content);
    OpenDemoFolder();

    QList<MessageSeen> seen;
    AnswerNextMessage(QMessageBox::Yes, &seen);
    AnswerNextMessage(QMessageBox::Ok, &seen);
    ChooseCountry("ENGLAND");
    QCOMPARE(seen.size(), 1);
    QCOMPARE(seen[0].icon, QMessageBox::Question);
    QCOMPARE(seen[0].text, QString("Amiga packing files detected. Use external unpack tool to unpack all files?"));
    QVERIFY(Window()->sourcePath().isEmpty());
    // pp's failure is shown once it has finished, with the file and the cause.
    QVERIFY(QTest::qWaitFor([&] { return seen.size() == 2; }, 30000));
    QCOMPARE(seen[1].icon, QMessageBox::Critical);
    QVERIFY2(seen[1].text.contains("\nTEAM.008: It "), qPrintable(seen[1].text));
    QCOMPARE(ReadFile(packed), unpacked);
    QCOMPARE(ReadFile(DataFile("TEAM.008")), content);
    QCOMPARE(TemporaryFilesIn(Folder()), QStringList());

    AnswerNextMessage(QMessageBox::No, &seen);
    ChooseCountry("ENGLAND");
    QCOMPARE(seen.size(), 3);
    QCOMPARE(seen[2].text, seen[0].text);
    QVERIFY(Window()->sourcePath().isEmpty());
  }

  // Permission bits bind the superuser too here (see OrdinaryUser): the
  // folder or file the user may not read is named with the reason.
  void anUnreadableDataFolderOrTeamFileIsNamed_data() {
    QTest::addColumn<QString>("unreadable");
    QTest::addColumn<QStringList>("messages");
    QTest::newRow("the data folder") << QString("data")
                                     << QStringList{"Could not read the data folder \"%1/\".\n%2",
                                                    "Please set the DATA folder path."};
    QTest::newRow("a team file in it") << QString("data/TEAM.008")
                                       << QStringList{"Could not read the team file \"%1\".\n%2"};
  }
  void anUnreadableDataFolderOrTeamFileIsNamed() {
    QFETCH(QString, unreadable);
    QFETCH(QStringList, messages);
    const QString path = ProgramFolder() + "/" + unreadable;
    // The program folder is open to anyone, so that only `unreadable` is closed.
    QVERIFY(QFile::setPermissions(ProgramFolder(), QFile::permissions(ProgramFolder()) | QFile::ReadOther |
                                                       QFile::ExeOther | QFile::ReadGroup | QFile::ExeGroup));
    QCOMPARE(chmod(QFile::encodeName(path).constData(), 0), 0);
    QList<MessageSeen> seen;
    AcknowledgeMessages(int(messages.size()), &seen);
    {
      const drib::testing::OrdinaryUser user;
      QVERIFY2(QFileInfo(ProgramFolder()).isReadable(), "the temporary folder must be open to an ordinary user");
      OpenDemoFolder();
      if (Window()->dataFolderOpened()) ChooseCountry("ENGLAND");
    }
    QCOMPARE(chmod(QFile::encodeName(path).constData(), 0700), 0);
    QCOMPARE(seen.size(), messages.size());
    QCOMPARE(seen[0].icon, QMessageBox::Critical);
    QCOMPARE(seen[0].text, messages[0].arg(Native(path), SystemReason(EACCES)));
    // The first paragraph; a folder without team files is explained after it.
    for (int i = 1; i < messages.size(); ++i) QCOMPARE(seen[i].text.section("\n\n", 0, 0), messages[i]);
    QCOMPARE(List("cmbTeams")->count(), 0);
    QVERIFY(!Window()->teamFileLoaded());
  }

  // The disk fills part-way through Save: the user is told which file was
  // not saved, the file keeps every byte it had and no temporary file stays.
  void aDiskFullDuringSaveKeepsTheFile_data() {
    QTest::addColumn<QString>("command");
    QTest::newRow("Save button") << "cmdSave";
    QTest::newRow("Save menu") << "mnuSave";
    QTest::newRow("Ctrl+S") << "Ctrl+S";
  }
  void aDiskFullDuringSaveKeepsTheFile() {
    QFETCH(QString, command);
    OpenDemoFolder();
    ChooseCountry("ENGLAND");
    QTest::keyClicks(Box("txtCoach"), "X");
    const QString path = DataFile("TEAM.008");
    const QByteArray before = ReadFile(path);
    QVERIFY(before.size() > 1000);
    QList<MessageSeen> seen;
    AnswerNextMessage(QMessageBox::Ok, &seen);
    {
      const drib::testing::FileSizeLimit limit(1000);
      QVERIFY(limit.active());
      if (command == "cmdSave")
        Find<QPushButton>(Window(), command)->click();
      else if (command == "mnuSave")
        Action(command)->trigger();
      else
        QTest::keySequence(Window(), QKeySequence(command));
    }
    QCOMPARE(seen.size(), 1);
    QCOMPARE(seen[0].icon, QMessageBox::Critical);
    QCOMPARE(seen[0].text, QString("Could not save the team file \"%1\".\n%2\nThe file on disk was not changed.")
                               .arg(Native(path), SystemReason(EFBIG)));
    QCOMPARE(ReadFile(path), before);
    QCOMPARE(TemporaryFilesIn(Folder()), QStringList());
    // With room again, the same Save succeeds.
    Action("mnuSave")->trigger();
    QCOMPARE(drib::DecodeTeamFile(ToBytes(ReadFile(path))).teams[0].coachName(),
             CurrentTeam().coachName());
    QVERIFY(ReadFile(path) != before);
  }
};

QTEST_MAIN(TestDamagedTeamFiles)
#include "tst_DamagedTeamFiles.moc"
