// The kit frame and palette, the faces and photos, the team rating, the best
// skills and the skill calculator of the main window.
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QCursor>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTimer>
#include <QtTest>
#include <memory>

#include "GuiTestSupport.h"
#include "Screenshot.h"
#include "core/editing/BestSkills.h"
#include "core/editing/KitSheet.h"
#include "core/editing/TeamRating.h"
#include "core/teamdata/PositionFace.h"
#include "core/valuation/PriceTable.h"
#include "demo/DemoData.h"
#include "gui/common/AppInfo.h"
#include "gui/editing/KitSheetStore.h"
#include "gui/editing/RgbPicture.h"
#include "gui/shell/frmMain.h"

using namespace guitest;
using Kit = drib::TeamRecord::Kit;
using Field = drib::TeamRecord::KitField;

namespace {

constexpr int RB = 1, M = 6, A = 7;

// Both sides of each picture comparison are converted to RGB32, so QCOMPARE compares pixels in one
// format whatever format the label's pixmap was stored in.
QImage PictureOf(const QLabel* label) { return label->pixmap().toImage().convertToFormat(QImage::Format_RGB32); }

// The faces strip holds 16x16 tiles side by side: face n starts at x = 16n, so face 2 is the tile
// from x = 32.
QImage FaceImage(int face) {
  return QPixmap(":/pictures/faces.bmp").copy(16 * face, 0, 16, 16).toImage().convertToFormat(QImage::Format_RGB32);
}

// Star pictures are 64x16 rows spaced 18 pixels apart in the sheet, so star row 3 is copied from y
// = 54.
QImage StarImage(int starRow) {
  return QPixmap(":/pictures/stars.bmp").copy(0, 18 * starRow, 64, 16).toImage().convertToFormat(QImage::Format_RGB32);
}

// Draws the kit the window should show from the team's style byte and four colour bytes, using the
// same loaded kit sheet the window uses, so a match means the window drew those exact bytes.
QImage ExpectedKit(const drib::TeamRecord& team, Kit kit) {
  const drib::KitColours colours{
      drib::KitColourOf(team.kit(kit, Field::First)), drib::KitColourOf(team.kit(kit, Field::Second)),
      drib::KitColourOf(team.kit(kit, Field::Shorts)), drib::KitColourOf(team.kit(kit, Field::Socks))};
  return ToQImage(drib::DrawKit(*KitSheetStore::Sheet(), team.kit(kit, Field::Style), colours));
}

// Copies the seven skills in kAllSkills order, the order RateTeam, BestThreeSkills and the txtP_
// to txtF_ boxes are compared in.
drib::SevenSkills SkillsOf(const drib::PlayerRecord& player) {
  drib::SevenSkills skills{};
  for (std::size_t k = 0; k < 7; ++k) skills[k] = player.skill(drib::kAllSkills[k]);
  return skills;
}

}  // namespace

// Each test gets a fresh program folder holding the demo data and kit sheet, plus a shown main
// window; the helpers below find its controls by object name and read the team on show straight
// from the window's team file.
class TestEditingPanels : public QObject {
  Q_OBJECT

  std::unique_ptr<QTemporaryDir> program_;
  QString data_;
  // cleanup resets the window before the temporary folder, so the window is gone before the files
  // it read are deleted.
  std::unique_ptr<frmMain> window_;

  template <class Widget>
  Widget* Control(const QString& name) {
    return Find<Widget>(window_.get(), name);
  }
  QLineEdit* Box(const QString& name) { return Control<QLineEdit>(name); }
  QComboBox* List(const QString& name) { return Control<QComboBox>(name); }
  QLabel* Picture(const QString& name) { return Control<QLabel>(name); }
  void Click(const QString& name) { QTest::mouseClick(Control<QPushButton>(name), Qt::LeftButton); }
  void ClickFace(int r, Qt::KeyboardModifiers keys = {}, Qt::MouseButton button = Qt::LeftButton) {
    QTest::mouseClick(Picture(QString("picFace_%1").arg(r)), button, keys);
  }

  // Looked up again on every call from the current team index, so the returned reference always
  // follows the team the window has on show at that moment.
  const drib::TeamRecord& Team() { return window_->teamFile().teams[static_cast<std::size_t>(window_->currentTeamIndex())]; }
  const drib::PlayerRecord& Player(int r) { return Team().players[static_cast<std::size_t>(r)]; }

  // The data folder path needs its trailing slash; choosing ENGLAND in the country list is what
  // loads the file, and the check fails the test if nothing was loaded.
  void OpenEngland() {
    window_->dataFolderPath = data_ + "/";
    window_->ReadDataFolder();
    PickInList(List("cmbNTEAMS"), List("cmbNTEAMS")->findText("ENGLAND"));
    QVERIFY(window_->teamFileLoaded());
  }
  // With no bytes given, a real 120x100 dark cyan JPEG is written; given bytes are written raw,
  // which lets a test plant a file that is no picture.
  void WritePhoto(const QString& name, const QByteArray& bytes = {}) {
    const QString path = program_->path() + "/players/" + name;
    if (bytes.isEmpty()) {
      QImage photo(120, 100, QImage::Format_RGB32);
      photo.fill(Qt::darkCyan);
      QVERIFY(photo.save(path, "JPG"));
    } else {
      QFile file(path);
      QVERIFY(file.open(QIODevice::WriteOnly));
      file.write(bytes);
    }
  }
  // A photo is named after the team's general number and the row's shirt number, e.g. team 800 and
  // shirt 9 give "800_9.jpg".
  QString PhotoNameOfRow(int r) {
    return QString("%1_%2.jpg").arg(Team().generalNumber()).arg(Player(r).shirtNumber());
  }

 private slots:
  // WriteDemoFolder returns a value only on failure, hence the check that it has none; the kit
  // sheet is copied in before the window is made so KitSheetStore can load it.
  void init() {
    program_ = std::make_unique<QTemporaryDir>();
    AppInfo::SetProgramFolder(program_->path());
    QDir(program_->path()).mkdir("logos");
    QDir(program_->path()).mkdir("players");
    QVERIFY(QFile::copy(QString(DRIB_RESOURCES) + "/kitsO.bmp", program_->path() + "/kitsO.bmp"));
    data_ = program_->path() + "/data";
    QVERIFY(!drib::demo::WriteDemoFolder(data_.toStdString()).has_value());
    window_ = std::make_unique<frmMain>();
    window_->show();
    QVERIFY(KitSheetStore::Sheet());
  }

  // Dialogs still waiting for an answer are finished before the window that opened them is
  // destroyed.
  void cleanup() {
    FinishDialogs();
    window_.reset();
    program_.reset();
  }

  void showingATeamDrawsBothKitsAndThePalette() {
    OpenEngland();
    QCOMPARE(Box("txtSH")->text(), QString::number(Team().kit(Kit::Home, Field::Style)));
    QCOMPARE(Box("txtSA")->text(), QString::number(Team().kit(Kit::Away, Field::Style)));
    QCOMPARE(PictureOf(Picture("picHome")), ExpectedKit(Team(), Kit::Home));
    QCOMPARE(PictureOf(Picture("picAway")), ExpectedKit(Team(), Kit::Away));
    // Palette cells are 20 pixels square, and colour 5 starts the second row, 22 pixels below
    // colour 0.
    QCOMPARE(Picture("picH_9")->palette().color(QPalette::Window), QColor(255, 255, 0));
    QCOMPARE(Picture("picH_9")->size(), QSize(20, 20));
    QCOMPARE(Picture("picH_5")->mapTo(Control<QWidget>("frmColors"), QPoint()).y(),
             Picture("picH_0")->mapTo(Control<QWidget>("frmColors"), QPoint()).y() + 22);
  }

  // Styles run 0 to 3 and wrap, so a click at 3 gives 0; eight clicks go round twice from any
  // starting style.
  void styleButtonsStepThroughTheFourStyles() {
    OpenEngland();
    for (int step = 0; step < 8; ++step) {
      const int before = Box("txtSA")->text().toInt();
      Click("cmdCA");
      const int expected = before + 1 > 3 ? 0 : before + 1;
      QCOMPARE(Box("txtSA")->text(), QString::number(expected));
      QCOMPARE(int(Team().kit(Kit::Away, Field::Style)), expected);
      QCOMPARE(PictureOf(Picture("picAway")), ExpectedKit(Team(), Kit::Away));
    }
    Click("cmdCH");
    QCOMPARE(int(Team().kit(Kit::Home, Field::Style)), Box("txtSH")->text().toInt());
  }

  void thePaletteSetsTheChosenColourOfTheChosenKit() {
    OpenEngland();
    QWidget* palette = Control<QWidget>("frmColors");
    QVERIFY(!palette->isVisible());
    // Home style 1: the red-marked parts take the second colour.
    while (Team().kit(Kit::Home, Field::Style) != 1) Click("cmdCH");
    List("cmbKH")->setCurrentIndex(1);
    Click("cmdKH");
    QVERIFY(palette->isVisible());
    // The palette opens at a fixed place for each kit: y = 80 for home, y = 112 for away.
    QCOMPARE(palette->pos(), QPoint(416, 80));
    QTest::mouseClick(Picture("picH_5"), Qt::LeftButton);
    QCOMPARE(int(Team().kit(Kit::Home, Field::Second)), 5);
    QCOMPARE(PictureOf(Picture("picHome")), ExpectedKit(Team(), Kit::Home));
    // The palette stays open for the next colour.
    List("cmbKH")->setCurrentIndex(3);
    QTest::mouseClick(Picture("picH_8"), Qt::LeftButton);
    QCOMPARE(int(Team().kit(Kit::Home, Field::Socks)), 8);
    QVERIFY(palette->isVisible());

    // The away button closes it without switching kits; pressed again it opens for the away kit.
    Click("cmdKA");
    QVERIFY(!palette->isVisible());
    Click("cmdKA");
    QVERIFY(palette->isVisible());
    QCOMPARE(palette->pos(), QPoint(416, 112));
    // No colour of the away kit chosen: nothing is written.
    const drib::TeamRecord before = Team();
    QTest::mouseClick(Picture("picH_2"), Qt::LeftButton);
    // Comparing the whole head shows that a colour click with no away part chosen changed no byte
    // of the team.
    QCOMPARE(Team().head, before.head);
    List("cmbKA")->setCurrentIndex(0);
    QTest::mouseClick(Picture("picH_2"), Qt::LeftButton);
    QCOMPARE(int(Team().kit(Kit::Away, Field::First)), 2);
    QCOMPARE(int(Team().kit(Kit::Home, Field::First)), int(before.kit(Kit::Home, Field::First)));
    QCOMPARE(PictureOf(Picture("picAway")), ExpectedKit(Team(), Kit::Away));
    Click("cmdKH");
    QVERIFY(!palette->isVisible());
  }

  // For each kit the palette is opened, its rectangle checked against all four kit buttons in
  // client coordinates, then closed by the same button.
  void theOpenPaletteLeavesBothPickButtonsFree() {
    QWidget* client = Control<QWidget>("client");
    auto area = [client](QWidget* w) { return QRect(w->mapTo(client, QPoint()), w->size()); };
    for (const char* opener : {"cmdKH", "cmdKA"}) {
      Click(opener);
      const QRect palette = area(Control<QWidget>("frmColors"));
      for (const char* button : {"cmdKH", "cmdKA", "cmdCH", "cmdCA"})
        QVERIFY2(!palette.intersects(area(Control<QWidget>(button))), button);
      Click(opener);
    }
  }

  // Without a team file the kit controls take no clicks.
  void kitControlsWriteNothingWithoutATeamFile() {
    for (const char* button : {"cmdCH", "cmdKH", "cmdCA", "cmdKA"})
      QVERIFY2(!Control<QWidget>(button)->isEnabled(), button);
    Click("cmdCH");
    QCOMPARE(Box("txtSH")->text(), QString());
    Click("cmdKH");
    QVERIFY(!Control<QWidget>("frmColors")->isVisible());
    QVERIFY(Picture("picHome")->pixmap().isNull());
  }

  // A style of 7 and a first colour of 200 lie outside their ranges and draw as style 0 with
  // colour 0, while the in-range second colour 4 is still used; the style button then steps from 7
  // to 0, since anything above 3 wraps.
  void kitBytesBeyondTheirRangesDrawAsAPlainGreyKit() {
    drib::TeamFile file = drib::demo::MakeTeamFile(8, 1, 3);
    file.teams[0].setKit(Kit::Home, Field::Style, 7);
    file.teams[0].setKit(Kit::Home, Field::First, 200);
    file.teams[0].setKit(Kit::Home, Field::Second, 4);
    drib::Bytes image;
    drib::EncodeTeamFile(file, image);
    QFile out(data_ + "/TEAM.008");
    QVERIFY(out.open(QIODevice::WriteOnly));
    out.write(reinterpret_cast<const char*>(image.data()), static_cast<qint64>(image.size()));
    out.close();
    OpenEngland();
    QCOMPARE(Box("txtSH")->text(), QString("7"));
    drib::TeamRecord plain = Team();
    plain.setKit(Kit::Home, Field::Style, 0);
    plain.setKit(Kit::Home, Field::First, 0);
    QCOMPARE(PictureOf(Picture("picHome")), ExpectedKit(plain, Kit::Home));
    Click("cmdCH");
    QCOMPARE(Box("txtSH")->text(), QString("0"));
    QCOMPARE(int(Team().kit(Kit::Home, Field::Style)), 0);
  }

  // The byte packs position and face as 32 * position + 8 * face: for RB = 1 and face 2 it is 48.
  // Three clicks take the face round its three values.
  void plainClicksCycleTheFaceAndStoreIt() {
    OpenEngland();
    PickInList(List("cmbPst_4"), RB);
    const int start = *drib::DecodePositionFace(Player(4).positionFace()).face;
    for (int click = 1; click <= 3; ++click) {
      ClickFace(4);
      const int face = (start + click) % 3;
      QCOMPARE(int(Player(4).positionFace()), 32 * RB + 8 * face);
      QCOMPARE(PictureOf(Picture("picFace_4")), FaceImage(face));
    }
    // Ctrl with a click, with no photo to show, steps the face too.
    ClickFace(4, Qt::ControlModifier);
    // After three plain clicks the face is back at start, so one more step gives (start + 1) % 3.
    QCOMPARE(int(Player(4).positionFace()), 32 * RB + 8 * ((start + 1) % 3));
  }

  // With no file open, menuRow stays -1, meaning no row was taken for the player menu.
  void facesDoNothingWithoutATeamFile() {
    const QImage before = PictureOf(Picture("picFace_2"));
    ClickFace(2);
    ClickFace(2, {}, Qt::RightButton);
    QCOMPARE(window_->menuRow(), -1);
    QVERIFY(!Control<QMenu>("mnuPlayers")->isVisible());
    QCOMPARE(PictureOf(Picture("picFace_2")), before);
  }

  void rightClickChoosesTheRowAndOpensThePlayerMenu() {
    OpenEngland();
    // A right click opens the menu but leaves the face byte as it was.
    const std::uint8_t positionFace = Player(7).positionFace();
    ClickFace(7, {}, Qt::RightButton);
    QCOMPARE(window_->menuRow(), 7);
    QMenu* menu = Control<QMenu>("mnuPlayers");
    QVERIFY(QTest::qWaitFor([menu] { return menu->isVisible(); }));
    menu->hide();
    QCOMPARE(Player(7).positionFace(), positionFace);
  }

  // The menu over a face names the row's player first; from the menu bar it
  // names none.
  void thePlayerMenuOverAFaceNamesThePlayer() {
    OpenEngland();
    Box("txtPlayer_7")->setText("A&B SMITH");
    ClickFace(7, {}, Qt::RightButton);
    QMenu* menu = Control<QMenu>("mnuPlayers");
    QVERIFY(QTest::qWaitFor([menu] { return menu->isVisible(); }));
    const QList<QAction*> items = menu->actions();
    QCOMPARE(items[0]->text(), QString("Row 8: A&&B SMITH"));
    QVERIFY(!items[0]->isEnabled());
    QVERIFY(items[1]->isSeparator());
    QCOMPARE(items[2]->objectName(), QString("mnuCopyPLR"));
    menu->hide();
    // Once the menu hides, the title and separator are gone, leaving two items fewer.
    QCOMPARE(menu->actions().first()->objectName(), QString("mnuCopyPLR"));
    QCOMPARE(menu->actions().size(), items.size() - 2);
  }

  void gesturesAndButtonsAreExplainedInTooltips() {
    const QString face = Picture("picFace_4")->toolTip();
    for (const char* gesture : {"Click or Space: next face", "Shift+click: player photo",
                                "Right click, Menu key or Shift+F10: player menu"})
      QVERIFY2(face.contains(gesture), gesture);
    QStringList explained = {"cmbVal_0", "cmbVal_1", "cmbClass_2", "cmbClass_15", "cmdCalc_2", "cmdCalc_15",
                             "cmdCH", "cmdCA", "cmdKH", "cmdKA"};
    for (const QString& name : explained) QVERIFY2(!Control<QWidget>(name)->toolTip().isEmpty(), qPrintable(name));
  }

  // The file name is written in upper case, so the photo must still be found when only the case
  // differs.
  void shiftClickShowsThePhotoCentredOnThePointerUntilClicked() {
    OpenEngland();
    WritePhoto(PhotoNameOfRow(3).toUpper());  // "800_9.JPG" serves for 800_9.jpg
    const std::uint8_t positionFace = Player(3).positionFace();
    QCursor::setPos(600, 400);
    // The pointer is read back rather than taken as (600, 400), since the platform may place it
    // elsewhere.
    const QPoint pointer = QCursor::pos();
    bool shown = false;
    AnswerDialog([&](QDialog* photo) {
      shown = true;
      QCOMPARE(photo->objectName(), QString("frmPor"));
      QVERIFY(photo->isModal());
      QVERIFY(photo->windowFlags().testFlag(Qt::FramelessWindowHint));
      QCOMPARE(photo->size(), QSize(95, 95));
      // A 95x95 window centred on the pointer has its corner 47 pixels up and left of it.
      QCOMPARE(photo->pos(), pointer - QPoint(47, 47));
      const QImage grabbed = photo->grab().toImage();
      // The dark cyan fill reaching (90, 90) shows the 120x100 photo covers the window up to its
      // far corner.
      QCOMPARE(grabbed.pixelColor(90, 90).blue() > 100, true);  // the photo covers the whole window
      QTest::mouseClick(photo, Qt::LeftButton, {}, QPoint(10, 10));
    });
    ClickFace(3, Qt::ShiftModifier);
    QVERIFY(shown);
    QCOMPARE(Player(3).positionFace(), positionFace);
    QVERIFY(window_->findChildren<QDialog*>("frmPor").isEmpty());
  }

  // No dialog answer is queued here, so a photo window opening for the unreadable file or the
  // missing one would fail the test.
  void shiftClickWithoutAUsablePhotoDoesNothing() {
    OpenEngland();
    WritePhoto(PhotoNameOfRow(5), "not a picture");
    const std::uint8_t positionFace = Player(5).positionFace();
    ClickFace(5, Qt::ShiftModifier);  // a stray dialog would fail the test
    ClickFace(6, Qt::ShiftModifier);  // no file at all
    QCOMPARE(Player(5).positionFace(), positionFace);
  }

  void closingTheMainWindowClosesThePhoto() {
    OpenEngland();
    WritePhoto(PhotoNameOfRow(2));
    // QPointer turns null if the photo dialog is deleted, so the check holds whether it was
    // deleted or only hidden.
    QPointer<QDialog> seen;
    AnswerDialog([&](QDialog* photo) {
      seen = photo;
      window_->close();
    });
    ClickFace(2, Qt::ShiftModifier);
    QVERIFY(!seen || !seen->isVisible());
    QVERIFY(!window_->isVisible());
  }

  void showingATeamRatesItAndNamesEachPlayersBestSkills() {
    OpenEngland();
    std::array<drib::SevenSkills, 16> skills{};
    for (int r = 0; r < 16; ++r) skills[static_cast<std::size_t>(r)] = SkillsOf(Player(r));
    const drib::TeamRating rating = drib::RateTeam(skills);
    const QImage power = PictureOf(Picture("picPower"));
    QCOMPARE(power.size(), QSize(49, 19));
    // Each rating line takes half a pixel column: lastLine 40 colours column 20, and column 21
    // must stay white.
    const int lastColumn = rating.lastLine / 2;
    const drib::Rgb last = drib::RatingLineColour(rating.lastLine);
    QCOMPARE(power.pixelColor(lastColumn, 15), QColor(last.red, last.green, last.blue));
    QCOMPARE(power.pixelColor(lastColumn + 1, 15), QColor(Qt::white));
    QCOMPARE(power.pixelColor(0, 0), QColor(0, 255, 0));
    // The percentage is written over the bar, from (10, 2) down.
    const QImage bar = ToQImage(drib::DrawRatingBar(rating, {255, 255, 255}));
    int written = 0;
    for (int y = 0; y < power.height(); ++y)
      for (int x = 0; x < power.width(); ++x)
        if (power.pixel(x, y) != bar.pixel(x, y)) {
          ++written;
          QVERIFY(x >= 10 && y >= 2);
        }
    QVERIFY(written > 10);

    // Best skills are checked from row 2 onward, each row with the position its list shows and the
    // defender-midfield flag off.
    for (int r = 2; r < 16; ++r) {
      const int position = List(QString("cmbPst_%1").arg(r))->currentIndex();
      QCOMPARE(Box(QString("txt3B_%1").arg(r))->text(),
               QString::fromStdString(drib::BestThreeSkills(skills[static_cast<std::size_t>(r)], position, false)));
    }
    // The rating waits for the next showing of a team.
    const qint64 drawn = Picture("picPower")->pixmap().cacheKey();
    Box("txtV_5")->selectAll();
    QTest::keyClicks(Box("txtV_5"), "15");
    QCOMPARE(Picture("picPower")->pixmap().cacheKey(), drawn);
  }

  // The target is an index into PriceTable; the calculator must choose skills whose value comes
  // back to that same index.
  void theCalculatorFillsTheRowWithSkillsOfThePrice_data() {
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("position");
    QTest::addColumn<bool>("defenderMidfield");
    QTest::addColumn<int>("target");
    QTest::newRow("attacker 15M+") << 4 << A << false << 49;
    QTest::newRow("defender midfielder 1M") << 9 << M << true << 28;
    QTest::newRow("midfielder 1M") << 9 << M << false << 28;
    QTest::newRow("keeper 3.5M") << 15 << 0 << false << 39;
    QTest::newRow("full back 25K-") << 2 << RB << false << 0;
  }
  void theCalculatorFillsTheRowWithSkillsOfThePrice() {
    QFETCH(int, row);
    QFETCH(int, position);
    QFETCH(bool, defenderMidfield);
    QFETCH(int, target);
    OpenEngland();
    const QString r = QString::number(row);
    List("cmbPst_" + r)->setCurrentIndex(position);
    // A click toggles the defender-midfield box, and the same flag is passed to BestThreeSkills in
    // the check below.
    if (defenderMidfield) QTest::mouseClick(Control<QCheckBox>("chkMid"), Qt::LeftButton);
    List("cmbClass_" + r)->setCurrentIndex(target);
    Click("cmdCalc_" + r);

    const QString label = QString::fromLatin1(drib::PriceTable[static_cast<std::size_t>(target)].data());
    QCOMPARE(Box("txtVal_" + r)->text(), label);
    QCOMPARE(int(Player(row).valueIndex()), target);
    const drib::SevenSkills stored = SkillsOf(Player(row));
    static const char* kBoxes[] = {"txtP_", "txtV_", "txtH_", "txtT_", "txtC_", "txtS_", "txtF_"};
    for (int k = 0; k < 7; ++k) QCOMPARE(Box(kBoxes[k] + r)->text(), QString::number(stored[k]));
    QCOMPARE(drib::ValueFromSkills(stored[0], stored[1], stored[2], stored[3], stored[4], stored[5], stored[6]),
             target);
    // The star picture must be the row that StarRowOfLabel gives for the price label shown in
    // txtVal_.
    QCOMPARE(PictureOf(Picture("picStar_" + r)), StarImage(drib::StarRowOfLabel(label.toStdString())));
    QCOMPARE(Box("txt3B_" + r)->text(),
             QString::fromStdString(drib::BestThreeSkills(stored, position, defenderMidfield)));
    QCOMPARE(List("cmbClass_" + r)->currentIndex(), target);
    // For an attacker at index 49 the stored skills are pinned exactly: 15 everywhere but 7 in the
    // fourth skill.
    if (target == 49 && position == A) QCOMPARE(stored, (drib::SevenSkills{15, 15, 15, 7, 15, 15, 15}));
  }

  // Before a file is open the button writes nothing into the boxes; after one is open, with no
  // price chosen in cmbClass_5, neither the player's bytes nor the best skills change.
  void theCalculatorWithoutAPriceOrAFileDoesNothing() {
    Click("cmdCalc_5");
    QCOMPARE(Box("txtP_5")->text(), QString());
    OpenEngland();
    const drib::PlayerRecord before = Player(5);
    const QString best = Box("txt3B_5")->text();
    Click("cmdCalc_5");
    QCOMPARE(Player(5).bytes, before.bytes);
    QCOMPARE(Box("txt3B_5")->text(), best);
  }

  void aCalculationStartedDuringAnotherKeepsItsOwnWork() {
    OpenEngland();
    List("cmbClass_6")->setCurrentIndex(46);
    List("cmbClass_7")->setCurrentIndex(3);
    // The zero-delay timer can only fire while the row 6 calculation lets events run, so row 7 is
    // calculated in the middle of it; each row must still get its own price, 46 giving "10M" and 3
    // giving "40K".
    QTimer::singleShot(0, window_.get(), [this] { Click("cmdCalc_7"); });
    Click("cmdCalc_6");
    QCOMPARE(Box("txtVal_6")->text(), QString("10M"));
    QCOMPARE(Box("txtVal_7")->text(), QString("40K"));
    QCOMPARE(int(Player(6).valueIndex()), 46);
    QCOMPARE(int(Player(7).valueIndex()), 3);
  }

  void theCalculatorStopsWhenTheFileIsClosedMeanwhile() {
    OpenEngland();
    const QString shown = Box("txtP_6")->text();
    List("cmbClass_6")->setCurrentIndex(49);
    // Rereading the data folder during the calculation closes the team file; the calculation must
    // then stop and leave the emptied row boxes as they are.
    QTimer::singleShot(0, window_.get(), [this] { window_->ReadDataFolder(); });
    Click("cmdCalc_6");
    QVERIFY(!window_->teamFileLoaded());
    // The closed file's team is no longer on show, and the calculator wrote nothing there.
    QVERIFY(!shown.isEmpty());
    QCOMPARE(Box("txtP_6")->text(), QString());
  }

  void theCalculatorSurvivesTheWindowClosingMeanwhile() {
    OpenEngland();
    List("cmbClass_6")->setCurrentIndex(49);
    QPointer<QPushButton> button = Control<QPushButton>("cmdCalc_6");
    // The window is destroyed while its button's click is still running; the button, a child of
    // the window, goes with it, which the QPointer shows by turning null.
    QTimer::singleShot(0, [this] { window_.reset(); });
    button->click();
    QVERIFY(!window_);
    QVERIFY(!button);
  }

  void screenshotOfAShownTeam() {
    OpenEngland();
    // Opening the home palette puts the colour frame in the screenshot as well.
    Click("cmdKH");
    SaveScreenshotIfAsked(window_.get(), "main-window-team");
  }
};

QTEST_MAIN(TestEditingPanels)
#include "tst_EditingPanels.moc"
