/*
 * Sets up a main window over a temporary program folder, with an empty logos folder and the demo
 * data written into its data folder. TearDown finishes open dialogs, then destroys the window
 * before the folder. The helpers find the window's widgets and actions by name; ChooseCountry
 * looks up the country list that ReadDataFolder fills, so OpenDemoFolder comes first.
 */
#pragma once

// A main window over a fresh program folder holding the demo data folder,
// for tests that drive the window as a user would.
#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QTemporaryDir>
#include <memory>

#include "GuiTestSupport.h"
#include "core/teamdata/TeamFile.h"
#include "demo/DemoData.h"
#include "gui/common/AppInfo.h"
#include "gui/shell/frmMain.h"

namespace guitest {

class MainWindowFixture {
 public:
  void SetUp() {
    program_ = std::make_unique<QTemporaryDir>();
    AppInfo::SetProgramFolder(program_->path());
    QDir(program_->path()).mkdir("logos");
    data_ = program_->path() + "/data";
    // A returned value means the demo folder could not be written, which fails the test here.
    QVERIFY(!drib::demo::WriteDemoFolder(data_.toStdString()).has_value());
    window_ = std::make_unique<frmMain>();
    window_->show();
  }
  void TearDown() {
    FinishDialogs();
    // The window goes before its program folder is deleted.
    window_.reset();
    program_.reset();
  }

  frmMain* Window() { return window_.get(); }
  QString ProgramFolder() const { return program_->path(); }
  QString DataFile(const QString& name) const { return data_ + "/" + name; }

  QComboBox* List(const QString& name) { return Find<QComboBox>(window_.get(), name); }
  QLineEdit* Box(const QString& name) { return Find<QLineEdit>(window_.get(), name); }
  QAction* Action(const QString& name) { return Find<QAction>(window_.get(), name); }

  void OpenDemoFolder() {
    // Given with a trailing slash, as the other tests set it.
    window_->dataFolderPath = data_ + "/";
    window_->ReadDataFolder();
  }
  void ChooseCountry(const QString& name) {
    const int index = List("cmbNTEAMS")->findText(name);
    // findText gives -1 for an unknown name, which fails the test and stops the pick.
    QVERIFY(index >= 0);
    PickInList(List("cmbNTEAMS"), index);
  }
  void ChooseTeam(int index) { PickInList(List("cmbTeams"), index); }
  drib::TeamRecord& CurrentTeam() { return *window_->CurrentTeam(); }

 private:
  std::unique_ptr<QTemporaryDir> program_;
  QString data_;
  std::unique_ptr<frmMain> window_;
};

inline drib::Bytes ToBytes(const QByteArray& data) { return drib::Bytes(data.begin(), data.end()); }

}  // namespace guitest
