#include "gui/common/WorkProgress.h"

#include <QApplication>
#include <QCloseEvent>
#include <QEvent>
#include <QProgressBar>
#include <QProgressDialog>

#include "core/common/Progress.h"
#include "gui/common/AppInfo.h"

namespace {

// A progress dialog that can be closed only when the work can be stopped:
// without a cancel button, Escape and the close box do nothing.
class StepsDialog : public QProgressDialog {
 public:
  StepsDialog(QWidget* owner, bool cancellable) : QProgressDialog(owner), cancellable_(cancellable) {}

  void reject() override {
    if (cancellable_) cancel();  // Escape stops the work as the button does
  }

 protected:
  void closeEvent(QCloseEvent* event) override {
    if (cancellable_)
      QProgressDialog::closeEvent(event);
    else
      event->ignore();
  }

 private:
  bool cancellable_;
};

}  // namespace

QString ProgressLabel(const QString& action, const QString& item, int index, int total) {
  return QString::fromStdString(drib::ProgressText(action.toStdString(), item.toStdString(),
                                                   static_cast<std::size_t>(index), static_cast<std::size_t>(total)));
}

WorkProgress::WorkProgress(QWidget* owner, int total, Cancel cancel) : owner_(owner) {
  auto* dialog = new StepsDialog(owner, cancel == Cancel::Offered);
  dialog->setObjectName("progressDialog");
  dialog->setWindowTitle(AppInfo::kTitle);
  dialog->setWindowModality(Qt::WindowModal);
  dialog->setMinimumDuration(kShowAfterMs);
  dialog->setMinimumWidth(dialog->fontMetrics().averageCharWidth() * 48);
  // It closes when Finish says so, not when the value reaches the end.
  dialog->setAutoReset(false);
  dialog->setAutoClose(false);
  if (cancel == Cancel::NotOffered) dialog->setCancelButton(nullptr);
  // Steps move the bar itself: QProgressDialog::setValue lets events run once
  // the dialog is on show, and would go on inside a dialog those events have
  // destroyed with its window. The dialog appears by its own timer.
  bar_ = new QProgressBar(dialog);
  dialog->setBar(bar_);
  dialog->setRange(0, total);
  dialog->setValue(0);  // starts the clock of the minimum duration; lets no events run
  dialog_ = dialog;
  owner->installEventFilter(this);
}

WorkProgress::~WorkProgress() {
  if (owner_) owner_->removeEventFilter(this);
  delete dialog_.data();
}

bool WorkProgress::Step(int index, const QString& label) {
  if (!owner_ || !dialog_ || ownerClosed_ || cancelled()) return false;
  dialog_->setLabelText(label);
  bar_->setValue(index);
  QApplication::processEvents();
  return owner_ && dialog_ && !ownerClosed_ && !cancelled();
}

// The dialog goes at once: hidden only, its own timer would still show it,
// full and with its Cancel button, over the message that ends the work.
void WorkProgress::Finish() {
  if (!dialog_) return;
  bar_->setValue(bar_->maximum());
  delete dialog_.data();
}

bool WorkProgress::cancelled() const { return dialog_ && dialog_->wasCanceled(); }

// A window that is closed (or hidden by the program) ends the work; one
// that is only minimised does not.
bool WorkProgress::eventFilter(QObject* watched, QEvent* event) {
  if (watched == owner_ && event->type() == QEvent::Hide && !event->spontaneous()) ownerClosed_ = true;
  return false;
}
