#pragma once

#include <QObject>
#include <QPointer>
#include <QString>

class QProgressBar;
class QProgressDialog;
class QWidget;

// "Writing LEEDS.TEAM (3 of 255)": what is done with the item at `index`
// (counted from 0) of `total`.
QString ProgressLabel(const QString& action, const QString& item, int index, int total);

// The progress of long work done on the user-interface thread, one item
// (a file) at a time: a progress dialog, window-modal to the window the work
// belongs to, that appears only once the work has lasted more than a moment.
// Each step lets pending events run, so that the windows repaint and answer;
// a handler using it must survive whatever those events do, and stops when
// Step says so: its window was closed or destroyed, or the user cancelled.
class WorkProgress : public QObject {
  Q_OBJECT
 public:
  enum class Cancel { Offered, NotOffered };

  WorkProgress(QWidget* owner, int total, Cancel cancel);
  ~WorkProgress() override;

  // The item at `index` (counted from 0) is next, described by `label`:
  // shows it, then lets pending events run. False when the work must stop
  // before this item.
  bool Step(int index, const QString& label);
  // All items are done: the dialog is gone, before any message that follows.
  void Finish();

  bool cancelled() const;
  bool ownerClosed() const { return ownerClosed_; }

  // How long the work runs before the dialog appears.
  static constexpr int kShowAfterMs = 500;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QPointer<QWidget> owner_;
  QPointer<QProgressDialog> dialog_;
  QProgressBar* bar_ = nullptr;  // the dialog's, gone with it
  bool ownerClosed_ = false;
};
