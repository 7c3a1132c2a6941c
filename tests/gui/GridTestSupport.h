#pragma once

// The main window for the tests of the grid: a program folder with a data
// folder of two team files, and helpers that type and pick as a user does.
#include <QAction>
#include <QClipboard>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QtTest>
#include <memory>

#include "GuiTestSupport.h"
#include "core/teamdata/PositionFace.h"
#include "core/teamdata/TeamFile.h"
#include "core/text/CodePage.h"
#include "core/valuation/PriceTable.h"
#include "demo/DemoData.h"
#include "gui/common/AppInfo.h"
#include "gui/common/TextConvert.h"
#include "gui/shell/frmMain.h"

namespace gridtest {

using namespace guitest;

inline constexpr const char* kSkillBoxes[] = {"txtP", "txtV", "txtH", "txtT", "txtC", "txtS", "txtF"};

// Star row k of the star sheet, as a row's star picture shows it.
inline QImage StarRowImage(int starRow) {
  return QPixmap(":/pictures/stars.bmp").copy(0, 18 * starRow, 64, 16).toImage();
}

// Gives the box the focus as the Tab key does, in the active window.
inline void Focus(QLineEdit* box) {
  box->window()->activateWindow();
  QVERIFY(QTest::qWaitForWindowActive(box->window()));
  box->setFocus(Qt::TabFocusReason);
  QCOMPARE(QApplication::focusWidget(), box);
}

// Types as a user: the box takes the focus, all of it is selected, the keys go in.
inline void TypeOver(QLineEdit* box, const QString& keys) {
  Focus(box);
  QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
  QTest::keyClicks(box, keys);
}

// Characters beyond ASCII, one key each.
inline void TypeCharacters(QLineEdit* box, const QString& characters) {
  for (QChar c : characters) QTest::sendKeyEvent(QTest::Click, box, Qt::Key_unknown, QString(c), Qt::NoModifier);
}

inline drib::TeamFile Decode(const QByteArray& image) {
  return drib::DecodeTeamFile(drib::Bytes(image.begin(), image.end()));
}

inline QColor TextColour(const QLineEdit* box) { return box->palette().color(QPalette::Text); }

// Each test function starts with Open() and ends with Close().
class GridWindowTest : public QObject {
 protected:
  std::unique_ptr<QTemporaryDir> program_;
  QString data_;
  std::unique_ptr<frmMain> window_;

  QComboBox* List(const QString& name) { return Find<QComboBox>(window_.get(), name); }
  QLineEdit* Box(const QString& name) { return Find<QLineEdit>(window_.get(), name); }
  QLineEdit* Skill(int k, int r) { return Box(QString("%1_%2").arg(kSkillBoxes[k]).arg(r)); }
  const drib::TeamRecord& Team(int index = 0) { return window_->teamFile().teams[static_cast<std::size_t>(index)]; }
  const drib::PlayerRecord& Player(int r) { return Team().players[static_cast<std::size_t>(r)]; }
  QString DataFile(const QString& name) { return data_ + "/" + name; }

  void WriteTeamFile(const QString& name, const drib::TeamFile& file) {
    drib::Bytes image;
    drib::EncodeTeamFile(file, image);
    QFile out(DataFile(name));
    QVERIFY(out.open(QIODevice::WriteOnly));
    out.write(reinterpret_cast<const char*>(image.data()), static_cast<qint64>(image.size()));
  }

  void OpenWindow() {
    window_ = std::make_unique<frmMain>();
    window_->show();
    window_->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window_.get()));
  }

  void OpenCountry(const QString& country) {
    window_->dataFolderPath = data_ + "/";
    window_->ReadDataFolder();
    const int index = List("cmbNTEAMS")->findText(country);
    QVERIFY(index >= 0);
    PickInList(List("cmbNTEAMS"), index);
    QVERIFY(window_->teamFileLoaded());
  }

  // The price of a player's skills, each held to 15 as the grid holds it.
  int ValueOfRecord(const drib::PlayerRecord& p) {
    std::array<int, 7> s{};
    for (int k = 0; k < 7; ++k) s[k] = std::min(15, p.skill(drib::kAllSkills[k]));
    return drib::ValueFromSkills(s[0], s[1], s[2], s[3], s[4], s[5], s[6]);
  }

  void Open() {
    program_ = std::make_unique<QTemporaryDir>();
    AppInfo::SetProgramFolder(program_->path());
    data_ = program_->path() + "/data";
    QVERIFY(QDir().mkpath(data_));
    WriteTeamFile("TEAM.008", drib::demo::MakeTeamFile(8, 3, 11));
    WriteTeamFile("TEAM.074", drib::demo::MakeTeamFile(74, 2, 12));
  }

  void Close() {
    FinishDialogs();
    window_.reset();
    program_.reset();
  }
};

}  // namespace gridtest
