// A packer for the window tests: writes its working folder and each argument,
// one per line, then "--", to pp.log beside itself, and ends with 0. Built
// for each platform the tests run on, so that the editor starts it as it
// starts pp.
#include <filesystem>
#include <fstream>
#include <string>

#ifdef _WIN32
#include <windows.h>
#endif

#include "core/common/ProgramArguments.h"
#include "core/common/Utf8Path.h"

namespace {

std::filesystem::path OwnFolder() {
#ifdef _WIN32
  std::wstring path(32768, L'\0');
  path.resize(GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size())));
  return std::filesystem::path(path).parent_path();
#else
  return std::filesystem::read_symlink("/proc/self/exe").parent_path();
#endif
}

}  // namespace

int main(int argc, char** argv) {
  std::ofstream log(OwnFolder() / "pp.log", std::ios::app | std::ios::binary);
  log << drib::Utf8OfPath(std::filesystem::current_path()) << '\n';
  drib::ProgramArguments arguments(argc, argv);
  for (int i = 1; i < arguments.argc(); ++i) log << arguments.argv()[i] << '\n';
  log << "--\n";
  return log ? 0 : 1;
}
