#pragma once

#include <optional>
#include <string>

#include "Console.h"

namespace drib::cli {

// Each command returns its exit code.
struct ListOptions {
  std::string path;
  std::string codePage;
};
int RunList(const ListOptions& options, Console& console);

struct ExportOptions {
  std::string path;
  std::string format = "json";  // or "csv"
  std::string output;           // empty: standard output
  std::string codePage;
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
  std::string codePage;
};
int RunFind(const FindOptions& options, Console& console);

struct CheckOptions {
  std::string path;
  std::string codePage;
};
int RunCheck(const CheckOptions& options, Console& console);

struct DiffOptions {
  std::string before;
  std::string after;
  std::string codePage;
};
int RunDiff(const DiffOptions& options, Console& console);

}  // namespace drib::cli
