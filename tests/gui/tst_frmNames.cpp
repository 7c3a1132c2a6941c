// The league names window over synthetic executables: what a scan lists, typing
// in capitals, writing a name in place with zero padding, and the refusals.
#include <QCheckBox>
#include <QDir>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QtTest>

#include "ExeFixture.h"
#include "GuiTestSupport.h"
#include "Screenshot.h"
#include "core/exeedit/LeagueNames.h"
#include "gui/common/AppInfo.h"
#include "gui/exeedit/frmNames.h"

using namespace guitest;
namespace exe = drib::exe;

namespace {

constexpr exe::Position kRegion1 = 1355724;  // PC, separated names
constexpr exe::Position kRegion3 = 1358699;  // PC, after the three-character codes
constexpr exe::Position kRegion4 = 1353977;  // PC, a full stop separates too
constexpr exe::Position kAmigaRegion1 = 319948;

}  // namespace

class TestFrmNames : public QObject {
  Q_OBJECT

  ExeFixture fixture_;
  // Paths of the two synthetic executables, made once in initTestCase and shared by every test, so
  // each test that writes restores the bytes it started from.
  QString pcExe_, amigaExe_;

  // Names at the starts of the regions; the rest of each region is zeros.
  void PrepareExecutables() {
    // One run of zeros, sliced to each padding length below; 1500 is the largest slice taken.
    const QByteArray zeros(4000, '\0');
    // The file is made exactly LastScannedPosition bytes long; a file one byte shorter is refused
    // in aMissingOrUnusableExecutableIsRefused.
    pcExe_ = fixture_.MakeExecutable("drb.exe", exe::LastScannedPosition(exe::NameRegionsOf(exe::Edition::Pc)));
    // ALBANIA takes seven bytes plus a zero separator, so ENGLAND begins at kRegion1 + 8, the
    // position Text2 must show later.
    PutAt(pcExe_, kRegion1, QByteArray("ALBANIA\0ENGLAND", 15) + zeros.left(1500));
    // These 466 zeros end exactly where region 3 starts: 1358233 + 466 = 1358699 = kRegion3.
    PutAt(pcExe_, 1358233, zeros.left(466));
    PutAt(pcExe_, kRegion3, QByteArray("FRANCE") + zeros.left(605));
    PutAt(pcExe_, kRegion4, QByteArray("N.IRELAND") + zeros.left(412));
    amigaExe_ = fixture_.MakeExecutable("DRIB2", exe::LastScannedPosition(exe::NameRegionsOf(exe::Edition::Amiga)));
    // The Amiga name begins with a byte above 127, so the list must show it through the window's
    // conversion, as theAmigaBoxChoosesTheAmigaExecutable checks.
    PutAt(amigaExe_, kAmigaRegion1, QByteArray("\xC5LLAS\0", 6));
  }

  // Texts of the list's rows, top to bottom, so whole scans can be compared.
  static QStringList Lines(QListWidget* list) {
    QStringList lines;
    for (int i = 0; i < list->count(); ++i) lines << list->item(i)->text();
    return lines;
  }

 private slots:
  void initTestCase() { PrepareExecutables(); }
  void cleanup() { guitest::FinishDialogs(); }

  void scanListsEveryNameAndShowsItsPosition() {
    frmNames window(nullptr, pcExe_, amigaExe_);
    window.show();
    auto* list = Find<QListWidget>(&window, "List1");
    // Nothing is listed until cmdOpen scans.
    QVERIFY(list->count() == 0);
    Find<QPushButton>(&window, "cmdOpen")->click();
    // After a scan the edition box can no longer be changed.
    QVERIFY(!Find<QCheckBox>(&window, "Check1")->isEnabled());
    const QStringList lines = Lines(list);
    // Region 1: two names; region 2: 153 codes of zeros from index 2; region 3's
    // name replaces the unfinished 154th code; region 4 splits at the full stop.
    QCOMPARE(lines.size(), 2 + 153 + 1 + 2);
    QCOMPARE(lines[0], QString("ALBANIA"));
    QCOMPARE(lines[1], QString("ENGLAND"));
    // Index 2 is the first zero code, shown as three NUL characters; with 153 of them the last is
    // at 2 + 153 - 1 = 154.
    QCOMPARE(lines[2], QString(3, QChar(0)));
    QCOMPARE(lines[154], QString(3, QChar(0)));
    QCOMPARE(lines[155], QString("FRANCE"));
    QCOMPARE(lines[156], QString("N"));
    QCOMPARE(lines[157], QString("IRELAND"));

    list->setCurrentRow(1);
    QCOMPARE(Find<QLineEdit>(&window, "Text1")->text(), QString("ENGLAND"));
    // Text2 shows the chosen name's position in the file as a decimal number.
    QCOMPARE(Find<QLineEdit>(&window, "Text2")->text(), QString::number(kRegion1 + 8));
    list->setCurrentRow(155);
    QCOMPARE(Find<QLineEdit>(&window, "Text2")->text(), QString::number(kRegion3));

    // A second scan replaces the list rather than adding to it.
    Find<QPushButton>(&window, "cmdOpen")->click();
    QCOMPARE(Lines(list), lines);
    SaveScreenshotIfAsked(&window, "frmNames");
  }

  void typedLettersBecomeCapitalsAndTheNameIsWrittenWithZeros() {
    const QByteArray before = ReadAll(pcExe_);
    frmNames window(nullptr, pcExe_, amigaExe_);
    window.show();
    Find<QPushButton>(&window, "cmdOpen")->click();
    Find<QListWidget>(&window, "List1")->setCurrentRow(1);
    auto* text = Find<QLineEdit>(&window, "Text1");
    text->selectAll();
    QTest::keyClicks(text, "wal");
    // A key outside ASCII, sent with its text, must be turned into a capital like the rest.
    QTest::sendKeyEvent(QTest::Click, text, Qt::Key_Eacute, QString::fromUtf8("\u00e9"), Qt::NoModifier);
    QCOMPARE(text->text(), QString::fromUtf8("WAL\u00c9"));
    Find<QPushButton>(&window, "cmdApply")->click();
    // Only ENGLAND's seven bytes change: the four typed letters in capitals, then three zeros
    // filling out the old name's length.
    QCOMPARE(ReadAll(pcExe_), With(before, kRegion1 + 8, QByteArray("WAL\xC9\0\0\0", 7)));
    // Restores the image so later tests scan the names PrepareExecutables planted.
    WriteBack(before);
  }

  void aLongerNameOrNoChosenNameWritesNothing() {
    const QByteArray before = ReadAll(pcExe_);
    frmNames window(nullptr, pcExe_, amigaExe_);
    window.show();
    QList<MessageSeen> seen;
    AnswerNextMessage(QMessageBox::Ok, &seen);
    // Applying before any scan gives the first message, an Information one, and writes nothing.
    Find<QPushButton>(&window, "cmdApply")->click();  // before any scan

    Find<QPushButton>(&window, "cmdOpen")->click();
    Find<QListWidget>(&window, "List1")->setCurrentRow(1);
    auto* text = Find<QLineEdit>(&window, "Text1");
    text->selectAll();
    // SCOTLAND's eight letters exceed ENGLAND's seven bytes, so this apply is refused with a
    // Critical message.
    QTest::keyClicks(text, "SCOTLAND");
    AnswerNextMessage(QMessageBox::Ok, &seen);
    Find<QPushButton>(&window, "cmdApply")->click();

    QCOMPARE(seen.size(), 2);
    QCOMPARE(seen[0].icon, QMessageBox::Information);
    QCOMPARE(seen[1].text, QString("TOO BIG NAME !!!"));
    QCOMPARE(seen[1].icon, QMessageBox::Critical);
    QCOMPARE(seen[1].title, QString(AppInfo::kTitle));
    QCOMPARE(ReadAll(pcExe_), before);
  }

  void theAmigaBoxChoosesTheAmigaExecutable() {
    frmNames window(nullptr, pcExe_, amigaExe_);
    window.show();
    // Ticking Check1 before the scan makes cmdOpen read the Amiga executable.
    Find<QCheckBox>(&window, "Check1")->click();
    Find<QPushButton>(&window, "cmdOpen")->click();
    QCOMPARE(Find<QListWidget>(&window, "List1")->item(0)->text(), QString::fromUtf8("\u00c5LLAS"));
  }

  void aMissingOrUnusableExecutableIsRefused() {
    QList<MessageSeen> seen;
    {
      // An empty PC path and a nonexistent Amiga path; the braces end this window before the
      // second case builds its own.
      frmNames window(nullptr, "", fixture_.dir.path() + "/none");
      window.show();
      AnswerNextMessage(QMessageBox::Ok, &seen);
      Find<QPushButton>(&window, "cmdOpen")->click();
      QCOMPARE(Find<QListWidget>(&window, "List1")->count(), 0);
    }
    QCOMPARE(seen[0].text, QString("Please put drb.exe in the same folder as DRIB League and retry..."));
    QCOMPARE(seen[0].title, QString("DRIB League"));
    QCOMPARE(seen[0].icon, QMessageBox::Information);

    const QString shortExe =
        fixture_.MakeExecutable("short.exe", exe::LastScannedPosition(exe::NameRegionsOf(exe::Edition::Pc)) - 1);
    const QByteArray before = ReadAll(shortExe);
    frmNames window(nullptr, shortExe, "");
    window.show();
    AnswerNextMessage(QMessageBox::Ok, &seen);
    Find<QPushButton>(&window, "cmdOpen")->click();
    QCOMPARE(seen.size(), 2);
    QCOMPARE(seen[1].icon, QMessageBox::Critical);
    QVERIFY2(seen[1].text.contains("bytes long"), qPrintable(seen[1].text));
    QCOMPARE(Find<QListWidget>(&window, "List1")->count(), 0);
    QCOMPARE(ReadAll(shortExe), before);
  }

  // Each name is written through an opening of its own: a file replaced or
  // changed in length since the scan is not written into.
  void aNameIsNotWrittenIntoAnExecutableChangedSinceTheScan_data() {
    // True when the file is swapped for a copy with the same bytes, false when ten bytes are
    // appended to it.
    QTest::addColumn<bool>("replaced");
    QTest::addColumn<QString>("reason");
    QTest::newRow("replaced") << true << QString("The file was replaced since it was read.");
    QTest::newRow("grown") << false << QString("The file has changed since it was read: it is now %1 bytes long, where it was %2.");
  }
  void aNameIsNotWrittenIntoAnExecutableChangedSinceTheScan() {
    QFETCH(bool, replaced);
    QFETCH(QString, reason);
    const QByteArray before = ReadAll(pcExe_);
    frmNames window(nullptr, pcExe_, amigaExe_);
    window.show();
    Find<QPushButton>(&window, "cmdOpen")->click();
    Find<QListWidget>(&window, "List1")->setCurrentRow(1);
    if (replaced) {
      // Same content in a different file: the window must still tell it apart from the one it
      // scanned.
      ReplaceWithCopy(pcExe_, before);
    } else {
      QFile grown(pcExe_);
      QVERIFY(grown.open(QIODevice::Append));
      grown.write("0123456789");
      // Fills in the grown length and the scanned one; a 1000-byte image would read "now 1010
      // bytes long, where it was 1000".
      reason = reason.arg(before.size() + 10).arg(before.size());
    }
    // Snapshot taken after the outside change, so the check below shows the refused apply added
    // nothing on top of it.
    const QByteArray changed = ReadAll(pcExe_);
    auto* text = Find<QLineEdit>(&window, "Text1");
    text->selectAll();
    QTest::keyClicks(text, "WAL");
    QList<MessageSeen> seen;
    AnswerNextMessage(QMessageBox::Ok, &seen);
    Find<QPushButton>(&window, "cmdApply")->click();
    QCOMPARE(seen.size(), 1);
    QCOMPARE(seen[0].icon, QMessageBox::Critical);
    QCOMPARE(seen[0].text, QString("The name could not be written to \"%1\".\n%2 Nothing was written; close the window "
                                   "and open it again.")
                               .arg(QDir::toNativeSeparators(pcExe_), reason));
    QCOMPARE(ReadAll(pcExe_), changed);
    WriteBack(before);
  }

 private:
  // WriteOnly truncates the file, so this also removes the ten bytes appended in the grown case.
  void WriteBack(const QByteArray& image) {
    QFile file(pcExe_);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(image);
  }
};

QTEST_MAIN(TestFrmNames)
#include "tst_frmNames.moc"
