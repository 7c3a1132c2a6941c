#pragma once

// Answers the next modal dialog; when the answer leaves it open (a check
// failed before the answer's closing step), cancels it so the test goes on.
#include <QDialog>
#include <functional>

#include "GuiTestSupport.h"

namespace guitest {

inline void AnswerDialog(std::function<void(QDialog*)> answer) {
  OnNextModal([answer](QWidget* modal) {
    auto* dialog = qobject_cast<QDialog*>(modal);
    QVERIFY2(dialog, "expected a dialog");
    answer(dialog);
    if (dialog->isVisible()) dialog->reject();
  });
}

}  // namespace guitest
