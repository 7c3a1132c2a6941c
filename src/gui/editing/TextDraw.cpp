/*
 * Sets a sans-serif face of a given pixel height on a painter, and draws text in a chosen colour
 * into a rectangle sized from that height and the text length.
 */
#include "gui/editing/TextDraw.h"

#include <QPainter>

void SelectTextFont(QPainter& surface, int height) {
  QFont font;
  font.setStyleHint(QFont::SansSerif);
  font.setFamily(font.defaultFamily());
  font.setPixelSize(height);
  font.setWeight(QFont::Normal);
  surface.setFont(font);
  surface.setPen(Qt::black);
}

void DrawTextAt(QPainter& surface, int left, int top, const QString& text, int height, const QColor& colour,
                int flags) {
  SelectTextFont(surface, height);
  // Replaces the black pen that SelectTextFont leaves set.
  surface.setPen(colour);
  // At height 10, a five-character text gets a rectangle 10 * 9 * 5 = 450 wide and 15 high.
  const QRect rectangle(left, top, height * 9 * static_cast<int>(text.size()), height + 5);
  surface.drawText(rectangle, flags, text);
}
