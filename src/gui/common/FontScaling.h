#pragma once

class QFont;
class QPoint;
class QSize;
class QLabel;
class QWidget;

// The windows laid out at fixed design positions grow with the user's
// desktop font (the application's font), so that their text keeps the room
// the design gives it; at the design's size or below they stay as designed.

// The factor for the user's font: 1 at the design size or below.
double UserFontScale();

// `font` at a size the design gives in points, grown with the user's font.
QFont DesignFont(QFont font, double designPointSize);

// Grows `window`, laid out at design positions, by UserFontScale(): each
// control placed by position (its parent has no layout) gets its position
// and size scaled, and fixed or least sizes are scaled, the window's own
// among them. Lists, boxes and buttons lay out their insides themselves and
// are not entered. Call it once, after the window's controls are made.
void ScaleToUserFont(QWidget* window);

// A position of the design where a grown window has it.
QPoint ScaledToUserFont(const QPoint& designPosition);
QSize ScaledToUserFont(const QSize& designSize);

// A picture of the design that grows with its window: drawn to the label's
// size once the window is grown, as it is at the design size.
void GrowWithWindow(QLabel* picture);
