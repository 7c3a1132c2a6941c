// Files made by other programs, through the main window: rosters a
// spreadsheet saved as UTF-8, logos from paint programs or copied from
// Windows, photos from phones.
#include <QBuffer>
#include <QDir>
#include <QLabel>
#include <QStringEncoder>
#include <QtTest>

#include "DamagedInputSupport.h"
#include "GridTestSupport.h"
#include "core/exchange/CsvImport.h"
#include "gui/editing/PhotoFile.h"
#include "gui/editing/RgbPicture.h"
#include "support/BmpVariants.h"

using namespace guitest;

namespace {

const QString kRosters = QString(DRIB_TEST_DATA) + "/rosters/";

// A picture of four coloured quarters: red, green above; blue, yellow below.
const QColor kTopLeft(220, 0, 0), kTopRight(0, 200, 0), kBottomLeft(0, 0, 220), kBottomRight(230, 230, 0);

drib::RgbImage Quarters(int width, int height) {
  drib::RgbImage image(width, height);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) {
      const QColor c = y < height / 2 ? (x < width / 2 ? kTopLeft : kTopRight) : (x < width / 2 ? kBottomLeft : kBottomRight);
      image.at(x, y) = {c.red(), c.green(), c.blue()};
    }
  return image;
}

bool Near(const QColor& a, const QColor& b, int tolerance) {
  return std::abs(a.red() - b.red()) <= tolerance && std::abs(a.green() - b.green()) <= tolerance &&
         std::abs(a.blue() - b.blue()) <= tolerance;
}

// The colours at the middle of each quarter of a picture, from the top left
// clockwise.
QList<QColor> QuarterColours(const QImage& image, QSize size) {
  const int w = size.width(), h = size.height();
  return {image.pixelColor(w / 4, h / 4), image.pixelColor(3 * w / 4, h / 4), image.pixelColor(3 * w / 4, 3 * h / 4),
          image.pixelColor(w / 4, 3 * h / 4)};
}

// A JPEG with an EXIF block naming the orientation, as a phone writes it.
QByteArray PhoneJpeg(const QImage& asTheSensorSawIt, int orientation) {
  QByteArray jpeg;
  QBuffer buffer(&jpeg);
  buffer.open(QIODevice::WriteOnly);
  asTheSensorSawIt.save(&buffer, "JPG", 100);
  // "Exif", a big-endian TIFF header and one entry: tag 0x0112, a SHORT.
  QByteArray exif("Exif\0\0MM\0*\0\0\0\x08\0\x01\x01\x12\0\x03\0\0\0\x01\0\0\0\0\0\0\0\0", 32);
  exif[25] = char(orientation);  // the low byte of the entry's value
  QByteArray segment("\xFF\xE1", 2);
  segment += char((exif.size() + 2) >> 8);
  segment += char((exif.size() + 2) & 0xFF);
  segment += exif;
  return jpeg.left(2) + segment + jpeg.mid(2);
}

// A roster as a spreadsheet saves it with its "Unicode" character set and
// "Quote all text cells": UTF-16 LE with its mark, a header row, every text
// cell in quotes. `rows` are number;name;nationality;position.
QByteArray SpreadsheetRoster(const QStringList& rows) {
  QString text = "\"Number\";\"Name\";\"Nationality\";\"Position\"\r\n";
  for (const QString& row : rows) {
    const QStringList cells = row.split(';');
    text += cells[0];
    for (int c = 1; c < cells.size(); ++c) text += ";\"" + cells[c] + "\"";
    text += "\r\n";
  }
  QStringEncoder encoder(QStringConverter::Utf16LE, QStringConverter::Flag::WriteBom);
  return encoder.encode(text);
}

QStringList SixteenRows(const QString& first) {
  QStringList rows = {first};
  for (int k = 1; k < 16; ++k) rows << QString("%1;Player %1;ENG;M").arg(k + 1);
  return rows;
}

}  // namespace

class TestOtherProgramsFiles : public QObject, MainWindowFixture {
  Q_OBJECT

  void ImportRoster(const QString& path, QList<MessageSeen>* seen = nullptr) {
    ChooseFileInDialog(path);
    if (seen) AnswerNextMessage(QMessageBox::Ok, seen);
    Action("mnuImport")->trigger();
  }

  QImage Logo() { return Find<QLabel>(Window(), "picLogo")->pixmap().toImage(); }

 private slots:
  void init() {
    SetUp();
    QDir(ProgramFolder()).mkdir("players");
  }
  void cleanup() { TearDown(); }

  // A roster saved as UTF-8 without a byte order mark, in four languages:
  // each name arrives in the code page and Save writes its bytes.
  void aUtf8RosterWithoutAMarkIsImportedAndSaved() {
    OpenDemoFolder();
    ChooseCountry("ENGLAND");
    ImportRoster(kRosters + "libreoffice-calc-unicode-utf8-semicolon.csv");
    QCOMPARE(Box("txtPlayer_0")->text(), QString::fromUtf8("HUGO SØRBEK"));
    Action("mnuSave")->trigger();
    const drib::TeamFile saved = drib::DecodeTeamFile(ToBytes(ReadFile(DataFile("TEAM.008"))));
    const drib::TeamRecord& team = saved.teams[0];
    QCOMPARE(team.players[0].playerName(), std::string("HUGO S\xD8RBEK"));
    QCOMPARE(team.players[1].playerName(), std::string("JENS \xD8STERLUND"));
    QCOMPARE(team.players[6].playerName(), std::string("FRAN\xC7OIS LEF\xC8VRIN"));
    QCOMPARE(team.players[9].playerName(), std::string("LUDWIG \xD6HLBACH"));
    QCOMPARE(team.players[10].playerName(), std::string("\xC1NGEL MU\xD1" "EDO"));
    QCOMPARE(team.players[11].playerName(), std::string("BENO\xCET L\x9CUVRARD"));  // œ as typing keeps it
    QCOMPARE(int(team.players[10].nationality()), drib::NationalityCode("ESP"));
  }

  // A name the code page cannot hold refuses the whole file, by line and column.
  void aRosterWithACharacterTheCodePageLacksChangesNothing() {
    OpenDemoFolder();
    ChooseCountry("ENGLAND");
    const drib::Bytes before = ImageOf(Window()->mutableTeamFile());
    const QString path = kRosters + "libreoffice-calc-unicode-utf8-semicolon-czech.csv";
    QList<MessageSeen> seen;
    ImportRoster(path, &seen);
    QCOMPARE(seen.size(), 1);
    QCOMPARE(seen[0].icon, QMessageBox::Critical);
    QCOMPARE(seen[0].text, QString::fromUtf8("Could not import \"%1\": line 1, column 8: the character \"Č\" has no byte "
                                             "in WINDOWS-1252.\nNothing was changed.")
                               .arg(Native(path)));
    QCOMPARE(ImageOf(Window()->mutableTeamFile()), before);
  }

  // A name comes out the same imported or typed: the import takes the
  // capitals rule of the name boxes (ß stays, as no capital of one byte has it).
  void aUtf16RosterWithQuotesAndAHeaderImportsNamesAsTheyAreTyped() {
    OpenDemoFolder();
    ChooseCountry("ENGLAND");
    const QString path = ProgramFolder() + "/unicode.csv";
    WriteFile(path, SpreadsheetRoster(SixteenRows(QString::fromUtf8("7;Jörg Straße;GER;D"))));
    ImportRoster(path);
    QCOMPARE(Box("txtNum_0")->text(), QString("7"));
    QCOMPARE(Box("txtPlayer_0")->text(), QString::fromUtf8("JÖRG STRAßE"));
    QCOMPARE(Box("txtPlayer_15")->text(), QString("PLAYER 16"));
    QLineEdit* typedInto = Box("txtPlayer_1");
    gridtest::TypeOver(typedInto, "");
    gridtest::TypeCharacters(typedInto, QString::fromUtf8("Jörg Straße"));
    QCOMPARE(typedInto->text(), Box("txtPlayer_0")->text());
    const drib::TeamRecord& team = Window()->mutableTeamFile().teams[0];
    QCOMPARE(team.players[0].playerName(), std::string("J\xD6RG STRA\xDF" "E"));
    QCOMPARE(team.players[1].playerName(), team.players[0].playerName());
    QCOMPARE(int(team.players[0].nationality()), drib::NationalityCode("GER"));
  }

  // What a spreadsheet adds or a typing error leaves is refused by line and
  // column, before any row changes.
  void aRosterWithAnExtraColumnOrAnUnknownCodeChangesNothing_data() {
    QTest::addColumn<QString>("firstRow");
    QTest::addColumn<QString>("where");
    QTest::newRow("an age after the position") << "7;SMITH;ENG;M;27" << "line 2, column 21: a fifth field begins here";
    QTest::newRow("a nationality not in the list") << "7;SMITH;XYZ;M" << "line 2, column 11: \"XYZ\" is not a nationality";
    QTest::newRow("a position not in the list") << "7;SMITH;ENG;GK" << "line 2, column 17: \"GK\" is not a position";
  }
  void aRosterWithAnExtraColumnOrAnUnknownCodeChangesNothing() {
    QFETCH(QString, firstRow);
    QFETCH(QString, where);
    OpenDemoFolder();
    ChooseCountry("ENGLAND");
    const drib::Bytes before = ImageOf(Window()->mutableTeamFile());
    const QString path = ProgramFolder() + "/wrong.csv";
    WriteFile(path, SpreadsheetRoster(SixteenRows(firstRow)));
    QList<MessageSeen> seen;
    ImportRoster(path, &seen);
    QCOMPARE(seen.size(), 1);
    QCOMPARE(seen[0].icon, QMessageBox::Critical);
    QVERIFY2(seen[0].text.startsWith(QString("Could not import \"%1\": %2").arg(Native(path), where)),
             qPrintable(seen[0].text));
    QVERIFY(seen[0].text.endsWith("\nNothing was changed."));
    QCOMPARE(ImageOf(Window()->mutableTeamFile()), before);
  }

  // Logos as paint programs write them, and named as Windows keeps them.
  void aLogoFromAPaintProgramIsDrawn_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("variant");
    const auto& variants = drib::testing::PaintProgramBmpVariants();
    for (int i = 0; i < int(variants.size()); ++i)
      if (variants[std::size_t(i)].bits >= 4)
        QTest::newRow(variants[std::size_t(i)].name.c_str()) << QString("800.bmp") << i;
    QTest::newRow("named 800.BMP, copied from Windows") << QString("800.BMP") << 0;
    QTest::newRow("named 800.Bmp, 32 bits with alpha") << QString("800.Bmp") << 1;
  }
  void aLogoFromAPaintProgramIsDrawn() {
    QFETCH(QString, name);
    QFETCH(int, variant);
    const drib::testing::BmpVariant& form = drib::testing::PaintProgramBmpVariants()[std::size_t(variant)];
    const drib::RgbImage picture = Quarters(40, 30);
    // Clear along the top row where the form has an alpha channel.
    std::vector<std::uint8_t> alpha(std::size_t(40 * 30), 255);
    std::fill(alpha.begin(), alpha.begin() + 40, 0);
    WriteFile(ProgramFolder() + "/logos/" + name, FromBytes(drib::testing::EncodeBmpVariant(picture, form, alpha)));
    OpenDemoFolder();
    ChooseCountry("ENGLAND");  // a stray message box would fail the test
    QCOMPARE(Box("txtUefa")->text(), QString("800"));
    const QImage logo = Logo();
    QCOMPARE(logo.size(), QSize(40, 30));
    const QList<QColor> expected{kTopLeft, kTopRight, kBottomRight, kBottomLeft};
    const QList<QColor> shown = QuarterColours(logo, logo.size());
    for (int q = 0; q < 4; ++q)
      QVERIFY2(Near(shown[q], expected[q], drib::testing::ChannelTolerance(form)), qPrintable(shown[q].name()));
    QCOMPARE(logo.pixelColor(5, 0).alpha(), form.masks[3] ? 0 : 255);
  }

  // A logo that is there but cannot be read is named once a run, with the
  // reason and what to do; the box stays empty.
  void anUnreadableLogoIsReportedOnce() {
    drib::Bytes png = drib::testing::EncodeBmpVariant(Quarters(8, 8), drib::testing::PaintProgramBmpVariants()[0]);
    png[30] = 5;  // a PNG picture inside
    const QString path = ProgramFolder() + "/logos/800.BMP";
    WriteFile(path, FromBytes(png));
    OpenDemoFolder();
    QList<MessageSeen> seen;
    const ExpectationHandle message = AnswerNextMessage(QMessageBox::Ok, &seen);
    ChooseCountry("ENGLAND");
    QTRY_VERIFY_WITH_TIMEOUT(message->answered, kDialogWaitMs);
    QCOMPARE(seen.size(), 1);
    QCOMPARE(seen[0].icon, QMessageBox::Critical);
    QCOMPARE(seen[0].text, QString("The logo \"%1\" cannot be shown:\nThe bitmap holds a PNG picture, which the editor "
                                   "cannot read; save it as a 24-bit or 8-bit BMP.")
                               .arg(Native(path)));
    QVERIFY(Logo().isNull());
    ChooseTeam(0);  // shown again: no second message (a stray one would fail the test)
    QCoreApplication::processEvents();
    QCOMPARE(seen.size(), 1);
    QVERIFY(Logo().isNull());
  }

  // Every EXIF orientation turns the photo upright.
  void aPhotoIsTurnedAsItsOrientationSays_data() {
    QTest::addColumn<int>("orientation");
    QTest::addColumn<bool>("turned");  // width and height swap
    // The quarters seen upright, from the top left clockwise.
    QTest::addColumn<QList<QColor>>("quarters");
    QTest::newRow("1 as stored") << 1 << false << QList<QColor>{kTopLeft, kTopRight, kBottomRight, kBottomLeft};
    QTest::newRow("2 mirrored") << 2 << false << QList<QColor>{kTopRight, kTopLeft, kBottomLeft, kBottomRight};
    QTest::newRow("3 upside down") << 3 << false << QList<QColor>{kBottomRight, kBottomLeft, kTopLeft, kTopRight};
    QTest::newRow("4 flipped") << 4 << false << QList<QColor>{kBottomLeft, kBottomRight, kTopRight, kTopLeft};
    QTest::newRow("5 transposed") << 5 << true << QList<QColor>{kTopLeft, kBottomLeft, kBottomRight, kTopRight};
    QTest::newRow("6 turned right") << 6 << true << QList<QColor>{kBottomLeft, kTopLeft, kTopRight, kBottomRight};
    QTest::newRow("7 transversed") << 7 << true << QList<QColor>{kBottomRight, kTopRight, kTopLeft, kBottomLeft};
    QTest::newRow("8 turned left") << 8 << true << QList<QColor>{kTopRight, kBottomRight, kBottomLeft, kTopLeft};
  }
  void aPhotoIsTurnedAsItsOrientationSays() {
    QFETCH(int, orientation);
    QFETCH(bool, turned);
    QFETCH(QList<QColor>, quarters);
    const QImage stored = ToQImage(Quarters(64, 32));
    const QString path = ProgramFolder() + "/players/photo.jpg";
    WriteFile(path, PhoneJpeg(stored, orientation));
    const QImage photo = ReadPhoto(path);
    QCOMPARE(photo.size(), turned ? QSize(32, 64) : QSize(64, 32));
    const QList<QColor> shown = QuarterColours(photo, photo.size());
    for (int q = 0; q < 4; ++q)
      QVERIFY2(Near(shown[q], quarters[q], 40), qPrintable(QString("quarter %1: %2").arg(q).arg(shown[q].name())));
  }

  // Shift with a click on a face shows a phone's photo upright.
  void aPhotoFromAPhoneShowsUpright() {
    OpenDemoFolder();
    ChooseCountry("ENGLAND");
    const QString name = QString("%1_%2.jpg").arg(CurrentTeam().generalNumber()).arg(CurrentTeam().players[3].shirtNumber());
    WriteFile(ProgramFolder() + "/players/" + name, PhoneJpeg(ToQImage(Quarters(60, 40)), 6));
    bool shown = false;
    AnswerDialog([&](QDialog* window) {
      shown = true;
      QCOMPARE(window->objectName(), QString("frmPor"));
      const QImage grabbed = window->grab().toImage();
      // 40 wide and 60 high once turned: the left quarters blue over yellow.
      const QList<QColor> seen = QuarterColours(grabbed, QSize(40, 60));
      const QList<QColor> upright{kBottomLeft, kTopLeft, kTopRight, kBottomRight};
      for (int q = 0; q < 4; ++q) QVERIFY2(Near(seen[q], upright[q], 40), qPrintable(seen[q].name()));
      QTest::mouseClick(window, Qt::LeftButton, {}, QPoint(10, 10));
    });
    QTest::mouseClick(Find<QLabel>(Window(), "picFace_3"), Qt::LeftButton, Qt::ShiftModifier);
    QVERIFY(shown);
  }
};

QTEST_MAIN(TestOtherProgramsFiles)
#include "tst_OtherProgramsFiles.moc"
