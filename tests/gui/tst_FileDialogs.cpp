/*
 * Tests OpenFileDialog and SaveFileDialog by driving the modal QFileDialog each one shows.
 * AnswerDialog is armed before the call, and its handler inspects or operates the dialog and then
 * closes it so the call can return. The data rows pass either function through DialogFunction, so
 * each check covers both where a row asks for it. Each test points the program folder at a
 * temporary directory, which the dialogs start in unless the caller gives a folder that exists.
 */
#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QLineEdit>
#include <QListView>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QtTest>

#include "GuiTestSupport.h"
#include "gui/common/AppInfo.h"
#include "gui/common/FileDialogs.h"

namespace {
using DialogFunction = QString (*)(QWidget*, const QString&, const QString&, const QString&, const QString&);

// QVERIFY in a helper returns only from the helper, recording the failure; the default "x" content
// just makes the file non-empty.
void WriteFile(const QString& path, const QByteArray& bytes = "x") {
  QFile file(path);
  QVERIFY(file.open(QIODevice::WriteOnly));
  file.write(bytes);
}

// The names the dialog lists in its folder, once it has read it.
QStringList ListedNames(QFileDialog* dialog) {
  // The names under the list's root index are the names in the shown folder. Sorting makes the
  // comparison ignore the model's order, and the list is empty until the model has read the
  // folder, which is why the caller uses QTRY_COMPARE.
  auto* list = guitest::Find<QListView>(dialog, "listView");
  const QModelIndex folder = list->rootIndex();
  QStringList names;
  for (int row = 0; row < list->model()->rowCount(folder); ++row) {
    names << list->model()->index(row, 0, folder).data().toString();
  }
  names.sort();
  return names;
}

void TypeNameAndConfirm(QFileDialog* dialog, const QString& name) {
  auto* edit = guitest::Find<QLineEdit>(dialog, "fileNameEdit");
  edit->clear();
  QTest::keyClicks(edit, name);
  // A question about overwriting would block here; fail it instead of hanging.
  QTimer::singleShot(2000, [] {
    if (auto* question = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
      QTest::qFail("the dialog asked a question", __FILE__, __LINE__);
      question->reject();
    }
  });
  QTest::keyClick(edit, Qt::Key_Return);
}
}  // namespace

// Needed so the function-pointer type can be a QTest data column.
Q_DECLARE_METATYPE(DialogFunction)

class TestFileDialogs : public QObject {
  Q_OBJECT

  QTemporaryDir programFolder_;

 private slots:
  void cleanup() { guitest::FinishDialogs(); }

  // Default program folder, restored after tests that point it elsewhere.
  void initTestCase() { AppInfo::SetProgramFolder(programFolder_.path()); }

  void showTitleFilterAndProgramFolder_data() {
    QTest::addColumn<DialogFunction>("showDialog");
    QTest::addColumn<QString>("objectName");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("description");
    QTest::addColumn<QString>("pattern");
    QTest::addColumn<QStringList>("files");
    QTest::addColumn<QStringList>("listed");
    // Only names matching the pattern are expected: MYTEAM.001 and notes.txt are left out here,
    // and the third row expects b.team to be listed under *.TEAM while TEAM.001 is not.
    QTest::newRow("team files") << DialogFunction(OpenFileDialog) << "OpenFileDialog" << "Open File"
                                << "TEAM Files(TEAM.*)" << "TEAM.*"
                                << QStringList{"TEAM.000", "TEAM.255", "MYTEAM.001", "notes.txt"}
                                << QStringList{"TEAM.000", "TEAM.255"};
    QTest::newRow("Amiga executable") << DialogFunction(OpenFileDialog) << "OpenFileDialog" << "Open File"
                                      << "DRIB File (DRIB2)" << "DRIB2" << QStringList{"DRIB2", "DRIB2.bak", "drb.exe"}
                                      << QStringList{"DRIB2"};
    QTest::newRow("export team") << DialogFunction(SaveFileDialog) << "SaveFileDialog" << "SAVE File"
                                 << "TEAM Files(*.TEAM)" << "*.TEAM" << QStringList{"a.TEAM", "b.team", "TEAM.001"}
                                 << QStringList{"a.TEAM", "b.team"};
  }
  void showTitleFilterAndProgramFolder() {
    QFETCH(DialogFunction, showDialog);
    QFETCH(QString, objectName);
    QFETCH(QString, title);
    QFETCH(QString, description);
    QFETCH(QString, pattern);
    QFETCH(QStringList, files);
    QFETCH(QStringList, listed);
    QTemporaryDir folder;
    AppInfo::SetProgramFolder(folder.path());
    for (const QString& name : files) WriteFile(folder.filePath(name));

    guitest::AnswerDialog([&](QDialog* modal) {
      auto* dialog = qobject_cast<QFileDialog*>(modal);
      QVERIFY(dialog);
      QCOMPARE(dialog->objectName(), objectName);
      QCOMPARE(dialog->windowTitle(), title);
      QCOMPARE(dialog->directory().absolutePath(), QDir(folder.path()).absolutePath());
      QCOMPARE(guitest::Find<QComboBox>(dialog, "fileTypeCombo")->currentText(), description);
      // A count of one means the filter combo offers no second choice, such as all files.
      QCOMPARE(guitest::Find<QComboBox>(dialog, "fileTypeCombo")->count(), 1);
      QTRY_COMPARE(ListedNames(dialog), listed);
      dialog->reject();
    });
    // An empty fifth argument gives no caller folder, so the dialog is expected to start in the
    // program folder set above.
    showDialog(nullptr, description, pattern, title, QString());
  }

  // A caller's start folder (the data folder) while it exists, else the
  // program folder.
  void startInTheCallersFolderWhileItExists_data() {
    QTest::addColumn<DialogFunction>("showDialog");
    QTest::addColumn<bool>("exists");
    QTest::newRow("open, existing") << DialogFunction(OpenFileDialog) << true;
    QTest::newRow("open, gone") << DialogFunction(OpenFileDialog) << false;
    QTest::newRow("save, existing") << DialogFunction(SaveFileDialog) << true;
  }
  void startInTheCallersFolderWhileItExists() {
    QFETCH(DialogFunction, showDialog);
    QFETCH(bool, exists);
    QTemporaryDir program, data;
    AppInfo::SetProgramFolder(program.path());
    // "gone" is never created, so this row expects the fallback to the program folder.
    const QString start = exists ? data.path() : data.filePath("gone");
    guitest::AnswerDialog([&](QDialog* modal) {
      auto* dialog = qobject_cast<QFileDialog*>(modal);
      QVERIFY(dialog);
      QCOMPARE(dialog->directory().absolutePath(), QDir(exists ? data.path() : program.path()).absolutePath());
      dialog->reject();
    });
    // The start folder is passed with native separators, as callers pass it; a rejected dialog
    // returns an empty string.
    QCOMPARE(showDialog(nullptr, "TEAM Files(TEAM.*)", "TEAM.*", "Open File", QDir::toNativeSeparators(start)), QString());
    // Restores the default before the temporary folders are removed at the end of the scope.
    AppInfo::SetProgramFolder(programFolder_.path());
  }

  void returnTypedPathOrEmptyOnCancel_data() {
    QTest::addColumn<DialogFunction>("showDialog");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("exists");
    // Opening a name that is not there is expected to return its path, and saving over an existing
    // file to return it without a question (TypeNameAndConfirm fails on one).
    QTest::newRow("open a file that is not there") << DialogFunction(OpenFileDialog) << "TEAM.077" << false;
    QTest::newRow("open an existing file") << DialogFunction(OpenFileDialog) << "TEAM.008" << true;
    QTest::newRow("save over an existing file") << DialogFunction(SaveFileDialog) << "Club.TEAM" << true;
    QTest::newRow("save a new file") << DialogFunction(SaveFileDialog) << "New club.TEAM" << false;
    QTest::newRow("cancel open") << DialogFunction(OpenFileDialog) << "" << false;
    QTest::newRow("cancel save") << DialogFunction(SaveFileDialog) << "" << true;
  }
  void returnTypedPathOrEmptyOnCancel() {
    QFETCH(DialogFunction, showDialog);
    QFETCH(QString, typed);
    QFETCH(bool, exists);
    QTemporaryDir folder;
    AppInfo::SetProgramFolder(folder.path());
    // For "cancel save" Club.TEAM is created, so Escape is shown to return nothing even when a
    // file is present.
    if (exists) WriteFile(folder.filePath(typed.isEmpty() ? "Club.TEAM" : typed), "kept");

    guitest::AnswerDialog([&](QDialog* modal) {
      auto* dialog = qobject_cast<QFileDialog*>(modal);
      QVERIFY(dialog);
      if (typed.isEmpty()) {
        QTest::keyClick(dialog, Qt::Key_Escape);
      } else {
        TypeNameAndConfirm(dialog, typed);
      }
      QVERIFY(!dialog->isVisible());
    });
    // The same filter and title are used for both functions; only the returned path is checked.
    const QString chosen = showDialog(nullptr, "TEAM Files(*.TEAM)", "*", "Open File", QString());

    // A confirmed name comes back as a full path in the start folder with native separators, for
    // example folder/TEAM.008.
    QCOMPARE(chosen, typed.isEmpty() ? QString() : QDir::toNativeSeparators(folder.filePath(typed)));
  }
};

QTEST_MAIN(TestFileDialogs)
#include "tst_FileDialogs.moc"
