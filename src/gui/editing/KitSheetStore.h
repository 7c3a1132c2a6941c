#pragma once

#include <QString>
#include <optional>

#include "core/editing/RgbImage.h"

// The kit sheet "kitsO.bmp" of the program folder, read once per run and kept.
namespace KitSheetStore {

inline constexpr const char* kFileName = "kitsO.bmp";

// Reads the sheet from the program folder and keeps it for the rest of the
// run. Returns why it cannot be used when it cannot, keeping nothing.
std::optional<QString> Load();

// The kept sheet; reads it on first use when start-up has not. Null when the
// sheet cannot be used.
const drib::RgbImage* Sheet();

}  // namespace KitSheetStore
