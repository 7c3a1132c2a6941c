#pragma once

#include <string>
#include <vector>

#include "cli/Console.h"
#include "core/common/Bytes.h"
#include "core/common/Expected.h"
#include "core/folder/TeamFolder.h"

namespace drib::cli {

// "-" stands for standard input where a file is read and for standard output
// where one is written.
bool IsStandardStream(const std::string& path);

// Whether "-" is named more than once: standard input can be read only once.
bool NamesStandardInputTwice(const std::vector<std::string>& paths);

// The bytes of an input: standard input for "-", a regular file, or a named
// pipe read as a stream, within the same size limit as files.
Expected<Bytes> ReadInput(const std::string& path);

// The team files a command works on: each team file a path names (also "-"
// or a pipe), and every team file of each folder a path names, in the order
// of the paths. Files that cannot be read are reported on the console and
// left out.
struct TeamFiles {
  bool complete = true;    // false when something could not be read
  bool anyFolder = false;  // a path named a folder
  bool nothing = false;    // a path named nothing, or a folder without team files: wrong usage
  bool skipped = false;    // a file named was no team file by its name: a failure, but no bar to the rest
  std::vector<folder::FolderFile> files;
  std::vector<std::string> paths;  // of each file, as named or as found in its folder
};
//
// A file named on the command line must be a team file by its name
// (TEAM.nnn, or a link to one), so that a shell glob such as * takes in no
// README: any other is reported ("not a team file; skipped") and counts as
// a failure, unless `anyName` says to read it anyway. Standard input and
// pipes have no name to go by and are always read.
TeamFiles LoadTeamFiles(const std::vector<std::string>& paths, Console& console, const std::string& action,
                        bool anyName);

// The exit code for work on loaded files: wrong usage when a path held no
// team file, else a failure when `clean` is false (findings, differences)
// or a file could not be read or was skipped.
int ExitCodeOf(const TeamFiles& loaded, bool clean);

// Reports a packed file that a command cannot read.
void ReportPacked(const folder::FolderFile& file, Console& console, const std::string& path);

}  // namespace drib::cli
