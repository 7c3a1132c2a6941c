// Checks the core's file reading and writing of the system it runs on with
// names beyond ASCII, as a user's folders have them (C:\Users\José\...), and
// its telling of a file replaced between two openings. Built for each system
// the core is built for; run with a scratch folder, it says each failure and
// fails on any.
#include <filesystem>
#include <iostream>
#include <string>

#include "core/common/FileIO.h"
#include "core/common/Utf8Path.h"
#include "core/exeedit/ExecutableFile.h"

namespace {

namespace fs = std::filesystem;
using drib::Bytes;
using drib::exe::ExecutableFile;

int failures = 0;

void Check(bool good, const std::string& what) {
  if (good) return;
  std::cerr << "unicode_path_check: " << what << "\n";
  ++failures;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "Usage: unicode_path_check SCRATCH_FOLDER\n";
    return 2;
  }
  const fs::path folder = fs::path(argv[1]) / fs::path(u8"Équipe Жёлтый");
  std::error_code ec;
  fs::remove_all(folder, ec);
  fs::create_directories(folder, ec);
  Check(!ec, "the folder cannot be made: " + ec.message());
  const fs::path file = folder / fs::path(u8"TÉAM.008");

  // Names given in UTF-8 (the command line's, after its conversion) reach the
  // same files, and paths name themselves in UTF-8 in messages.
  const std::string utf8Name = "Ji\xC5\x99\xC3\xAD \xD0\x96";  // Jiří Ж
  Check(drib::PathFromUtf8(utf8Name) == fs::path(u8"Jiří Ж"), "a UTF-8 name becomes another path");
  Check(drib::Utf8OfPath(fs::path(u8"Jiří Ж")) == utf8Name, "a path names itself in other bytes than UTF-8");
  Check(fs::path(u8"Jiří Ж").string() == utf8Name, "a path's string is not its name in UTF-8");

  const Bytes first{1, 2, 3, 4};
  const std::optional<drib::IoError> written = drib::WriteFileAtomically(file, first);
  Check(!written, "writing failed: " + (written ? written->reason : std::string()));
  const drib::Expected<Bytes> read = drib::ReadWholeFile(file);
  Check(read.ok() && read.value() == first, "the file read back differs");

  auto opened = ExecutableFile::Open(file, ExecutableFile::Access::ReadWrite, 4);
  Check(opened.ok(), "the file cannot be opened for writing at positions");
  if (!opened.ok()) return 1;
  const ExecutableFile::Fingerprint earlier = opened.value().fingerprint();
  Check(!opened.value().WriteByte(2, 9), "writing a byte at a position failed");
  opened.value().Close();
  auto again = ExecutableFile::Open(file, ExecutableFile::Access::ReadWrite, 4);
  Check(again.ok() && !again.value().CheckSameAs(earlier), "the same file is taken for another");
  if (again.ok()) again.value().Close();

  // Another file of the same length put in its place.
  Check(!drib::WriteFileAtomically(file, Bytes{5, 6, 7, 8}), "replacing the file failed");
  auto replaced = ExecutableFile::Open(file, ExecutableFile::Access::ReadWrite, 4);
  Check(replaced.ok() && replaced.value().CheckSameAs(earlier), "a replaced file is taken for the same one");
  if (replaced.ok()) replaced.value().Close();

  fs::remove_all(folder, ec);
  if (failures == 0) std::cout << "Names beyond ASCII read and written; a replaced file told apart\n";
  return failures == 0 ? 0 : 1;
}
