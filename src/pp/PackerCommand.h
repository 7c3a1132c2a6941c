#pragma once

#include <ostream>
#include <string>
#include <vector>

namespace drib::pp {

// Exit statuses of the tool.
inline constexpr int kExitDone = 0;
inline constexpr int kExitSomeFilesFailed = 1;
inline constexpr int kExitUsage = 2;

// Runs the tool on its arguments (without the program name):
//   u PATTERN|FILE...  unpacks the RNC-packed files among those named;
//   p PATTERN|FILE...  packs the others in RNC method 1.
// Writes a line for each file changed and a summary to `out`, and each file
// that cannot be handled, with the reason, to `err`; the rest are still
// handled. A file is only ever replaced by output that has been checked.
int RunPacker(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

}  // namespace drib::pp
