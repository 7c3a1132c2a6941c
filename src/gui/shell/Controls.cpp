/*
 * Both setters raise the control's change signal even when the value stays the same.
 */
#include "shell/Controls.h"

#include <QComboBox>
#include <QLineEdit>

void SelectListIndex(QComboBox* list, int index) {
  // An equal index would make setCurrentIndex emit nothing.
  if (list->currentIndex() == index)
    emit list->currentIndexChanged(index);
  else
    list->setCurrentIndex(index);
}

void SetBoxText(QLineEdit* box, const QString& text) {
  const QString before = box->text();
  box->setText(text);
  if (box->text() == before) emit box->textChanged(box->text());
}
