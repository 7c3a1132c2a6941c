#pragma once

#include <QProxyStyle>

// The program's look: Qt's Fusion style, with the panels and frames of text
// boxes and the panels of buttons drawn once per size, state and colours and
// then copied. The main window shows some 180 text boxes and 70 buttons and
// lists; Fusion draws each of them with antialiased rounded outlines, which
// made them more than half the cost of painting the window.
class EditorStyle : public QProxyStyle {
 public:
  EditorStyle();

  void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget = nullptr) const override;
};
