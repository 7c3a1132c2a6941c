// pp: unpacks and packs the RNC-packed files of the Amiga edition's data folder.
#include <iostream>
#include <string>
#include <vector>

#include "PackerCommand.h"

int main(int argc, char** argv) {
  const std::vector<std::string> args(argv + 1, argv + argc);
  return drib::pp::RunPacker(args, std::cout, std::cerr);
}
