#pragma once

#include <optional>
#include <string>

#include "Console.h"
#include "text/CodePage.h"

namespace drib::cli {

// Each command returns its exit code.
struct ListOptions {
  std::string path;
  int codePage = kDefaultCodePageNumber;
};
int RunList(const ListOptions& options, Console& console);

struct ExportOptions {
  std::string path;
  std::string format = "json";  // or "csv"
  std::string output;           // empty: standard output
  int codePage = kDefaultCodePageNumber;
};
int RunExport(const ExportOptions& options, Console& console);

struct ImportOptions {
  std::string input;
  std::string output;
};
int RunImport(const ImportOptions& options, Console& console);

struct FindOptions {
  std::string folder;
  std::string text;
  std::string nationality;  // a code, empty for any
  std::string position;     // a label, empty for any
  int codePage = kDefaultCodePageNumber;
};
int RunFind(const FindOptions& options, Console& console);

struct CheckOptions {
  std::string path;
  int codePage = kDefaultCodePageNumber;
};
int RunCheck(const CheckOptions& options, Console& console);

struct DiffOptions {
  std::string before;
  std::string after;
  int codePage = kDefaultCodePageNumber;
};
int RunDiff(const DiffOptions& options, Console& console);

}  // namespace drib::cli
