#pragma once

#include <QColor>
#include <QString>

class QPainter;

// Text on pictures: the platform's default sans-serif face, normal weight,
// characters `height` pixels high.
void SelectTextFont(QPainter& surface, int height);

// Draws `text` into the rectangle from (left, top), height x 9 pixels per
// character wide and height + 5 high, with the Qt alignment `flags` (0: top
// left). The background stays as it is.
void DrawTextAt(QPainter& surface, int left, int top, const QString& text, int height, const QColor& colour,
                int flags);
