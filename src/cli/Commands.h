#pragma once

#include <optional>
#include <string>
#include <vector>

#include "cli/Console.h"
#include "core/text/CodePage.h"

namespace drib::cli {

// Each command returns its exit code. Paths are team files, data folders or
// "-" for standard input; an output of "-" is standard output.
struct ListOptions {
  std::vector<std::string> paths;
  bool json = false;
  bool anyName = false;  // read files named on the command line whatever their name
  int codePage = kDefaultCodePageNumber;
};
int RunList(const ListOptions& options, Console& console);

struct ExportOptions {
  std::vector<std::string> paths;
  std::string format = "json";  // or "csv"
  std::string table = "players";  // of csv: a row per player, or "teams"
  std::string output;           // empty: standard output
  bool force = false;           // replace a file of another kind
  bool anyName = false;  // read files named on the command line whatever their name
  int codePage = kDefaultCodePageNumber;
};
int RunExport(const ExportOptions& options, Console& console);

struct ImportOptions {
  std::vector<std::string> inputs;  // one JSON document, or CSV tables
  std::string format = "json";      // or "csv"
  std::string output;               // of a JSON document: the team file
  std::string into;                 // of CSV tables: the data folder they change
  bool dryRun = false;              // of CSV tables: print the changes, write nothing
  bool force = false;
  int codePage = kDefaultCodePageNumber;
};
int RunImport(const ImportOptions& options, Console& console);

struct FindOptions {
  std::vector<std::string> paths;
  std::string text;
  std::string nationality;  // a code, empty for any
  std::string position;     // a label, empty for any
  bool json = false;
  bool anyName = false;  // read files named on the command line whatever their name
  int codePage = kDefaultCodePageNumber;
};
int RunFind(const FindOptions& options, Console& console);

struct CheckOptions {
  std::vector<std::string> paths;
  bool json = false;
  bool anyName = false;  // read files named on the command line whatever their name
  int codePage = kDefaultCodePageNumber;
};
int RunCheck(const CheckOptions& options, Console& console);

struct DiffOptions {
  std::string before;
  std::string after;
  bool json = false;
  int codePage = kDefaultCodePageNumber;
};
int RunDiff(const DiffOptions& options, Console& console);

}  // namespace drib::cli
