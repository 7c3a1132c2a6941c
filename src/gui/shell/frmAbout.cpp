#include "gui/shell/frmAbout.h"

#include <QGuiApplication>
#include <QShowEvent>
#include <QUrl>

#include "core/editing/Contrast.h"
#include "gui/common/AppInfo.h"
#include "gui/common/ClickableLabel.h"
#include "gui/common/FontScaling.h"
#include "gui/common/WebPage.h"
#include "gui/common/WindowIcon.h"
#include "gui/shell/CreditLine.h"

namespace {
constexpr QSize kDialogSize(357, 124);  // 5355 x 1860 twips
constexpr int kIconSide = 57;           // 855 twips

struct WebLink {
  const char* caption;
  const char* address;
};
constexpr WebLink kLeftLink{"The Qt toolkit", "https://www.qt.io/"};
constexpr WebLink kRightLink{"Laws of the Game", "https://www.theifab.com/"};

void MakeLink(ClickableLabel* label, const char* objectName, const WebLink& link, Qt::Alignment alignment) {
  label->setObjectName(objectName);
  label->setText(link.caption);
  label->setAlignment(alignment | Qt::AlignVCenter);
  // Blue as designed on a light window; the desktop's own colour for links
  // on a dark one, where blue cannot be read.
  QPalette palette = label->palette();
  const QColor window = palette.color(QPalette::Window), linkColour = palette.color(QPalette::Link);
  const drib::Rgb colour = drib::LegibleOn({window.red(), window.green(), window.blue()}, {0, 0, 255},
                                           {linkColour.red(), linkColour.green(), linkColour.blue()});
  palette.setColor(QPalette::WindowText, QColor(colour.red, colour.green, colour.blue));
  label->setPalette(palette);
  QFont bold = label->font();
  bold.setBold(true);
  label->setFont(bold);
  label->setCursor(Qt::PointingHandCursor);
  const QUrl page(link.address);
  QObject::connect(label, &ClickableLabel::clicked, label, [page] { OpenWebPage(page); });
}

// The width of the window's frame on each side; none where nothing frames it.
QMargins FrameMargins(const QWidget* window) {
  const QRect frame = window->frameGeometry(), client = window->geometry();
  return {client.left() - frame.left(), client.top() - frame.top(), frame.right() - client.right(),
          frame.bottom() - client.bottom()};
}

// The frame the dialog will have. Windows frames a native window as soon as
// it is made. A window manager frames it only once shown, as it framed the
// main window, which has no border to resize it by either: its frame stands
// for the dialog's, which is not even asked for (Qt would keep the frameless
// answer until the window is next configured).
QMargins ExpectedFrame(QWidget* dialog, const QWidget* mainWindow) {
  if (QGuiApplication::platformName() != "windows") return FrameMargins(mainWindow);
  dialog->winId();
  return FrameMargins(dialog);
}

// Places the dialog's frame centred on the main window's, as both are seen.
// Qt's own placement centres the client areas, taking the frame as a fixed
// guess while the dialog has none yet, which leaves the dialog off by the
// difference.
void CentreFrameOn(QWidget* dialog, const QWidget* mainWindow) {
  const QMargins frame = ExpectedFrame(dialog, mainWindow);
  const QSize frameSize = dialog->size().grownBy(frame);
  const QPoint frameTopLeft =
      mainWindow->frameGeometry().center() - QPoint(frameSize.width() / 2, frameSize.height() / 2);
  // Placed by its client area: a move places a window by its frame only as
  // far as the frame is known already.
  dialog->setGeometry(QRect(frameTopLeft + QPoint(frame.left(), frame.top()), dialog->size()));
}
}  // namespace

frmAbout::frmAbout(QWidget* mainWindow)
    : QDialog(mainWindow, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint),
      picIcon(new QLabel(this)),
      lblVer(new QLabel(this)),
      Label1(new QLabel(this)),
      Label2(new QLabel(this)),
      Label3(new ClickableLabel(this)),
      Label5(new ClickableLabel(this)) {
  setObjectName("frmAbout");
  setWindowTitle("About");
  setWindowIcon(MainWindowIcon());
  setFixedSize(kDialogSize);

  picIcon->setObjectName("picIcon");
  picIcon->setGeometry(8, 8, kIconSide, kIconSide);
  picIcon->setPixmap(windowIcon().pixmap(kIconSide, kIconSide));

  lblVer->setObjectName("lblVer");
  lblVer->setText("Dribbledesk ver." + AppInfo::Version());
  lblVer->setGeometry(76, 8, 273, 20);
  QFont bold = lblVer->font();
  bold.setBold(true);
  lblVer->setFont(bold);

  Label1->setObjectName("Label1");
  Label1->setText(kCreditLine);
  Label1->setWordWrap(true);
  Label1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  Label1->setGeometry(76, 30, 273, 36);

  Label2->setObjectName("Label2");
  Label2->setText("USEFULL WEB LINKS");
  Label2->setAlignment(Qt::AlignCenter);
  Label2->setGeometry(8, 72, 341, 18);

  MakeLink(Label3, "Label3", kLeftLink, Qt::AlignLeft);
  Label3->setGeometry(8, 94, 166, 22);
  MakeLink(Label5, "Label5", kRightLink, Qt::AlignRight);
  Label5->setGeometry(183, 94, 166, 22);
  GrowWithWindow(picIcon);
  ScaleToUserFont(this);
}

void frmAbout::showEvent(QShowEvent* event) {
  // Not when the desktop shows it again, as after it was minimised with its owner.
  if (!event->spontaneous() && parentWidget()) CentreFrameOn(this, parentWidget()->window());
  QDialog::showEvent(event);
}

void ShowAboutBox(QWidget* mainWindow) {
  frmAbout about(mainWindow);
  about.exec();
}
