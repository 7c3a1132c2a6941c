// The main window's other files, damaged or odd: a logo that is no picture,
// an import file with lines too short or too long or a byte order mark, and
// a settings file with binary junk or a line of 10 MB.
#include <QBuffer>
#include <QDir>
#include <QFileDialog>
#include <QLabel>
#include <QtTest>

#include <sys/stat.h>

#include "DamagedInputSupport.h"
#include "core/shell/Settings.h"
#include "demo/MixedData.h"
#include "gui/common/TextConvert.h"

using namespace guitest;

namespace {

// A BMP header of a 24-bit picture of the given size, without its pixels.
QByteArray BitmapHeader(qint32 width, qint32 height) {
  QByteArray header(54, '\0');
  auto put32 = [&](int at, quint32 value) {
    for (int i = 0; i < 4; ++i) header[at + i] = static_cast<char>((value >> (8 * i)) & 0xFF);
  };
  header[0] = 'B';
  header[1] = 'M';
  put32(2, 54 + quint32(width) * quint32(height) * 3);
  put32(10, 54);
  put32(14, 40);
  put32(18, quint32(width));
  put32(22, quint32(height));
  header[26] = 1;
  header[28] = 24;
  return header;
}

}  // namespace

class TestDamagedSideFiles : public QObject, MainWindowFixture {
  Q_OBJECT

  QString Folder() const { return ProgramFolder() + "/data"; }

 private slots:
  void init() { SetUp(); }
  void cleanup() { TearDown(); }

  // A logo that cannot be shown leaves the logo box empty and is named with
  // the reason; a named pipe in its place is not opened, which would wait
  // for a writer, and counts as no logo.
  void aLogoThatIsNoPictureLeavesTheBoxEmpty_data() {
    QTest::addColumn<QByteArray>("logo");
    QTest::addColumn<bool>("pipe");
    QTest::addColumn<bool>("shown");
    QTest::addColumn<QString>("reason");
    QImage picture(40, 30, QImage::Format_RGB32);
    picture.fill(Qt::red);
    QByteArray bitmap;
    QBuffer buffer(&bitmap);
    buffer.open(QIODevice::WriteOnly);
    QVERIFY(picture.save(&buffer, "BMP"));
    QTest::newRow("a sound bitmap") << bitmap << false << true << QString();
    QTest::newRow("not a picture") << QByteArray("this is no bitmap") << false << false
                                   << QString("It is not a Windows bitmap.");
    QTest::newRow("only the header") << bitmap.left(54) << false << false
                                     << QString("The bitmap's pixels are cut off.");
    QTest::newRow("header of 60000 x 60000 pixels")
        << BitmapHeader(60000, 60000) + QByteArray(1000, '\x7f') << false << false
        << QString("The bitmap claims 60000 x 60000 pixels, more than the editor reads (4194304).");
    QTest::newRow("empty") << QByteArray() << false << false << QString("It is not a Windows bitmap.");
    QTest::newRow("a named pipe") << QByteArray() << true << false << QString();
  }
  void aLogoThatIsNoPictureLeavesTheBoxEmpty() {
    QFETCH(QByteArray, logo);
    QFETCH(bool, pipe);
    QFETCH(bool, shown);
    QFETCH(QString, reason);
    const QString path = ProgramFolder() + "/logos/800.bmp";
    if (pipe)
      QCOMPARE(mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    else
      WriteFile(path, logo);
    OpenDemoFolder();
    QList<MessageSeen> seen;
    ExpectationHandle message;
    if (!reason.isEmpty()) message = AnswerNextMessage(QMessageBox::Ok, &seen);
    ChooseCountry("ENGLAND");  // a stray message box would fail the test
    QCOMPARE(Box("txtUefa")->text(), QString("800"));
    QCOMPARE(!Find<QLabel>(Window(), "picLogo")->pixmap().isNull(), shown);
    if (reason.isEmpty()) return;
    QTRY_VERIFY_WITH_TIMEOUT(message->answered, kDialogWaitMs);
    QCOMPARE(seen[0].text, QString("The logo \"%1\" cannot be shown:\n%2").arg(Native(path), reason));
  }

  // Import CSV File with lines too short, too long or a UTF-8 byte order mark.
  void csvImportOfAnOddFile_data() {
    QTest::addColumn<QByteArray>("csv");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("firstName");
    QTest::addColumn<QString>("firstPosition");
    QByteArray shortLines, longName, longLines, marked = "\xEF\xBB\xBF";
    for (int k = 0; k < 16; ++k) {
      shortLines += k == 9 ? "7;SMITH;ENG\r\n" : "7;SMITH;ENG;M\r\n";
      longName += "7;" + QByteArray(1000, 'a') + ";ENG;M\r\n";
      longLines += "7;" + QByteArray(1000, 'a') + ";ENG;M;" + QByteArray(100000, ';') + "\r\n";
      marked += "7;M\xC3\x9CLLER;GER;D\r\n";
    }
    QTest::newRow("a line of three fields")
        << shortLines
        << "Could not import \"%1\": line 10: it needs four fields separated by semicolons: "
           "number;name;nationality;position.\n"
           "Nothing was changed."
        << QString() << QString();
    QTest::newRow("a name of 1000 letters") << longName << QString() << QString(1000, 'A') << QString("M");
    QTest::newRow("lines of 100000 fields with a name of 1000 letters")
        << longLines
        << "Could not import \"%1\": line 1, column 1010: a fifth field begins here; a line holds four: "
           "number;name;nationality;position.\n"
           "Nothing was changed."
        << QString() << QString();
    QTest::newRow("byte order mark") << marked << QString() << QString::fromUtf8("M\u00dcLLER") << QString("D");
  }
  void csvImportOfAnOddFile() {
    QFETCH(QByteArray, csv);
    QFETCH(QString, message);
    QFETCH(QString, firstName);
    QFETCH(QString, firstPosition);
    OpenDemoFolder();
    ChooseCountry("ENGLAND");
    const drib::Bytes before = ImageOf(Window()->mutableTeamFile());
    const QString path = ProgramFolder() + "/squad.csv";
    WriteFile(path, csv);
    QList<MessageSeen> seen;
    ChooseFileInDialog(path);
    if (!message.isEmpty()) AnswerNextMessage(QMessageBox::Ok, &seen);
    Action("mnuImport")->trigger();
    if (!message.isEmpty()) {
      QCOMPARE(seen.size(), 1);
      QCOMPARE(seen[0].icon, QMessageBox::Critical);
      QCOMPARE(seen[0].text, message.arg(Native(path)));
      QCOMPARE(ImageOf(Window()->mutableTeamFile()), before);
      return;
    }
    for (int r = 0; r < 16; ++r) {
      QCOMPARE(Box(QString("txtPlayer_%1").arg(r))->text(), firstName);
      QCOMPARE(List(QString("cmbPst_%1").arg(r))->currentText(), firstPosition);
    }
    // The record takes as much of the name as its field holds.
    const std::string stored = CurrentTeam().players[15].playerName();
    QCOMPARE(QString::fromLatin1(stored.data(), qsizetype(stored.size())),
             QString::fromLatin1(firstName.toLatin1().left(qsizetype(drib::PlayerRecord::kPlayerNameWidth))));
  }

  // A settings file with binary junk or a line of 10 MB: the window opens,
  // reads what it can, and on closing writes its keys back keeping every
  // other line as it was.
  void aDamagedSettingsFileIsReadAndKept_data() {
    QTest::addColumn<QByteArray>("before");
    QTest::addColumn<QByteArray>("after");
    QTest::addColumn<QString>("pcExePath");
    const QByteArray junk = FromBytes(drib::demo::MixedBytes(4096, 11));
    const QByteArray longLine = "notes=" + QByteArray(10 << 20, 'x') + "\r\n";
    const QByteArray longValue(10 << 20, 'y');
    QTest::newRow("binary junk") << junk + "\r\n[settings]\r\nfilepath=%DATA%\r\n" << junk << QString();
    QTest::newRow("a line of 10 MB") << "[settings]\r\n" + longLine + "filepath=%DATA%\r\n[PC EXE Path]\r\nfilepath=" +
                                            longValue + "\r\n"
                                     << "[settings]\r\n" + longLine
                                     << QString(749, 'y');
  }
  void aDamagedSettingsFileIsReadAndKept() {
    QFETCH(QByteArray, before);
    QFETCH(QByteArray, after);
    QFETCH(QString, pcExePath);
    const QString config = ProgramFolder() + "/config.ini";
    const QByteArray data = QFile::encodeName(Folder() + "/");
    WriteFile(config, before.replace("%DATA%", data));
    {
      frmMain window;
      window.show();
      QCOMPARE(window.dataFolderPath, QString::fromLocal8Bit(data));
      QCOMPARE(window.pcExePath, pcExePath);
      window.ReadDataFolder();
      QVERIFY(window.dataFolderOpened());
      window.close();
    }
    const QByteArray written = ReadFile(config);
    QVERIFY(written.startsWith(after));
    QCOMPARE(QString::fromLocal8Bit(drib::ReadSetting(ToPath(ProgramFolder()), drib::kSettingsSection)),
             QString::fromLocal8Bit(data));
    QCOMPARE(QString::fromLocal8Bit(drib::ReadSetting(ToPath(ProgramFolder()), drib::kPcExeSection)), pcExePath);
    QCOMPARE(TemporaryFilesIn(ProgramFolder()), QStringList());
  }
};

QTEST_MAIN(TestDamagedSideFiles)
#include "tst_DamagedSideFiles.moc"
