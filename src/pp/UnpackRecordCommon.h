#pragma once

#include <random>
#include <string>

// What the record of unpacked files does alike on every system.
namespace drib::pp::record_common {

// A new name for the temporary file of a write of the entry `name`, in the
// form IsTemporaryFileName knows.
inline std::string TemporaryName(const std::string& name) {
  std::random_device seed;
  std::string digits = std::to_string(std::uniform_int_distribution<int>(0, 999999)(seed));
  digits.insert(0, 6 - digits.size(), '0');
  return name + ".dribtmp-" + digits;
}

// What it says, the system's own reason following where a text ends in ": ".

inline constexpr const char* kFolderNotOpened = "The folder cannot be opened: ";
inline constexpr const char* kFolderNotLocked = "The folder cannot be locked: ";
inline constexpr const char* kAnotherRun = "Another pp is working in this folder; its files are left alone.";
inline constexpr const char* kFilesLeftAlone = " The files of its folder are left alone.";
inline constexpr const char* kRecordIsLink =
    "It is a symbolic link. pp keeps its record of unpacked files only in a real folder inside the folder of the "
    "files, and never follows a link there.";
inline constexpr const char* kRecordIsNoFolder = "It is not a folder, so it cannot be pp's record of unpacked files.";
inline constexpr const char* kRecordNotMade = "The record of unpacked files cannot be made: ";
inline constexpr const char* kRecordNotOpened = "The record of unpacked files cannot be opened: ";
inline constexpr const char* kUnusableOriginal = "It is not a packed original pp can use.";
inline constexpr const char* kEntryNotRemoved = "It cannot be removed from the record of unpacked files: ";

}  // namespace drib::pp::record_common
