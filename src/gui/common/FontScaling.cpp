/*
 * Derives one factor from the application font through drib::DesignScale and grows design-placed
 * windows by it. ScaleToUserFont scales the window's own size limits, then walks its children:
 * every child gets its limits scaled, a child whose parent has no layout also gets its geometry
 * scaled, and only plain containers are entered further. The font, point and size helpers use the
 * same factor, worked out again from the current application font on each call.
 */
#include "gui/common/FontScaling.h"

#include <QApplication>
#include <QFontInfo>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLayout>
#include <QWidget>

#include "core/shell/DesignScale.h"

namespace {

QRect Scaled(const QRect& rect, double scale) {
  const drib::ScreenRect scaled = drib::ScaledRect({rect.x(), rect.y(), rect.width(), rect.height()}, scale);
  return {scaled.x, scaled.y, scaled.width, scaled.height};
}

int ScaledLimit(int length, double scale) {
  // Zero and QWIDGETSIZE_MAX mean no limit and are kept; a widget's default maximum of
  // QWIDGETSIZE_MAX therefore stays unscaled.
  return length <= 0 || length >= QWIDGETSIZE_MAX ? length : drib::ScaledLength(length, scale);
}

// Least and most sizes the program set (a fixed size sets both).
void ScaleSizeLimits(QWidget* widget, double scale) {
  const QSize least = widget->minimumSize(), most = widget->maximumSize();
  widget->setMinimumSize(ScaledLimit(least.width(), scale), ScaledLimit(least.height(), scale));
  widget->setMaximumSize(ScaledLimit(most.width(), scale), ScaledLimit(most.height(), scale));
}

// Containers whose children the program places; other controls (lists,
// boxes, buttons, scroll areas) place their own insides.
bool HoldsPlacedControls(const QWidget* widget) {
  // The kind is compared exactly, so a subclass of QWidget or QFrame is not entered, while any
  // QGroupBox or QLabel, subclass or not, is.
  const QMetaObject* kind = widget->metaObject();
  return kind == &QWidget::staticMetaObject || kind == &QFrame::staticMetaObject ||
         qobject_cast<const QGroupBox*>(widget) || qobject_cast<const QLabel*>(widget);
}

void ScaleChildren(QWidget* parent, double scale) {
  // Where the parent has a layout, the layout places the children, and only their size limits are
  // scaled.
  const bool placedByPosition = parent->layout() == nullptr;
  for (QWidget* child : parent->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
    // Child windows such as dialogs are not placed inside this parent, so they are left alone.
    if (child->isWindow()) continue;
    ScaleSizeLimits(child, scale);
    if (placedByPosition) child->setGeometry(Scaled(child->geometry(), scale));
    if (HoldsPlacedControls(child)) ScaleChildren(child, scale);
  }
}

}  // namespace

double UserFontScale() {
  // The size asked for; a font given in pixels has none, and the size it
  // came out at stands for it.
  const QFont font = QApplication::font();
  return drib::DesignScale(font.pointSizeF() > 0 ? font.pointSizeF() : QFontInfo(font).pointSizeF());
}

QFont DesignFont(QFont font, double designPointSize) {
  font.setPointSizeF(designPointSize * UserFontScale());
  return font;
}

void ScaleToUserFont(QWidget* window) {
  const double scale = UserFontScale();
  // At factor 1 scaling would change nothing, so the whole walk is skipped.
  if (scale == 1.0) return;
  ScaleSizeLimits(window, scale);
  // The window itself is moved only when it is a child placed by position inside a parent that has
  // no layout.
  if (window->parentWidget() && !window->isWindow() && !window->parentWidget()->layout())
    window->setGeometry(Scaled(window->geometry(), scale));
  ScaleChildren(window, scale);
}

QPoint ScaledToUserFont(const QPoint& designPosition) {
  const double scale = UserFontScale();
  return {drib::ScaledLength(designPosition.x(), scale), drib::ScaledLength(designPosition.y(), scale)};
}

QSize ScaledToUserFont(const QSize& designSize) {
  const double scale = UserFontScale();
  return {drib::ScaledLength(designSize.width(), scale), drib::ScaledLength(designSize.height(), scale)};
}

// At the design size or below, the picture keeps its natural size.
void GrowWithWindow(QLabel* picture) { picture->setScaledContents(UserFontScale() > 1.0); }
