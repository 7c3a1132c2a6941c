#include <QInputDialog>

#include "core/exchange/AddTeam.h"
#include "gui/exchange/ExchangeMessages.h"
#include "gui/exchange/RosterCommands.h"
#include "gui/teamdata/TeamEdits.h"
#include "gui/teamdata/TeamOnShow.h"

namespace {
// The input box; Cancel gives the empty answer.
QString AskGeneralNumber(QWidget* owner) {
  QInputDialog box(owner);
  box.setWindowTitle(AppInfo::kTitle);
  box.setLabelText("Please write the unique General Team Number : ");
  box.setTextValue(QString::fromLatin1(drib::kDefaultGeneralNumber.data(), int(drib::kDefaultGeneralNumber.size())));
  return box.exec() == QDialog::Accepted ? box.textValue() : QString();
}
}  // namespace

void AddTeam(TeamOnShow* window) {
  if (!window->CountryChosen()) return;
  if (const std::string full = drib::RefusalToAddTeam(window->mutableTeamFile()); !full.empty())
    return ShowInformation(window->dialogParent(), QString::fromStdString(full));
  const drib::GeneralNumberAnswer answer = drib::CheckGeneralNumber(AskGeneralNumber(window->dialogParent()).toStdString());
  if (!answer.number) return ShowInformation(window->dialogParent(), QString::fromStdString(answer.refusal));

  drib::TeamFile& file = window->mutableTeamFile();
  if (!drib::RefusalToAddTeam(file).empty()) return;  // filled while the box was open
  const auto countryNumber = static_cast<std::uint8_t>(window->CountryNumberShown());
  {
    const UserEdit edit(window->edits(), "Add Team");
    file.teams.push_back(drib::MakeAddedTeam(countryNumber, static_cast<std::uint8_t>(file.teamCount()), *answer.number));
  }
  // The team on show stays on show; the list has no selection until a pick.
  window->ListTeamNames(false);
}
