#pragma once

class QComboBox;
class QLineEdit;
class QString;

// Setting a control from the program raises its change or click handler, also
// when the value does not change, so that showing a team runs every handler
// for every control it sets.
void SelectListIndex(QComboBox* list, int index);
void SetBoxText(QLineEdit* box, const QString& text);
