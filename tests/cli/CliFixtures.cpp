/*
 * Shared helpers for the command-line tests. They start the built dribble program, or a shell that
 * can call it and the packer, in a given folder and return its status and captured output. They
 * also build team-file images to feed it. PlainTeamFile and OddBytesFile give clean and messy
 * inputs, ImageOf encodes a TeamFile into the bytes a test writes to disk, and Lines splits
 * captured output for comparison.
 */
#include "CliFixtures.h"

#include <random>
#include <sstream>

#include "demo/DemoData.h"

namespace drib::testing {

ProgramRun RunDribble(const std::filesystem::path& workingFolder, const std::vector<std::string>& args) {
  return RunProgram(DRIB_CLI_EXECUTABLE, workingFolder, args);
}

ProgramRun RunDribbleWithTerminalErrors(const std::filesystem::path& workingFolder,
                                        const std::vector<std::string>& args) {
  return RunProgramWithTerminalErrors(DRIB_CLI_EXECUTABLE, workingFolder, args);
}

ProgramRun RunShell(const std::filesystem::path& workingFolder, const std::string& commandLine) {
  // The shell gets the two program paths as positional arguments $1 and $2 ("sh" fills $0), and
  // the script copies them into D and P before the test's own command line runs, so no command
  // line needs the paths spliced into its text.
  return RunProgram("/bin/sh", workingFolder,
                    {"-c", "D=\"$1\"; P=\"$2\"; " + commandLine, "sh", DRIB_CLI_EXECUTABLE, DRIB_PP_EXECUTABLE});
}

std::string DribbleProgram() { return DRIB_CLI_EXECUTABLE; }

TeamFile PlainTeamFile(int countryNumber, int teamCount) {
  // The country number doubles as the random seed, so the same arguments always give the same
  // file.
  TeamFile file = demo::MakeTeamFile(countryNumber, teamCount, static_cast<std::uint32_t>(countryNumber));
  for (std::size_t t = 0; t < file.teams.size(); ++t)
    for (std::size_t row = 0; row < TeamRecord::kPlayerCount; ++row)
      file.teams[t].players[row].setPlayerName("P" + std::to_string(t) + "-" + std::to_string(row));
  return file;
}

Bytes ImageOf(const TeamFile& file) {
  Bytes image;
  EncodeTeamFile(file, image);
  return image;
}

Bytes OddBytesFile(int teamCount, std::uint32_t seed) {
  std::mt19937 random(seed);
  // The 37 bytes past the last record's offset give every such file bytes after its last team.
  Bytes image(TeamFile::RecordOffset(static_cast<std::size_t>(teamCount)) + 37);
  for (std::uint8_t& byte : image) byte = static_cast<std::uint8_t>(random());
  image[0] = 0xA5;
  // Byte 0 and the count byte are set after the random fill, so the file still claims exactly
  // teamCount teams whatever the seed produced.
  image[TeamFile::kCountOffset] = static_cast<std::uint8_t>(teamCount);
  // Make sure of the cases that random bytes may miss in the first team name:
  // an undefined code-page byte, a control byte, a zero and a byte after it.
  const std::size_t name = TeamFile::RecordOffset(0) + TeamRecord::Offset::teamName;
  image[name] = 0x81;
  image[name + 1] = 0x07;
  image[name + 2] = 0x00;
  image[name + 3] = 'Z';
  return image;
}

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  // getline drops each line's '\n' and still keeps a last line that has none; empty text gives no
  // lines at all.
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

}  // namespace drib::testing
