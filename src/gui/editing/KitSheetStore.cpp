/*
 * Keeps a single kit sheet, read from the program folder, in a function-local static. Load reads
 * the file, keeps the sheet when the read succeeds and returns the failure reason as text when it
 * does not. Sheet calls Load on every call while no sheet is kept, and returns null until a read
 * succeeds.
 */
#include "gui/editing/KitSheetStore.h"

#include <QDir>

#include "core/editing/KitSheet.h"
#include "gui/common/AppInfo.h"
#include "gui/common/TextConvert.h"

namespace KitSheetStore {
namespace {
std::optional<drib::RgbImage>& Kept() {
  static std::optional<drib::RgbImage> sheet;
  return sheet;
}
}  // namespace

std::optional<QString> Load() {
  const drib::Expected<drib::RgbImage> sheet = drib::ReadKitSheet(ToPath(QDir(AppInfo::ProgramFolder()).filePath(kFileName)));
  if (!sheet) return QString::fromStdString(sheet.error().reason);
  Kept() = sheet.value();
  return std::nullopt;
}

const drib::RgbImage* Sheet() {
  if (!Kept()) Load();
  return Kept() ? &*Kept() : nullptr;
}

}  // namespace KitSheetStore
