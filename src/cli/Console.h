#pragma once

#include <cstddef>
#include <iostream>
#include <string>

#include "cli/StandardOutput.h"
#include "core/common/Expected.h"
#include "core/common/Progress.h"

namespace drib::cli {

// Exit codes: success, findings or failure, wrong usage.
inline constexpr int kExitOk = 0;
inline constexpr int kExitFindings = 1;
inline constexpr int kExitUsage = 2;

// Where a command writes: results on standard output, errors on standard
// error, and progress only when standard error is a terminal.
class Console {
 public:
  Console();
  ~Console();
  Console(const Console&) = delete;
  Console& operator=(const Console&) = delete;

  // Standard output, also for what the command-line parser prints there.
  std::ostream& out() { return std::cout; }
  // Flushes standard output; false when anything written to it was lost,
  // which is reported once as "dribble: standard output: " and the reason.
  // A pipe closed by its reader (as by head) is no error to report: the
  // reader wanted no more.
  bool OutputWritten();
  void Error(const std::string& path, const std::string& reason);
  void Error(const IoError& error) { Error(error.path, error.reason); }
  // Wrong usage: "dribble: " and the message.
  void Usage(const std::string& message);

  // "Exporting TEAM.008 (3 of 65)" while the file at `index` is worked on,
  // on one line rewritten in place; EndProgress clears it.
  void Progress(const std::string& action, std::size_t index, std::size_t total, const std::string& fileName);
  void EndProgress();

 private:
  bool terminal_;
  ProgressLine progress_;
  StandardOutputBuffer outputBuffer_;
  std::streambuf* previousOutput_;
  bool outputFailureReported_ = false;
};

}  // namespace drib::cli
