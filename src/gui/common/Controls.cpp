#include "gui/common/Controls.h"

#include <QComboBox>
#include <QEvent>
#include <QLineEdit>
#include <QValidator>
#include <algorithm>

namespace {

// A box's own length limit would also cut what the program sets. This
// validator refuses a text only while the box handles the user's input (a key,
// a paste, a drop), and then refuses what would make the text longer than
// the limit or than the text it replaces; the box then keeps its text as it was.
class TypingLimit : public QValidator {
 public:
  TypingLimit(QLineEdit* box, int maxLength) : QValidator(box), box_(box), maxLength_(maxLength) {
    box->installEventFilter(this);
  }
  State validate(QString& input, int&) const override {
    return allowed_ < 0 || input.size() <= allowed_ ? Acceptable : Invalid;
  }

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    switch (event->type()) {
      case QEvent::KeyPress:
      case QEvent::InputMethod:
      case QEvent::ContextMenu:
      case QEvent::MouseButtonRelease:
      case QEvent::Drop:
        break;
      default:
        return false;
    }
    // The box handles the event here, so one it ignores goes no further up;
    // nothing above these boxes takes keys or clicks.
    const qsizetype outside = allowed_;
    allowed_ = std::max<qsizetype>(maxLength_, box_->text().size());
    static_cast<QObject*>(box_)->event(event);
    allowed_ = outside;
    return true;
  }

 private:
  QLineEdit* box_;
  qsizetype maxLength_;
  qsizetype allowed_ = -1;  // while no user input is being handled, every text stands
};

}  // namespace

void SelectListIndex(QComboBox* list, int index) {
  list->setCurrentIndex(index);
  emit list->activated(index);
}

void SetBoxText(QLineEdit* box, const QString& text) {
  const QString before = box->text();
  box->setText(text);
  if (box->text() == before) emit box->textChanged(box->text());
}

void LimitTyping(QLineEdit* box, int maxLength) { box->setValidator(new TypingLimit(box, maxLength)); }
