// Writes the demo data folder: a few team files of invented clubs.
#include <iostream>

#include "demo/DemoData.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: make_demo_data FOLDER\n";
    return 2;
  }
  if (auto error = drib::demo::WriteDemoFolder(argv[1])) {
    std::cerr << error->path << ": " << error->reason << "\n";
    return 1;
  }
  return 0;
}
