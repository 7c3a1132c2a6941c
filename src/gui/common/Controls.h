#pragma once

class QComboBox;
class QLineEdit;
class QString;

// A list's Click is its `activated` signal: a user's pick, also of the entry
// already chosen. A selection set by the program raises it too, once, when
// made through SelectListIndex; so a handler connects to `activated` alone.
void SelectListIndex(QComboBox* list, int index);

// Setting a box's text from the program raises its change handler, also when
// the text does not change, so that showing a team runs every handler for
// every control it sets.
void SetBoxText(QLineEdit* box, const QString& text);

// A length limit that binds typing only: text set by the program is shown
// whole, however long.
void LimitTyping(QLineEdit* box, int maxLength);
