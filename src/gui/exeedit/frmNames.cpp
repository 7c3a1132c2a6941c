/*
 * Lists the league names held in the PC or Amiga executable and overwrites a chosen one in place,
 * never beyond its original length. Scan opens the chosen edition's file once, reads the span from
 * the lowest region start to the last scanned position, keeps the file's fingerprint and closes
 * it, then fills names_ and List1 in the same order, so a list row is also an index into names_.
 * ShowName and WriteName rely on that match, and WriteName reopens the scanned path for each
 * write.
 */
#include "gui/exeedit/frmNames.h"

#include <QCheckBox>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>
#include <algorithm>

#include "core/exeedit/ExecutableFile.h"
#include "gui/common/TextConvert.h"
#include "gui/exeedit/EditorWindow.h"

using namespace editorwindow;
namespace exe = drib::exe;

frmNames::frmNames(QWidget* mainWindow, QString pcExePath, QString amigaExePath)
    : QDialog(mainWindow), pcExePath_(std::move(pcExePath)), amigaExePath_(std::move(amigaExePath)) {
  MakeFixedDialog(this, "frmNames", "DRIB Leagues");
  setWindowFlag(Qt::WindowMinimizeButtonHint);

  auto* layout = new QVBoxLayout(this);
  cmdOpen = Button(this, "cmdOpen", "Open Executable");
  Check1 = new QCheckBox("Amiga", this);
  Check1->setObjectName("Check1");
  List1 = new QListWidget(this);
  List1->setObjectName("List1");
  List1->setFixedHeight(260);
  Text1 = Box(this, "Text1", "");
  cmdApply = Button(this, "cmdApply", "Apply");
  Label2 = new QLabel("NAME LENGTH MUST BE EQUAL OR LESS THAN ORIGINAL", this);
  Label2->setObjectName("Label2");
  Label1 = new QLabel("HEX ADDRESS :", this);
  Label1->setObjectName("Label1");
  Text2 = Box(this, "Text2", "", true);
  for (QWidget* control : std::initializer_list<QWidget*>{cmdOpen, Check1, List1, Text1, cmdApply, Label2})
    layout->addWidget(control);
  auto* address = new QHBoxLayout;
  address->addWidget(Label1);
  address->addWidget(Text2);
  layout->addLayout(address);
  FixSize(this);
  if (const QScreen* screen = this->screen()) move(screen->availableGeometry().center() - rect().center());

  // Text1's key presses pass through eventFilter before the box sees them, so typed letters can be
  // replaced.
  Text1->installEventFilter(this);
  connect(Check1, &QCheckBox::toggled, this,
          [this](bool amiga) { edition_ = amiga ? exe::Edition::Amiga : exe::Edition::Pc; });
  connect(cmdOpen, &QPushButton::clicked, this, &frmNames::Scan);
  connect(List1, &QListWidget::currentRowChanged, this, &frmNames::ShowName);
  connect(cmdApply, &QPushButton::clicked, this, &frmNames::WriteName);
}

// Only key presses in Text1 are handled here. A key whose text is one character and maps to one
// code-page byte goes to UpperCaseTyped; when that changes the byte, the new character is inserted
// at the cursor and true stops the original key. Every other case returns false and the box
// handles the key as usual.
bool frmNames::eventFilter(QObject* watched, QEvent* event) {
  if (watched != Text1 || event->type() != QEvent::KeyPress) return QDialog::eventFilter(watched, event);
  const auto* key = static_cast<QKeyEvent*>(event);
  const std::string typed = ToCodePage(key->text());
  if (key->text().size() != 1 || typed.size() != 1) return false;
  const auto code = static_cast<std::uint8_t>(typed[0]);
  const std::uint8_t upper = exe::UpperCaseTyped(code);
  if (upper == code) return false;
  Text1->insert(FromCodePage(std::string(1, static_cast<char>(upper))));
  return true;
}

void frmNames::Scan() {
  // Disabled at the first attempt, even one that fails, so the edition cannot change between a
  // scan and a write.
  Check1->setEnabled(false);
  const QString path = edition_ == exe::Edition::Pc ? pcExePath_ : amigaExePath_;
  // Cleared before any check, so a failed scan leaves no names, no rows and no path, and WriteName
  // refuses every row.
  names_.clear();
  List1->clear();
  scannedPath_.clear();
  if (path.isEmpty() || !QFileInfo::exists(path)) {
    QMessageBox::information(this, "DRIB League", "Please put drb.exe in the same folder as DRIB League and retry...");
    return;
  }
  const exe::NameRegions& regions = exe::NameRegionsOf(edition_);
  const exe::Position last = exe::LastScannedPosition(regions);
  drib::Expected<exe::ExecutableFile> file =
      exe::ExecutableFile::Open(ToPath(path), exe::ExecutableFile::Access::ReadWrite, last);
  if (!file) {
    ShowFileError(this, file.error(), "The names cannot be read from");
    return;
  }
  // The span starts at the lowest region start; min_element's result is dereferenced, so
  // NameRegionsOf must give at least one region.
  const exe::Position first = std::min_element(regions.begin(), regions.end(), [](const auto& a, const auto& b) {
                                return a.first < b.first;
                              })->first;
  // Both ends are included: with first at 100 and last at 199, 100 bytes are read.
  drib::Expected<drib::Bytes> bytes = file.value().Read(first, last - first + 1);
  scannedFingerprint_ = file.value().fingerprint();
  file.value().Close();
  if (!bytes) {
    ShowFileError(this, bytes.error(), "The names cannot be read from");
    return;
  }
  // ByteWindow pairs the bytes with the file position of their first byte, which lets each name
  // carry its own position.
  names_ = exe::ScanNames(exe::ByteWindow{first, bytes.value()}, regions);
  scannedPath_ = path;
  for (const exe::LeagueName& name : names_)
    List1->addItem(FromCodePage(std::string(name.bytes.begin(), name.bytes.end())));
}

void frmNames::ShowName(int row) {
  if (row < 0 || static_cast<std::size_t>(row) >= names_.size()) return;
  Text1->setText(List1->item(row)->text());
  Text2->setText(QString::number(names_[static_cast<std::size_t>(row)].position));
}

void frmNames::WriteName() {
  const int row = List1->currentRow();
  if (row < 0 || static_cast<std::size_t>(row) >= names_.size()) {
    ShowInformation(this, "Please open the executable and choose the name to be changed!");
    return;
  }
  const exe::LeagueName& name = names_[static_cast<std::size_t>(row)];
  const std::string text = ToCodePage(Text1->text());
  // An empty optional means the typed text does not fit the name's original length; otherwise the
  // returned bytes are what gets written.
  const std::optional<drib::Bytes> bytes =
      exe::ReplacementName(drib::Bytes(text.begin(), text.end()), name.bytes.size());
  if (!bytes) {
    ShowError(this, "TOO BIG NAME !!!");
    return;
  }
  if (bytes->empty()) return;  // an empty entry has no room to write into
  drib::Expected<exe::ExecutableFile> file =
      exe::ExecutableFile::Open(ToPath(scannedPath_), exe::ExecutableFile::Access::ReadWrite,
                                name.position + static_cast<exe::Position>(bytes->size()) - 1);
  std::optional<drib::IoError> error;
  if (!file)
    error = file.error();
  else if (!(error = file.value().CheckSameAs(scannedFingerprint_)))
    error = file.value().Write(name.position, *bytes);
  if (error) ShowFileError(this, *error, "The name could not be written to");
}
