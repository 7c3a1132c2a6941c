/*
 * Shows the logo for a general number in a label, looked up in logos/ of the program folder. A
 * missing file just empties the label; an unreadable one empties it and is reported once per path,
 * through a message box opened later from the event loop. The LogoBox is a child of the label, so
 * it is deleted with it.
 */
#include "gui/shell/LogoBox.h"

#include <QDir>
#include <QLabel>
#include <QMessageBox>
#include <QPixmap>
#include <QPointer>
#include <QTimer>

#include "core/editing/BmpPicture.h"
#include "core/shell/SideFiles.h"
#include "gui/common/AppInfo.h"
#include "gui/common/TextConvert.h"
#include "gui/editing/RgbPicture.h"

LogoBox::LogoBox(QLabel* picture, QWidget* messageOwner)
    : QObject(picture), picture_(picture), messageOwner_(messageOwner) {
  setObjectName("logoBox");
}

void LogoBox::Show(int generalNumber) {
  const QString folder = QDir(AppInfo::ProgramFolder()).filePath(drib::kLogoFolderName);
  const std::optional<std::filesystem::path> path =
      drib::FindFileWithoutCase(ToPath(folder), drib::LogoFileName(generalNumber));
  if (!path) {
    picture_->clear();
    return;
  }
  const drib::Expected<drib::BmpPicture> read = drib::ReadBmp(*path);
  if (!read) {
    picture_->clear();
    ReportLater(FromPath(*path), QString::fromStdString(read.error().reason));
    return;
  }
  QPixmap logo = QPixmap::fromImage(ToQImage(read.value()));
  // Only logos larger than the label are scaled down, keeping their aspect ratio; smaller ones
  // show at their own size.
  if (logo.width() > picture_->width() || logo.height() > picture_->height())
    logo = logo.scaled(picture_->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation);
  picture_->setPixmap(logo);
}

// The message waits until the team is on show: a dialog's event loop in the
// middle of showing it would let any command run there.
void LogoBox::ReportLater(const QString& path, const QString& reason) {
  // reported_ lives as long as the box, so each path is reported at most once.
  if (reported_.contains(path)) return;
  reported_.insert(path);
  QTimer::singleShot(0, this, [this, path, reason] {
    QMessageBox::critical(messageOwner_, AppInfo::kTitle,
                          QString("The logo \"%1\" cannot be shown:\n%2").arg(QDir::toNativeSeparators(path), reason));
  });
}
