#pragma once

#include <string>
#include <vector>

namespace drib {

// The program's arguments in UTF-8, as its option parser and PathFromUtf8
// take them. On Windows they are read again from the wide command line: the
// narrow argv holds only what the ANSI code page can, and any other
// character arrives as '?', so that a folder named "Ж" could not be named at
// all. Elsewhere they are argv as given.
class ProgramArguments {
 public:
  ProgramArguments(int argc, char** argv);
  ProgramArguments(const ProgramArguments&) = delete;
  ProgramArguments& operator=(const ProgramArguments&) = delete;

  int argc() const { return static_cast<int>(words_.size()); }
  // Into the words, ended by a null pointer as main's argv is.
  char** argv() { return pointers_.data(); }

 private:
  std::vector<std::string> words_;
  std::vector<char*> pointers_;
};

}  // namespace drib
