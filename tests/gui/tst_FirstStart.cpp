// A new user's first start of the installed editor, without config.ini:
// a wrong folder confirmed, then the demo data, a first edit saved into the
// user's own copy of it, and Save As to another folder.
#include <QComboBox>
#include <QFileSystemModel>
#include <QLabel>
#include <QPushButton>
#include <QTreeView>
#include <QtTest>

#include "GridTestSupport.h"
#include "Screenshot.h"
#include "core/shell/Settings.h"
#include "demo/DemoData.h"
#include "gui/common/AppInfo.h"
#include "gui/shell/frmMain.h"

using namespace guitest;
using gridtest::Decode;
using gridtest::TypeOver;

namespace {
QString ShownFolder(QDialog* dialog) {
  auto* tree = Find<QTreeView>(dialog, "Dir1");
  return qobject_cast<QFileSystemModel*>(tree->model())->filePath(tree->currentIndex());
}

void ChooseDrive(QDialog* dialog, const QString& root) {
  auto* drives = Find<QComboBox>(dialog, "Drive1");
  const int row = drives->findData(root);
  QVERIFY2(row >= 0, qPrintable("no drive " + root));
  PickInList(drives, row);
}

void MakeReadOnly(const QString& folder) {
  for (const QFileInfo& file : QDir(folder).entryInfoList(QDir::Files)) QFile::setPermissions(file.filePath(), QFile::ReadOwner);
  QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner);
}
}  // namespace

class TestFirstStart : public QObject {
  Q_OBJECT

  QTemporaryDir root_;
  QString home_, bin_, demo_, copy_;
  std::unique_ptr<frmMain> window_;

  QAction* Action(const QString& name) { return Find<QAction>(window_.get(), name); }
  QLineEdit* Box(const QString& name) { return Find<QLineEdit>(window_.get(), name); }
  void ClickOk(QDialog* dialog) { QTest::mouseClick(Find<QPushButton>(dialog, "cmdOK"), Qt::LeftButton); }

 private slots:
  // The package's layout: the program in lib/dribbledesk/, the demo data
  // read-only under share/, the user's home empty.
  void initTestCase() {
    QApplication::setQuitOnLastWindowClosed(false);
    home_ = root_.filePath("home/ann");
    QVERIFY(QDir().mkpath(home_));
    qputenv("HOME", home_.toLocal8Bit());
    qunsetenv("XDG_CONFIG_HOME");
    bin_ = root_.filePath("usr/lib/dribbledesk");
    demo_ = root_.filePath("usr/share/dribbledesk/demo-data");
    QVERIFY(QDir().mkpath(bin_));
    QVERIFY(!drib::demo::WriteDemoFolder(demo_.toStdString()).has_value());
    MakeReadOnly(demo_);
    AppInfo::SetProgramFolder(bin_);
    copy_ = home_ + "/Documents/Dribbledesk/Demo data";
  }
  void cleanupTestCase() { QFile::setPermissions(demo_, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner); }
  void cleanup() {
    FinishDialogs();
    window_.reset();
  }

  void aNewcomerReachesATeamAndSavesAFirstEdit() {
    window_ = std::make_unique<frmMain>();
    window_->show();
    QVERIFY(window_->dataFolderPath.isEmpty());
    SaveScreenshotIfAsked(window_.get(), "first-start");

    // OK on the home folder, which holds no team files.
    QList<MessageSeen> seen;
    AnswerDialog([&](QDialog* dialog) {
      QTRY_COMPARE(ShownFolder(dialog), demo_);
      if (ScreenshotAsked()) {
        QVERIFY(QTest::qWaitForWindowExposed(dialog));
        SaveScreenIfAsked("first-start-folder-dialog");
      }
      ChooseDrive(dialog, QDir::homePath());
      QTRY_COMPARE(ShownFolder(dialog), home_);
      ClickOk(dialog);
    });
    AnswerNextMessage(QMessageBox::Ok, &seen);
    Action("mnuOpen")->trigger();
    QCOMPARE(seen.size(), 1);
    QVERIFY2(seen[0].text.startsWith("Please set the DATA folder path.\n\nThe folder \"" +
                                     QDir::toNativeSeparators(home_)),
             qPrintable(seen[0].text));
    QVERIFY2(seen[0].text.contains("holds no team files") && seen[0].text.contains("\"Demo data\""),
             qPrintable(seen[0].text));

    // The demo data is still on offer, and the dialog starts there.
    AnswerDialog([&](QDialog* dialog) {
      auto* drives = Find<QComboBox>(dialog, "Drive1");
      QCOMPARE(drives->itemText(drives->count() - 1), QString("Demo data"));
      QTRY_COMPARE(ShownFolder(dialog), demo_);
      ClickOk(dialog);
    });
    Action("mnuOpen")->trigger();
    QCOMPARE(window_->dataFolderPath, QDir::toNativeSeparators(copy_) + QDir::separator());
    QVERIFY(QFileInfo(copy_ + "/TEAM.008").isWritable());
    auto* note = Find<QLabel>(window_.get(), "lblWritten");
    QVERIFY2(note->text().startsWith("Demo data copied to"), qPrintable(note->text()));

    // A skill typed and Ctrl+S: saved into the copy, the installed file untouched.
    const QByteArray installed = ReadFile(demo_ + "/TEAM.008");
    auto* countries = Find<QComboBox>(window_.get(), "cmbNTEAMS");
    PickInList(countries, countries->findText("ENGLAND"));
    TypeOver(Box("txtV_6"), "12");
    QTest::keyClick(Box("txtV_6"), Qt::Key_S, Qt::ControlModifier);
    QCOMPARE(int(Decode(ReadFile(copy_ + "/TEAM.008")).teams[0].players[6].skill(drib::Skill::VE)), 12);
    QCOMPARE(ReadFile(demo_ + "/TEAM.008"), installed);

    // Save As into another folder: that file is the open one, the history stays.
    const QString other = root_.filePath("elsewhere");
    QVERIFY(QDir().mkpath(other));
    ChooseFileInDialog(other + "/TEAM.008");
    Action("mnuSaveAs")->trigger();
    QCOMPARE(window_->sourcePath(), QDir::toNativeSeparators(other + "/TEAM.008"));
    QCOMPARE(ReadFile(other + "/TEAM.008"), ReadFile(copy_ + "/TEAM.008"));
    QCOMPARE(Action("mnuUndo")->text(), QString("&Undo Typing in VE"));
    const QByteArray savedCopy = ReadFile(copy_ + "/TEAM.008");
    TypeOver(Box("txtV_6"), "3");
    QTest::keyClick(Box("txtV_6"), Qt::Key_S, Qt::ControlModifier);
    QCOMPARE(int(Decode(ReadFile(other + "/TEAM.008")).teams[0].players[6].skill(drib::Skill::VE)), 3);
    QCOMPARE(ReadFile(copy_ + "/TEAM.008"), savedCopy);

    // A later Open keeps the user's copy as it is.
    AnswerDialog([&](QDialog* dialog) {
      QTRY_COMPARE(ShownFolder(dialog), QDir::cleanPath(copy_));
      ChooseDrive(dialog, demo_);
      QTRY_COMPARE(ShownFolder(dialog), demo_);
      ClickOk(dialog);
    });
    Action("mnuOpen")->trigger();
    QCOMPARE(ReadFile(copy_ + "/TEAM.008"), savedCopy);
    QVERIFY2(note->text().startsWith("Demo data:"), qPrintable(note->text()));
  }

  // A data folder named in config.ini: the empty window says what Open opens.
  void aStartWithADataFolderSaysWhatOpenOpens() {
    const QString data = root_.filePath("game");
    QVERIFY(QDir().mkpath(data));
    const QString path = QDir::toNativeSeparators(data) + QDir::separator();
    drib::WriteSetting(bin_.toStdString(), path.toStdString(), drib::kSettingsSection);
    window_ = std::make_unique<frmMain>();
    QCOMPARE(Find<QLabel>(window_.get(), "lblStatus")->text(), "Ctrl+O opens " + path);
    QFile::remove(bin_ + "/config.ini");
    window_ = std::make_unique<frmMain>();
    QCOMPARE(Find<QLabel>(window_.get(), "lblStatus")->text(), QString("Ctrl+O chooses the data folder"));
  }
};

QTEST_MAIN(TestFirstStart)
#include "tst_FirstStart.moc"
