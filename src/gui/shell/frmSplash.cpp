/*
 * Builds the splash window: a fixed-size, frameless window on a dark blue ground with one centred,
 * wrapped label. The label shows the title, the version, a blank line and the credit line in bold
 * yellow. The window is then scaled to the user's font and centred on the screen's available area.
 */
#include "gui/shell/frmSplash.h"

#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QVBoxLayout>

#include "gui/common/AppInfo.h"
#include "gui/common/FontScaling.h"
#include "gui/shell/CreditLine.h"

namespace {
constexpr QSize kSplashSize(342, 272);  // 5130 x 4080 twips
const QColor kBackground(0, 0, 64);
const QColor kTextColour(255, 255, 0);
constexpr int kTextPointSize = 18;
}  // namespace

frmSplash::frmSplash(QWidget* parent)
    : QWidget(parent, Qt::SplashScreen | Qt::FramelessWindowHint), Label1(new QLabel(this)) {
  setObjectName("frmSplash");
  setWindowTitle(AppInfo::kTitle);
  setFixedSize(kSplashSize);
  QPalette background = palette();
  background.setColor(QPalette::Window, kBackground);
  setPalette(background);
  setAutoFillBackground(true);

  Label1->setObjectName("Label1");
  Label1->setText(QStringList{AppInfo::kTitle, "v" + AppInfo::Version(), QString(), kCreditLine}.join('\n'));
  Label1->setAlignment(Qt::AlignCenter);
  Label1->setWordWrap(true);
  QPalette text = Label1->palette();
  text.setColor(QPalette::WindowText, kTextColour);
  Label1->setPalette(text);
  QFont font = Label1->font();
  font.setBold(true);
  Label1->setFont(DesignFont(font, kTextPointSize));

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(12, 12, 12, 12);
  layout->addWidget(Label1);
  // Centring comes after scaling so that it uses the window's size as scaled. When the widget has
  // no screen yet, the primary screen's area is used.
  ScaleToUserFont(this);

  const QRect screenArea = (screen() ? screen() : QGuiApplication::primaryScreen())->availableGeometry();
  move(screenArea.center() - rect().center());
}
