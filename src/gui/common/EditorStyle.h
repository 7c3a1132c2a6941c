#pragma once

#include <QProxyStyle>

// The program's look: Qt's Fusion style, with the panels and frames of text
// boxes and the panels of buttons drawn once per size, state and colours and
// then copied. The main window shows some 180 text boxes and 70 buttons and
// lists; Fusion draws each of them with antialiased rounded outlines, which
// made them more than half the cost of painting the window.
// Lists have a narrower drop-down button than Fusion's, as the window's
// design has them: the grid's narrow lists need the room for their values.
class EditorStyle : public QProxyStyle {
 public:
  EditorStyle();

  void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget = nullptr) const override;
  QRect subControlRect(ComplexControl control, const QStyleOptionComplex* option, SubControl subControl,
                       const QWidget* widget = nullptr) const override;
};
