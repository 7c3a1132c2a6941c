#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "core/common/Bytes.h"
#include "core/teamdata/TeamFile.h"
#include "support/ProgramRun.h"

namespace drib::testing {

// Runs the built dribble program in `workingFolder`.
ProgramRun RunDribble(const std::filesystem::path& workingFolder, const std::vector<std::string>& args);
// The same, with standard error on a terminal.
ProgramRun RunDribbleWithTerminalErrors(const std::filesystem::path& workingFolder,
                                        const std::vector<std::string>& args);

// Runs a shell command line in `workingFolder` with the built dribble
// program as "$D" and the packer as "$P", so that programs meet through real pipes,
// FIFOs and globs as a shell makes them.
ProgramRun RunShell(const std::filesystem::path& workingFolder, const std::string& commandLine);
// The path of the built dribble program.
std::string DribbleProgram();

// A clean team file: demo teams whose general numbers are countryNumber x 100
// + index, whose players are named "P<team>-<row>" and whose every value is
// one the editor shows.
TeamFile PlainTeamFile(int countryNumber, int teamCount);
Bytes ImageOf(const TeamFile& file);

// A team file with odd bytes everywhere: every record byte random (texts with
// bytes after their zero, undefined and control bytes), a non-zero byte 0
// and bytes after the last record.
Bytes OddBytesFile(int teamCount, std::uint32_t seed);

// The lines of a program's output.
std::vector<std::string> Lines(const std::string& text);

}  // namespace drib::testing
