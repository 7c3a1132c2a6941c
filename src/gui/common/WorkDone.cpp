#include "gui/common/WorkDone.h"

#include <QDesktopServices>
#include <QDir>
#include <QGridLayout>
#include <QMessageBox>
#include <QPushButton>
#include <QSpacerItem>
#include <QUrl>

#include "gui/common/AppInfo.h"

namespace {
// A message box sizes itself to its text; a short text such as "DONE!" leaves
// the title bar too narrow for the title.
constexpr int kMinimumWidthInCharacters = 40;
}  // namespace

void ShowWorkDone(QWidget* owner, const QString& text, const QString& folder) {
  QMessageBox box(QMessageBox::Information, AppInfo::kTitle, text, QMessageBox::Ok, owner);
  box.setInformativeText(QString("The files are in \"%1\".").arg(QDir::toNativeSeparators(folder)));
  QPushButton* openFolder = box.addButton("Open Folder", QMessageBox::ActionRole);
  openFolder->setObjectName("cmdOpenFolder");
  box.setDefaultButton(QMessageBox::Ok);
  box.setEscapeButton(QMessageBox::Ok);
  if (auto* grid = qobject_cast<QGridLayout*>(box.layout())) {
    const int width = box.fontMetrics().averageCharWidth() * kMinimumWidthInCharacters;
    grid->addItem(new QSpacerItem(width, 0, QSizePolicy::Minimum, QSizePolicy::Fixed), grid->rowCount(), 0, 1,
                  grid->columnCount());
  }
  box.exec();
  if (box.clickedButton() == openFolder) QDesktopServices::openUrl(QUrl::fromLocalFile(folder));
}
