#pragma once

#include <filesystem>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

namespace drib::pp {

// Exit statuses of the tool.
inline constexpr int kExitDone = 0;
inline constexpr int kExitSomeFilesFailed = 1;
inline constexpr int kExitUsage = 2;

// Runs the tool on its arguments (without the program name):
//   u PATTERN|FILE...  unpacks the RNC-packed files among those named and
//                      keeps their packed originals in the folder's record;
//   p PATTERN|FILE...  packs the others in RNC method 1; a pattern picks
//                      only the files the folder's record holds (none in a
//                      folder without one), a file named is packed whatever
//                      the record holds, and a file unchanged since it was
//                      unpacked gets its packed original back.
// Each folder is locked for the run: a folder another run holds, or whose
// record is not a real folder, is reported and its files left alone.
// Writes a line for each file changed and a summary to `out`, and each file
// that cannot be handled, with the reason, to `err`; the rest are still
// handled. A file is only ever replaced by output that has been checked, and
// only while it is still the file that was read (the same file, size and
// time of its last write, checked just before it is replaced): a file that
// another program changed meanwhile is left as that program wrote it, stays
// in the record when it was there, and counts as failed.
// `ownExecutable`, the running program, is never packed; temporary files
// left by interrupted writes in the folders named are removed first.
int RunPacker(const std::vector<std::string>& args, std::ostream& out, std::ostream& err,
              const std::filesystem::path& ownExecutable = {});

// Called with each file's path once pp has read the file and made its new
// contents, just before it checks the file and replaces it: lets a test
// change the file at that very moment.
using BeforeReplacing = std::function<void(const std::filesystem::path&)>;
int RunPacker(const std::vector<std::string>& args, std::ostream& out, std::ostream& err,
              const std::filesystem::path& ownExecutable, const BeforeReplacing& beforeReplacing);

}  // namespace drib::pp
