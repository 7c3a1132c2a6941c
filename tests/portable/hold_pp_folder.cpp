// Holds a folder as a run of pp does, in a process of its own, until told to
// let go: the checks of the Windows build (scripts/windows-cli-checks.sh)
// try pp.exe on a folder that another process works in, as another user's
// pp would.
//   hold_pp_folder FOLDER
// prints "held" once the folder is held and lets go of it when a line comes
// on standard input.
#include <filesystem>
#include <iostream>
#include <string>

#include "pp/UnpackRecord.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "Usage: hold_pp_folder FOLDER\n";
    return 2;
  }
  auto record = drib::pp::UnpackRecord::Open(std::filesystem::path(argv[1]));
  if (!record) {
    std::cerr << "hold_pp_folder: " << record.error().path << ": " << record.error().reason << "\n";
    return 1;
  }
  std::cout << "held" << std::endl;
  std::string line;
  std::getline(std::cin, line);
  return 0;
}
