// The layout of the main window. Positions come from the window's design in
// twips (15 to a pixel at 96 dots per inch); what the design leaves open is
// placed so that nothing overlaps at the window's fixed size.
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QStyle>
#include <algorithm>

#include "core/teamdata/PlayerRecord.h"
#include "gui/common/Controls.h"
#include "gui/common/FontScaling.h"
#include "gui/editing/KitPanel.h"
#include "gui/shell/LogoBox.h"
#include "gui/shell/frmMain.h"

namespace {

// Truncating division, so twips that are not a multiple of 15 lose the rest: Px(2280) is 152,
// Px(1950) is 130, Px(11505) is 767.
constexpr int Px(int twips) { return twips / 15; }

// 767 pixels; each grid row strip also spans this full width.
constexpr int kWindowWidth = Px(11505);
// The design's grid ends below its nominal window height; the client area is
// made tall enough for all sixteen rows.
constexpr int kClientHeight = Px(2520 + 360 * 16) + 6;
// Cells sit at y 1 in a 23-pixel row strip, so a 21-pixel control leaves one pixel above and below
// it.
constexpr int kControlHeight = 21;

// A grid column's left edge and width in pixels, measured inside a row strip, or in the client for
// the headings.
struct Column {
  int x, width;
};
constexpr Column kFaceColumn{4, 21};
constexpr Column kNumColumn{28, 26};
constexpr Column kPlayerColumn{56, 152};
constexpr Column kPositionColumn{210, 50};
constexpr Column kNationColumn{262, 54};
// Skill box k starts at 318 + 24k and is 23 wide, leaving a one-pixel gap; box 6 starts at 462 and
// ends at 485, just before the value column at 488.
constexpr int kSkillX = 318, kSkillPitch = 24, kSkillWidth = 23;
constexpr Column kValueColumn{488, 62};
constexpr Column kStarColumn{552, 65};
constexpr Column kBestColumn{619, 36};
constexpr Column kClassColumn{657, 62};
constexpr Column kCalcColumn{721, 22};

// Object-name stems of the seven skill boxes, indexed by the same k as the skill headings and each
// row's skills array.
constexpr std::array<const char*, 7> kSkillBoxNames = {"txtP", "txtV", "txtH", "txtT", "txtC", "txtS", "txtF"};
// Applied to the rows whose index is even, starting with row 0.
constexpr QColor kEvenRowGrey(192, 192, 192);

// Indexed("txtNum", 3) gives "txtNum_3", so each row's controls have their own names.
QString Indexed(const char* name, int index) { return QString("%1_%2").arg(name).arg(index); }

// Names and positions a widget and returns it with its own type, so calls such as Bold(Place(...))
// can chain.
template <class Widget>
Widget* Place(Widget* widget, const QString& name, const QRect& geometry) {
  widget->setObjectName(name);
  widget->setGeometry(geometry);
  return widget;
}

QLabel* Caption(QWidget* parent, const QString& name, const QString& text, const QRect& geometry) {
  return Place(new QLabel(text, parent), name, geometry);
}

// Text boxes and lists show their values in bold. In a grid row they take the
// bold font on from the row as they are made: setting a font on a list makes
// it build its drop-down at once, which for the grid's 48 lists was the
// largest part of the window's start-up.
template <class Widget>
Widget* Bold(Widget* widget) {
  // A widget that already inherits bold, as every control in a grid row strip does, is left
  // without a font of its own.
  if (widget->font().bold()) return widget;
  QFont font = widget->font();
  font.setBold(true);
  widget->setFont(font);
  return widget;
}

// Qt's default QLineEdit maxLength; Box passes it by default, and only smaller limits reach
// LimitTyping.
constexpr int kNoLimit = 32767;

QLineEdit* Box(QWidget* parent, const QString& name, const QRect& geometry, int maxLength = kNoLimit,
               bool readOnly = false) {
  auto* box = Bold(Place(new QLineEdit(parent), name, geometry));
  if (maxLength < kNoLimit) LimitTyping(box, maxLength);
  box->setReadOnly(readOnly);
  return box;
}

QComboBox* List(QWidget* parent, const QString& name, const QRect& geometry) {
  auto* list = Bold(Place(new QComboBox(parent), name, geometry));
  // The drop-down shows up to 16 entries before it scrolls.
  list->setMaxVisibleItems(16);
  return list;
}

QLabel* Picture(QWidget* parent, const QString& name, const QRect& geometry, const QColor& background) {
  // The label fills its background with the given colour, so an empty picture still shows as a
  // block of that colour.
  auto* picture = Place(new QLabel(parent), name, geometry);
  picture->setAutoFillBackground(true);
  QPalette palette = picture->palette();
  palette.setColor(QPalette::Window, background);
  picture->setPalette(palette);
  picture->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  GrowWithWindow(picture);
  return picture;
}

// The grey of every other grid row, behind a box's or a list's value: the
// background role and the shades the style draws the frame from. A palette
// rather than a style sheet: a style sheet on a row sends each of its
// controls through the style sheet engine when it is polished and painted.
void Grey(QWidget* widget, QPalette::ColorRole background) {
  // Window and the bevel shades are set as well as the background role, so the frame the style
  // draws around the value matches the grey.
  QPalette palette = widget->palette();
  palette.setColor(background, kEvenRowGrey);
  palette.setColor(QPalette::Window, kEvenRowGrey);
  palette.setColor(QPalette::Light, kEvenRowGrey.lighter(115));
  palette.setColor(QPalette::Midlight, kEvenRowGrey.lighter(107));
  palette.setColor(QPalette::Dark, kEvenRowGrey.darker(150));
  palette.setColor(QPalette::Shadow, kEvenRowGrey.darker(300));
  widget->setPalette(palette);
}

QGroupBox* Frame(QWidget* parent, const QString& name, const QString& title, const QRect& geometry) {
  return Place(new QGroupBox(title, parent), name, geometry);
}

}  // namespace

void frmMain::BuildMenus() {
  // The shortcut defaults to an empty sequence, which leaves the item without a key.
  auto action = [this](QMenu* menu, const char* name, const QString& caption,
                       const QKeySequence& shortcut = {}) {
    QAction* item = menu->addAction(caption);
    item->setObjectName(name);
    item->setShortcut(shortcut);
    return item;
  };
  auto menu = [this](QMenu* parent, const char* name, const QString& caption) {
    // A null parent puts the menu on the menu bar. Both the menu and its menu action get the name,
    // so either can be found by object name.
    QMenu* item = parent ? parent->addMenu(caption) : menuBar()->addMenu(caption);
    item->setObjectName(name);
    item->menuAction()->setObjectName(name);
    return item;
  };

  // Every menu and item has an access key, none twice in one menu; the
  // separators part the groups of commands.
  QMenu* mnuFile = menu(nullptr, "mnuFile", "&File");
  mnuOpen = action(mnuFile, "mnuOpen", "&Open", QKeySequence("Ctrl+O"));
  mnuSave = action(mnuFile, "mnuSave", "&Save", QKeySequence("Ctrl+S"));
  mnuSaveAs = action(mnuFile, "mnuSaveAs", "Sa&ve As…", QKeySequence("Ctrl+Shift+S"));
  mnuLoadTfile = action(mnuFile, "mnuLoadTfile", "&Load Team File");
  mnuFile->addSeparator();
  QMenu* mnuMImport = menu(mnuFile, "mnuMImport", "&Import");
  mnuImport = action(mnuMImport, "mnuImport", "Import &CSV File");
  mnuImportT = action(mnuMImport, "mnuImportT", "Import &Team");
  mnuImportSheet = action(mnuMImport, "mnuImportSheet", QString("Import &Spreadsheet") + QChar(0x2026));
  QMenu* mnuExport = menu(mnuFile, "mnuExport", "&Export");
  mnuExportT = action(mnuExport, "mnuExportT", "Export &Team");
  mnuextractL = action(mnuExport, "mnuextractL", "&Extract League To Single Files");
  mnuHTML = action(mnuExport, "mnuHTML", "&HTML File");
  mnuExportSheet = action(mnuExport, "mnuExportSheet", QString("Export &Spreadsheet") + QChar(0x2026));
  mnuFile->addSeparator();
  mnudrbPath = action(mnuFile, "mnudrbPath", "Set &PC DRIB.exe Path");
  mnuAmigaPath = action(mnuFile, "mnuAmigaPath", "Set &Amiga DRIB2 Path");
  mnuFile->addSeparator();
  mnuQuit = action(mnuFile, "mnuQuit", "&Quit", QKeySequence("Ctrl+Q"));

  QMenu* mnuEdit = menu(nullptr, "mnuEdit", "&Edit");
  mnuUndo = action(mnuEdit, "mnuUndo", "&Undo", QKeySequence::Undo);
  mnuRedo = action(mnuEdit, "mnuRedo", "&Redo");
  // Replaces the empty shortcut that action() gave with two keys.
  mnuRedo->setShortcuts({QKeySequence("Ctrl+Shift+Z"), QKeySequence("Ctrl+Y")});
  mnuEdit->addSeparator();
  mnuEuroCups = action(mnuEdit, "mnuEuroCups", "&World Competitions");
  mnuLeagues = action(mnuEdit, "mnuLeagues", "Change &Leagues Names");
  mnuPerLeague = action(mnuEdit, "mnuPerLeague", "&Teams Per League");
  mnuEdit->addSeparator();
  mnuAddTEam = action(mnuEdit, "mnuAddTEam", "&Add Team");

  mnuPlayers = menu(nullptr, "mnuPlayers", "&Players");
  mnuCopyPLR = action(mnuPlayers, "mnuCopyPLR", "&Copy Player");
  mnuPastePLR = action(mnuPlayers, "mnuPastePLR", "&Paste Player");
  mnuPLRMemory = action(mnuPlayers, "mnuPLRMemory", "&Show Players In Memory");
  mnuPlayers->addSeparator();
  mnuFindPlayer = action(mnuPlayers, "mnuFindPlayer", "&Find Player", QKeySequence("Ctrl+F"));

  QMenu* mnuAmiga = menu(nullptr, "mnuAmiga", "&Amiga");
  mnuAPerLeagues = action(mnuAmiga, "mnuAPerLeagues", "&Teams Per League");
  mnuWorldComp = action(mnuAmiga, "mnuWorldComp", "&World Competitions");

  QMenu* mnuHelp = menu(nullptr, "mnuHelp", "&Help");
  mnuAbout = action(mnuHelp, "mnuAbout", "&About");

  // These seven commands start disabled when the menus are built.
  for (QAction* disabled : {mnuSave, mnuSaveAs, mnuImport, mnuCopyPLR, mnuPastePLR, mnuUndo, mnuRedo}) disabled->setEnabled(false);
}

void frmMain::BuildToolRow() {
  QWidget* client = centralWidget();
  // 8 pixels in, the same left edge as the team info frame below.
  cmdDir = Place(new QPushButton(client), "cmdDir", QRect(Px(120), 0, 24, 24));
  cmdDir->setIcon(QIcon(":/pictures/open.bmp"));
  cmdDir->setToolTip("Open DRIB Data Directory");
  cmdSave = Place(new QPushButton(client), "cmdSave", QRect(Px(480), 0, 24, 24));
  cmdSave->setIcon(QIcon(":/pictures/save.bmp"));
  cmdSave->setToolTip("Save Current Team File");
  cmdSave->setEnabled(false);
  // Runs from x 64 to 150, ending 2 pixels before the list at 152, with its text right-aligned
  // against it.
  QLabel* countries = Caption(client, "lblCountries", "C&ountries :", QRect(64, 3, Px(2280) - 66, 18));
  countries->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  cmbNTEAMS = List(client, "cmbNTEAMS", QRect(Px(2280), 1, 130, 22));
  // The access key in "C&ountries" moves the focus to the list, so Alt+O chooses a country.
  countries->setBuddy(cmbNTEAMS);
  // x is 152 + 134 = 286 and the width is 344 - 152 - 136 = 56, so the label ends at 342, 2 pixels
  // before the team list at 344.
  QLabel* teams = Caption(client, "lblTeams", "Tea&ms :", QRect(Px(2280) + 134, 3, Px(5160) - Px(2280) - 136, 18));
  teams->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  cmbTeams = List(client, "cmbTeams", QRect(Px(5160), 1, 150, 22));
  teams->setBuddy(cmbTeams);
}

void frmMain::BuildTeamInfoFrame() {
  // At (8, 32), below the tool row and above the team row at y 130.
  QGroupBox* frame = Frame(centralWidget(), "fraTeamInfo", "TEAM INFO", QRect(Px(120), Px(480), 236, 92));
  Caption(frame, "lblGeneral", "General # :", QRect(6, 20, 64, 18));
  // Read-only and without a length limit: the value is shown, not typed.
  txtUefa = Box(frame, "txtUefa", QRect(70, 18, 46, kControlHeight), 32767, true);
  Caption(frame, "lblIndex", "Index # :", QRect(122, 20, 54, 18));
  txtTN = Box(frame, "txtTN", QRect(178, 18, 52, kControlHeight), 32767, true);
  QLabel* division = Caption(frame, "lblDivision", "&Division :", QRect(6, 44, 64, 18));
  cmbDiv = List(frame, "cmbDiv", QRect(70, 42, 160, 22));
  division->setBuddy(cmbDiv);
  Caption(frame, "lblRating", "Rating :", QRect(6, 68, 64, 18));
  // A 49 x 19 picture inside its one-pixel border.
  picPower = Picture(frame, "picPower", QRect(70, 66, 51, 21), Qt::white);
  picPower->setFrameShape(QFrame::Box);
  Caption(frame, "lblCountryNo", "Country # :", QRect(136, 68, 64, 18));
  txtTeamNo = Box(frame, "txtTeamNo", QRect(200, 66, 30, kControlHeight), 32767, true);
}

void frmMain::BuildLeagueFrame() {
  // At x 504, y 24.
  QGroupBox* frame = Frame(centralWidget(), "fraLeague", "LEAGUE", QRect(Px(7560), Px(360), 132, 94));
  static constexpr const char* kCountCaptions[] = {"PREMIER :", "FIRST :", "SECOND :", "THIRD :", "NONE :"};
  for (int d = 0; d < 5; ++d) {
    // Lines are 15 pixels apart from y 16; the fifth, d = 4, sits at 76 and ends at 91, inside the
    // 94-pixel frame.
    Caption(frame, Indexed("Label11", d), kCountCaptions[d], QRect(8, 16 + 15 * d, 68, 15));
    // lblDiv is indexed by the same d as the captions and starts empty.
    lblDiv[static_cast<std::size_t>(d)] = Caption(frame, Indexed("lblDiv", d), "", QRect(80, 16 + 15 * d, 44, 15));
  }
}

void frmMain::BuildLogoFrame() {
  // At x 648; 112 wide, it ends at 760, inside the 767-pixel client.
  QGroupBox* frame = Frame(centralWidget(), "fraLogo", "TEAM LOGO", QRect(Px(9720), Px(240), 112, 112));
  picLogo = Place(new QLabel(frame), "picLogo", QRect(8, 16, 96, 88));
  picLogo->setAlignment(Qt::AlignCenter);
  logo_ = new LogoBox(picLogo, this);
}

void frmMain::BuildTeamRow() {
  QWidget* client = centralWidget();
  const int top = Px(1950);
  // txtTeam is assigned inside the argument, so the caption's buddy is the box just made and Alt+T
  // reaches it.
  Caption(client, "lblTeam", "&Team :", QRect(8, top + 2, 40, 18))->setBuddy(
      txtTeam = Box(client, "txtTeam", QRect(50, top, 150, kControlHeight), drib::TeamRecord::kTeamNameWidth));
  Caption(client, "lblCoach", "&Coach :", QRect(208, top + 2, 46, 18))->setBuddy(
      txtCoach = Box(client, "txtCoach", QRect(256, top, 184, kControlHeight), drib::TeamRecord::kCoachNameWidth));
  // One pixel higher and two taller than the row's boxes, so the button's edges lie just outside
  // them.
  cmdLoadIndex = Place(new QPushButton("TACTIC&S", client), "cmdLoadIndex", QRect(446, top - 1, 70, 23));
  cmdLoadIndex->setEnabled(false);
  chkMid = Place(new QCheckBox("Defender Midfield", client), "chkMid", QRect(522, top, 128, kControlHeight));
  // The hint runs from y 122 to 160, over the class and calculate columns, which get no heading,
  // and reaches past the heading row at 152; bottom alignment keeps its text close to those
  // columns.
  auto* hint = Caption(client, "lblCalcHint", "Choose Desire  Price To Calculate",
                       QRect(656, top - 8, 100, 38));
  hint->setWordWrap(true);
  hint->setAlignment(Qt::AlignHCenter | Qt::AlignBottom);
}

void frmMain::BuildGrid() {
  QWidget* client = centralWidget();
  const int top = Px(2280);
  // Only these five plain columns are headed here; face, star, best, class and calculate have
  // none.
  const struct {
    const char* text;
    Column column;
  } heads[] = {{"NUM", kNumColumn},    {"NAME", kPlayerColumn}, {"POS", kPositionColumn},
               {"NAT", kNationColumn}, {"VALUE", kValueColumn}};
  for (const auto& head : heads)
    Caption(client, QString("lblHead%1").arg(head.text), head.text,
            QRect(head.column.x, top, head.column.width, 16))
        ->setAlignment(Qt::AlignHCenter);
  // Each skill heading lines up with the skill boxes at the same k, and its object name is
  // "lblHead" followed by the heading text.
  for (int k = 0; k < 7; ++k)
    Caption(client, QString("lblHead%1").arg(drib::kSkillHeads[static_cast<std::size_t>(k)]),
            drib::kSkillHeads[static_cast<std::size_t>(k)], QRect(kSkillX + kSkillPitch * k, top, kSkillWidth, 16))
        ->setAlignment(Qt::AlignHCenter);
  for (int r = 0; r < kRows; ++r) BuildGridRow(r);
}

void frmMain::BuildGridRow(int r) {
  GridRow& row = rows_[static_cast<std::size_t>(r)];
  // Row r starts at y 168 + 24r and is 23 tall, leaving one pixel between strips; row 15 ends at
  // 551.
  auto* strip = Place(new QWidget(centralWidget()), Indexed("rowStrip", r), QRect(0, Px(2520 + 360 * r), kWindowWidth, 23));
  // Every control made on the strip inherits this bold font, so Bold() leaves it alone.
  QFont bold = strip->font();
  bold.setBold(true);
  strip->setFont(bold);
  auto cell = [](Column c) { return QRect(c.x, 1, c.width, kControlHeight); };

  row.picFace = Picture(strip, Indexed("picFace", r), cell(kFaceColumn), strip->palette().color(QPalette::Window));
  // At most two characters.
  row.txtNum = Box(strip, Indexed("txtNum", r), cell(kNumColumn), 2);
  row.txtPlayer = Box(strip, Indexed("txtPlayer", r), cell(kPlayerColumn), drib::PlayerRecord::kPlayerNameWidth);
  row.cmbPst = List(strip, Indexed("cmbPst", r), cell(kPositionColumn));
  row.cmbNat = List(strip, Indexed("cmbNat", r), cell(kNationColumn));
  for (int k = 0; k < 7; ++k) {
    QLineEdit* skill = Box(strip, Indexed(kSkillBoxNames[static_cast<std::size_t>(k)], r),
                           QRect(kSkillX + kSkillPitch * k, 1, kSkillWidth, kControlHeight), 2);
    skill->setAlignment(Qt::AlignCenter);
    // Rows 0 and 1 have skill boxes that are disabled and read-only, a price list instead of a
    // value box, and no best box, price class list or calculate button; those members stay null
    // for these rows.
    if (r < 2) {
      skill->setEnabled(false);
      skill->setReadOnly(true);
    }
    row.skills[static_cast<std::size_t>(k)] = skill;
  }
  if (r < 2) {
    row.cmbVal = List(strip, Indexed("cmbVal", r), cell(kValueColumn));
    row.cmbVal->setToolTip("The player's price, as stored in the team file");
  } else {
    row.txtVal = Box(strip, Indexed("txtVal", r), cell(kValueColumn), 32767, true);
    row.txt3B = Box(strip, Indexed("txt3B", r), cell(kBestColumn), 32767, true);
    row.cmbClass = List(strip, Indexed("cmbClass", r), cell(kClassColumn));
    row.cmbClass->setToolTip("The price to calculate skills for");
    row.cmdCalc = Place(new QPushButton("V", strip), Indexed("cmdCalc", r), cell(kCalcColumn));
    row.cmdCalc->setToolTip("Give the player skills that fit his position and the chosen price");
    // The button alone goes back to normal weight, since everything else on the strip inherits
    // bold.
    QFont normal = strip->font();
    normal.setBold(false);
    row.cmdCalc->setFont(normal);
  }
  row.picStar = Picture(strip, Indexed("picStar", r), cell(kStarColumn), Qt::black);
  // Rows 0, 2, 4 and so on. Only the strip's boxes and lists are greyed, boxes on Base and lists
  // on Button; the face and star pictures and the button keep their own colours.
  if (r % 2 == 0) {
    for (QLineEdit* box : strip->findChildren<QLineEdit*>(Qt::FindDirectChildrenOnly)) Grey(box, QPalette::Base);
    for (QComboBox* list : strip->findChildren<QComboBox*>(Qt::FindDirectChildrenOnly)) Grey(list, QPalette::Button);
  }
}

void frmMain::BuildLayout() {
  auto* client = new QWidget(this);
  client->setObjectName("client");
  // 767 by 558: Px(2520 + 360 * 16) is 552, plus 6, enough for the last strip to end at 551.
  client->setFixedSize(kWindowWidth, kClientHeight);
  setCentralWidget(client);
  // Set before any control is built, so every child inherits this font.
  client->setFont(DesignFont(font(), 8.25));
  // The grid's colours are made for a light window: the client keeps the
  // light palette whatever the desktop's, menus and status bar follow it.
  client->setPalette(style()->standardPalette());
  client->setAutoFillBackground(true);

  // The central widget must be set first, because every step but the menus and the status bar
  // places its controls on it. This must also run before CreateEditHistory, which takes mnuUndo,
  // mnuRedo, lblStatus and cmbNTEAMS.
  BuildMenus();
  BuildToolRow();
  BuildTeamInfoFrame();
  BuildLeagueFrame();
  BuildLogoFrame();
  BuildTeamRow();
  BuildGrid();
  BuildStatusBar();
}

// Tab runs through the lists and the team's fields, the kits, then the grid
// row by row; boxes that only show a value are reached by a click.
void frmMain::SetTabOrder() {
  // Click focus only, so Tab passes over these read-only boxes.
  for (QLineEdit* shown : {txtUefa, txtTN, txtTeamNo}) shown->setFocusPolicy(Qt::ClickFocus);
  std::vector<QWidget*> order = {cmdDir, cmbNTEAMS, cmbTeams, cmdSave, cmbDiv, txtTeam, txtCoach, cmdLoadIndex, chkMid};
  // kits_ must already exist when this runs, since BuildLayout does not make it.
  for (QWidget* kit : kits_->TabStops()) order.push_back(kit);
  for (const GridRow& row : rows_) {
    // Null in rows 0 and 1, which is why each one is checked.
    for (QLineEdit* shown : {row.txtVal, row.txt3B})
      if (shown) shown->setFocusPolicy(Qt::ClickFocus);
    for (QWidget* control : std::initializer_list<QWidget*>{row.picFace, row.txtNum, row.txtPlayer, row.cmbPst, row.cmbNat})
      order.push_back(control);
    for (QLineEdit* skill : row.skills) order.push_back(skill);
    // cmbVal exists only in rows 0 and 1, and cmbClass and cmdCalc only from row 2 on; the null
    // ones are skipped, so the chain has no gaps.
    for (QWidget* control : std::initializer_list<QWidget*>{row.cmbVal, row.cmbClass, row.cmdCalc})
      if (control) order.push_back(control);
  }
  // Links each control to the next in the list, so Tab follows the list from cmdDir to the last
  // row's calculate button.
  for (std::size_t i = 1; i < order.size(); ++i) setTabOrder(order[i - 1], order[i]);
}
