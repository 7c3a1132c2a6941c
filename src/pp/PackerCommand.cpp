#include "PackerCommand.h"

#include <cctype>
#include <filesystem>
#include <optional>
#include <set>
#include <system_error>

#include "FilePattern.h"
#include "RncUnpacker.h"
#include "common/FileIO.h"
#include "rnc/RncFormat.h"
#include "rnc/RncPacker.h"

namespace drib::pp {
namespace fs = std::filesystem;

namespace {

constexpr const char* kUsage =
    "Usage: pp u PATTERN|FILE...   unpack the RNC-packed files among them\n"
    "       pp p PATTERN|FILE...   pack the others in RNC method 1\n"
    "A PATTERN picks files of the working folder, or of the folder it starts with:\n"
    "* stands for any characters, ? for any one, and *.* takes every file.\n";

enum class Mode { kUnpack, kPack };

struct Tally {
  int changed = 0;
  int leftAsTheyWere = 0;
  int failed = 0;
};

// What became of one file: new contents, nothing to do, or a reason it failed.
struct FileResult {
  std::optional<Bytes> replacement;
  std::string problem;
};

FileResult Unpack(const Bytes& bytes) {
  FileResult result;
  if (!IsRncPacked(bytes)) return result;
  result.replacement = UnpackRnc(bytes, result.problem);
  return result;
}

FileResult Pack(const Bytes& bytes) {
  FileResult result;
  // An empty file stays as it is: RNC unpackers refuse a packed size of zero.
  if (IsRncPacked(bytes) || bytes.empty()) return result;
  if (bytes.size() > kRncMaxUnpackedSize) {
    result.problem = "It is too large to pack: the limit is " + std::to_string(kRncMaxUnpackedSize) + " bytes.";
    return result;
  }
  Bytes packed = PackRncMethod1(bytes);
  std::string unpackProblem;
  const std::optional<Bytes> check = UnpackRnc(packed, unpackProblem);
  if (!check || *check != bytes) {
    result.problem = "Packing went wrong: the packed bytes do not unpack to the original. The file is unchanged.";
    return result;
  }
  result.replacement = std::move(packed);
  return result;
}

void HandleFile(Mode mode, const fs::path& path, Tally& tally, std::ostream& out, std::ostream& err) {
  auto fail = [&](const std::string& reason) {
    err << "pp: " << path.string() << ": " << reason << '\n';
    ++tally.failed;
  };
  const Expected<Bytes> read = ReadWholeFile(path);
  if (!read) return fail(read.error().reason);
  const Bytes& bytes = read.value();
  const FileResult result = mode == Mode::kUnpack ? Unpack(bytes) : Pack(bytes);
  if (!result.problem.empty()) return fail(result.problem);
  if (!result.replacement) {
    ++tally.leftAsTheyWere;
    return;
  }
  if (const std::optional<IoError> error = WriteFileAtomically(path, *result.replacement))
    return fail(error->reason);
  out << (mode == Mode::kUnpack ? "Unpacked " : "Packed ") << path.string() << ": " << bytes.size() << " -> "
      << result.replacement->size() << " bytes\n";
  ++tally.changed;
}

std::optional<Mode> ModeOf(const std::string& command) {
  if (command.size() != 1) return std::nullopt;
  switch (std::tolower(static_cast<unsigned char>(command[0]))) {
    case 'u':
      return Mode::kUnpack;
    case 'p':
      return Mode::kPack;
    default:
      return std::nullopt;
  }
}

}  // namespace

int RunPacker(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  const std::optional<Mode> mode = args.empty() ? std::nullopt : ModeOf(args[0]);
  if (!mode || args.size() < 2) {
    err << kUsage;
    return kExitUsage;
  }

  // Every file is listed before any is touched, and named once however many
  // operands match it.
  Tally tally;
  std::vector<fs::path> files;
  std::set<fs::path> seen;
  for (std::size_t i = 1; i < args.size(); ++i) {
    const FileSelection selection = SelectFiles(args[i]);
    if (!selection.error.empty()) {
      err << "pp: " << args[i] << ": " << selection.error << '\n';
      ++tally.failed;
    }
    for (const fs::path& file : selection.files) {
      std::error_code ec;
      if (seen.insert(fs::weakly_canonical(file, ec)).second) files.push_back(file);
    }
  }
  for (const fs::path& file : files) HandleFile(*mode, file, tally, out, err);

  out << tally.changed << (*mode == Mode::kUnpack ? " unpacked, " : " packed, ") << tally.leftAsTheyWere
      << " left as they were, " << tally.failed << " failed\n";
  return tally.failed == 0 ? kExitDone : kExitSomeFilesFailed;
}

}  // namespace drib::pp
