#include "exeedit/ExeEditorMenu.h"

#include <QAction>
#include <QCloseEvent>
#include <QMessageBox>

#include "exeedit/CupEditorWindow.h"
#include "exeedit/EditorWindow.h"
#include "exeedit/LeagueSettings.h"
#include "exeedit/frmAmiga.h"
#include "exeedit/frmNames.h"
#include "exeedit/frmTeams.h"
#include "shell/AppInfo.h"
#include "shell/TextConvert.h"
#include "shell/frmMain.h"

namespace exe = drib::exe;

namespace {

// The order of the checks is part of the command: the executable first.
bool MayOpen(frmMain* main, const QString& executablePath) {
  const auto refusal = exe::EditorRefusal(!executablePath.isEmpty(), main->dataFolderOpened());
  if (!refusal) return true;
  QMessageBox::critical(main, AppInfo::kTitle, QString::fromLatin1(refusal->data(), static_cast<int>(refusal->size())));
  return false;
}

// The executable opened for the life of a league settings window; none, after
// a message, when it cannot be used.
std::optional<exe::ExecutableFile> OpenForLeagueSettings(frmMain* main, const QString& path, exe::Edition edition) {
  drib::Expected<exe::ExecutableFile> file =
      exe::ExecutableFile::Open(ToPath(path), exe::ExecutableFile::Access::ReadWrite, exe::LastLeaguePosition(edition));
  if (!file) {
    editorwindow::ShowFileError(main, file.error(), "The game executable cannot be edited:");
    return std::nullopt;
  }
  return std::move(file).value();
}

// The cup editors open the executable for each read and write; it is checked once up front.
bool UsableForCups(frmMain* main, const QString& path, exe::Edition edition) {
  const auto error =
      exe::CheckExecutable(ToPath(path), exe::ExecutableFile::Access::ReadWrite, exe::LastCupPosition(edition));
  if (error) editorwindow::ShowFileError(main, *error, "The game executable cannot be edited:");
  return !error;
}

template <class Window, class... Arguments>
void ShowModal(frmMain* main, Arguments&&... arguments) {
  Window window(main, std::forward<Arguments>(arguments)...);
  window.exec();
}

// Closing the main window closes the editor open over it.
class CloseEditorsWithMain : public QObject {
 public:
  using QObject::QObject;
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Close)
      for (QDialog* editor : watched->findChildren<QDialog*>(Qt::FindDirectChildrenOnly))
        if (qobject_cast<frmTeams*>(editor) || qobject_cast<frmAmiga*>(editor) ||
            qobject_cast<CupEditorWindow*>(editor) || qobject_cast<frmNames*>(editor))
          editor->close();
    return false;
  }
};

void OnCommand(frmMain* main, const char* action, std::function<void()> command) {
  QObject::connect(main->findChild<QAction*>(action), &QAction::triggered, main, std::move(command));
}

}  // namespace

void ConnectExecutableEditors(frmMain* main) {
  OnCommand(main, "mnuLeagues", [main] { ShowModal<frmNames>(main, main->pcExePath, main->amigaExePath); });
  OnCommand(main, "mnuPerLeague", [main] {
    if (!MayOpen(main, main->pcExePath)) return;
    if (auto file = OpenForLeagueSettings(main, main->pcExePath, exe::Edition::Pc))
      ShowModal<frmTeams>(main, std::move(*file));
  });
  OnCommand(main, "mnuAPerLeagues", [main] {
    if (!MayOpen(main, main->amigaExePath)) return;
    if (auto file = OpenForLeagueSettings(main, main->amigaExePath, exe::Edition::Amiga))
      ShowModal<frmAmiga>(main, std::move(*file), main->dataFolderPath);
  });
  OnCommand(main, "mnuEuroCups", [main] {
    if (MayOpen(main, main->pcExePath) && UsableForCups(main, main->pcExePath, exe::Edition::Pc))
      ShowModal<frmLeagues>(main, main->pcExePath, main->dataFolderPath);
  });
  OnCommand(main, "mnuWorldComp", [main] {
    if (MayOpen(main, main->amigaExePath) && UsableForCups(main, main->amigaExePath, exe::Edition::Amiga))
      ShowModal<frmAmiL>(main, main->amigaExePath, main->dataFolderPath);
  });
  main->installEventFilter(new CloseEditorsWithMain(main));
}
