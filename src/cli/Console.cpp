/*
 * Routes a command's output. The constructor swaps the standard output buffer for outputBuffer_
 * and keeps the old one, and the destructor flushes and puts it back. OutputWritten asks that
 * buffer for a recorded errno. Error and Usage clear any progress line before writing to standard
 * error, so a message never lands mid-line.
 */
#include "cli/Console.h"

#include <cerrno>
#include <cstring>
#include <utility>

#ifdef _WIN32
#include <io.h>
#define isatty _isatty
#define STDERR_FILENO 2
#else
#include <unistd.h>
#endif

namespace drib::cli {

Console::Console()
    : terminal_(isatty(STDERR_FILENO) != 0), previousOutput_(std::cout.rdbuf(&outputBuffer_)) {}

Console::~Console() {
  std::cout.flush();
  std::cout.rdbuf(previousOutput_);
}

bool Console::OutputWritten() {
  std::cout.flush();
  const int error = outputBuffer_.error();
  if (error == 0) return true;
  // EPIPE is never reported; any other error is reported only by the first call that sees it.
  if (error != EPIPE && !std::exchange(outputFailureReported_, true)) Error("standard output", std::strerror(error));
  return false;
}

void Console::Error(const std::string& path, const std::string& reason) {
  EndProgress();
  std::cerr << "dribble: " << path << ": " << reason << "\n";
}

void Console::Usage(const std::string& message) {
  EndProgress();
  std::cerr << "dribble: " << message << "\n";
}

void Console::Progress(const std::string& action, std::size_t index, std::size_t total,
                       const std::string& fileName) {
  if (!terminal_) return;
  std::cerr << progress_.Show(ProgressText(action, fileName, index, total)) << std::flush;
}

void Console::EndProgress() {
  if (const std::string clear = progress_.Clear(); !clear.empty()) std::cerr << clear << std::flush;
}

}  // namespace drib::cli
