#pragma once

#include <QProxyStyle>

// The program's look: Qt's Fusion style, with the frames of text boxes drawn
// once per size, state and colours and then copied. The main window shows
// some 180 text boxes, and Fusion draws each frame as an antialiased rounded
// outline, which made the frames half the cost of painting the window.
class EditorStyle : public QProxyStyle {
 public:
  EditorStyle();

  void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget = nullptr) const override;
};
