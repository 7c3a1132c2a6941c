/*
 * Connects the executable editor menu actions to their dialogs. Before opening, every editor
 * except the league names window checks through MayOpen that an executable path and the data
 * folder are set. The teams per league windows receive the executable already opened read-write
 * and keep it for their life, while the cup editors receive only its path after a single up-front
 * check, since they reopen the file for each read and write. Each dialog runs modally on the
 * stack, and a filter on the main window closes any of these editors when the main window closes.
 */
#include "gui/exeedit/ExeEditorMenu.h"

#include <QAction>
#include <QCloseEvent>
#include <QMessageBox>
#include <functional>

#include "core/exeedit/LeagueSettings.h"
#include "gui/common/AppInfo.h"
#include "gui/common/GameFiles.h"
#include "gui/common/TextConvert.h"
#include "gui/exeedit/CupEditorWindow.h"
#include "gui/exeedit/EditorWindow.h"
#include "gui/exeedit/frmAmiga.h"
#include "gui/exeedit/frmNames.h"
#include "gui/exeedit/frmTeams.h"

namespace exe = drib::exe;

namespace {

// The order of the checks is part of the command: the executable first.
bool MayOpen(GameFiles* files, const QString& executablePath) {
  // EditorRefusal returns a message only when something is missing; that text is shown as Latin-1.
  const auto refusal = exe::EditorRefusal(!executablePath.isEmpty(), files->dataFolderOpened());
  if (!refusal) return true;
  QMessageBox::critical(files->dialogParent(), AppInfo::kTitle, QString::fromLatin1(refusal->data(), static_cast<int>(refusal->size())));
  return false;
}

// The executable opened for the life of a league settings window; none, after
// a message, when it cannot be used.
std::optional<exe::ExecutableFile> OpenForLeagueSettings(QWidget* parent, const QString& path, exe::Edition edition) {
  drib::Expected<exe::ExecutableFile> file =
      exe::ExecutableFile::Open(ToPath(path), exe::ExecutableFile::Access::ReadWrite, exe::LastLeaguePosition(edition));
  if (!file) {
    editorwindow::ShowFileError(parent, file.error(), "The game executable cannot be edited:");
    return std::nullopt;
  }
  // The open file is moved out, so the window that receives it owns it.
  return std::move(file).value();
}

// The cup editors open the executable for each read and write; it is checked once up front.
bool UsableForCups(QWidget* parent, const QString& path, exe::Edition edition) {
  const auto error =
      exe::CheckExecutable(ToPath(path), exe::ExecutableFile::Access::ReadWrite, exe::LastCupPosition(edition));
  if (error) editorwindow::ShowFileError(parent, *error, "The game executable cannot be edited:");
  return !error;
}

template <class Window, class... Arguments>
void ShowModal(QWidget* parent, Arguments&&... arguments) {
  // The window lives on the stack; exec blocks until it closes, after which it is destroyed.
  Window window(parent, std::forward<Arguments>(arguments)...);
  window.exec();
}

// Closing the main window closes the editor open over it.
class CloseEditorsWithMain : public QObject {
 public:
  using QObject::QObject;
  bool eventFilter(QObject* watched, QEvent* event) override {
    // Only direct child dialogs of the four editor types are closed; other dialogs owned by the
    // main window are left alone.
    if (event->type() == QEvent::Close)
      for (QDialog* editor : watched->findChildren<QDialog*>(Qt::FindDirectChildrenOnly))
        if (qobject_cast<frmTeams*>(editor) || qobject_cast<frmAmiga*>(editor) ||
            qobject_cast<CupEditorWindow*>(editor) || qobject_cast<frmNames*>(editor))
          editor->close();
    // False lets the main window still handle its own Close event.
    return false;
  }
};

}  // namespace

void ConnectExecutableEditors(GameFiles* files, const ExeEditorActions& actions) {
  QWidget* parent = files->dialogParent();
  // The parent is the connection's context, so the commands are disconnected when it is destroyed.
  const auto on = [parent](QAction* action, std::function<void()> command) {
    QObject::connect(action, &QAction::triggered, parent, std::move(command));
  };
  // The league names window opens without MayOpen's checks and receives both executable paths.
  on(actions.leagueNames, [files, parent] { ShowModal<frmNames>(parent, files->pcExecutable(), files->amigaExecutable()); });
  on(actions.pcTeamsPerLeague, [files, parent] {
    const QString path = files->pcExecutable();
    if (!MayOpen(files, path)) return;
    // When the executable cannot be opened, the message has been shown and no window opens.
    if (auto file = OpenForLeagueSettings(parent, path, exe::Edition::Pc)) ShowModal<frmTeams>(parent, std::move(*file));
  });
  on(actions.amigaTeamsPerLeague, [files, parent] {
    const QString path = files->amigaExecutable();
    if (!MayOpen(files, path)) return;
    if (auto file = OpenForLeagueSettings(parent, path, exe::Edition::Amiga))
      ShowModal<frmAmiga>(parent, std::move(*file), files->dataFolder());
  });
  on(actions.pcCups, [files, parent] {
    const QString path = files->pcExecutable();
    // && short-circuits, so UsableForCups runs only after MayOpen passes and at most one message
    // is shown.
    if (MayOpen(files, path) && UsableForCups(parent, path, exe::Edition::Pc))
      ShowModal<frmLeagues>(parent, path, files->dataFolder());
  });
  on(actions.amigaCups, [files, parent] {
    const QString path = files->amigaExecutable();
    if (MayOpen(files, path) && UsableForCups(parent, path, exe::Edition::Amiga))
      ShowModal<frmAmiL>(parent, path, files->dataFolder());
  });
  // The filter is parented to the main window, so it is deleted with it.
  parent->installEventFilter(new CloseEditorsWithMain(parent));
}
