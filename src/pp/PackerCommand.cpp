#include "pp/PackerCommand.h"

#include <cctype>
#include <filesystem>
#include <map>
#include <memory>
#include <new>
#include <optional>
#include <set>
#include <stdexcept>
#include <system_error>

#include "core/common/FileIO.h"
#include "core/common/FileIdentity.h"
#include "core/rnc/RncFormat.h"
#include "core/rnc/RncPacker.h"
#include "core/rnc/RncUnpacker.h"
#include "pp/FilePattern.h"
#include "pp/UnpackRecord.h"

namespace drib::pp {
namespace fs = std::filesystem;

namespace {

// The largest packed file `pp u` reads: far above what a packed file of the
// largest size `pp p` packs can be.
constexpr std::size_t kMaxPackedFileSize = 2 * kRncMaxUnpackedSize;

enum class Mode { kUnpack, kPack };

struct Tally {
  int changed = 0;
  int leftAsTheyWere = 0;
  int failed = 0;
};

struct Target {
  fs::path path;
  bool byPattern = false;
  UnpackRecord* record = nullptr;  // of the file's folder
};

// What became of one file: new contents, nothing to do, or a reason it failed.
struct FileResult {
  std::optional<Bytes> replacement;
  std::string problem;
};

FileResult Fail(std::string problem) { return {std::nullopt, std::move(problem)}; }

constexpr const char* kChangedMeanwhile =
    "It was changed by another program while pp worked on it, so it is left as that program wrote it.";
constexpr const char* kStaysRecorded = " It stays unpacked and in the record of unpacked files.";

std::string Name(const fs::path& path) { return path.filename().string(); }

// The first bytes say whether the file is packed; nothing more is read of a
// file that is not.
Expected<Bytes> ReadStart(const fs::path& path) { return ReadFileStart(path, 4); }

bool StartsWithRnc(const Bytes& start) {
  return start.size() >= 3 && start[0] == 'R' && start[1] == 'N' && start[2] == 'C';
}

// Packs anew, or gives back the packed original `pp u` kept when the file is
// still exactly what it unpacked to. Either way the result unpacks to the file.
FileResult PackedForm(const Bytes& bytes, const std::optional<Bytes>& original) {
  std::string unpackProblem;
  if (original) {
    const std::optional<Bytes> unpacked = UnpackRnc(*original, unpackProblem);
    if (unpacked && *unpacked == bytes) return {*original, ""};
  }
  Bytes packed;
  try {
    packed = PackRncMethod1(bytes);
  } catch (const RncPackRefused& refused) {
    return Fail(refused.what());
  }
  const std::optional<Bytes> check = UnpackRnc(packed, unpackProblem);
  if (!check || *check != bytes)
    return Fail("Packing went wrong: the packed bytes do not unpack to the original. The file is unchanged.");
  return {std::move(packed), ""};
}

class Command {
 public:
  Command(Mode mode, std::optional<FileIdentity> ownIdentity, std::ostream& out, std::ostream& err,
          BeforeReplacing beforeReplacing)
      : mode_(mode),
        ownIdentity_(std::move(ownIdentity)),
        out_(out),
        err_(err),
        beforeReplacing_(std::move(beforeReplacing)) {}

  // Every file is listed before any is touched, and named once however many
  // operands match it.
  void Select(const std::string& operand) {
    const FileSelection selection = SelectFiles(operand);
    if (!selection.error.empty()) Report(operand, selection.error);
    for (const fs::path& file : selection.files) {
      std::error_code ec;
      const std::optional<FileIdentity> identity = IdentityOfPath(file, ec);
      if (!identity) {
        Report(file.string(), "It cannot be reached: " + ec.message());
        continue;
      }
      if (!seen_.insert(*identity).second) continue;
      if (identity == ownIdentity_) {
        // Never pack the running program: it would no longer start.
        if (!selection.byPattern && mode_ == Mode::kPack)
          Report(file.string(), "It is pp itself, which pp never packs.");
        continue;
      }
      if (IsTemporaryFileName(Name(file))) {
        Report(file.string(), "It is the temporary file of an unfinished write, which pp leaves alone.");
        continue;
      }
      if (IsFolderLockFileName(Name(file))) {
        Report(file.string(), "It is the lock a run of pp holds on its folder, which pp leaves alone.");
        continue;
      }
      if (UnpackRecord* record = RecordOf(file.parent_path())) targets_.push_back({file, selection.byPattern, record});
    }
  }

  // Only in the folders this run holds: another run may be writing elsewhere.
  void CleanUpFolders() {
    for (const auto& [folder, record] : records_) {
      if (!record) continue;
      for (const fs::path& name : RemoveAbandonedTemporaryFiles(folder.empty() ? fs::path(".") : folder))
        out_ << "Removed " << (folder / name).string() << ", left behind by an interrupted write\n";
      for (const std::string& name : record->RemoveAbandonedTemporaryFiles())
        out_ << "Removed " << (folder / kUnpackRecordFolder / name).string()
             << ", left behind by an interrupted write\n";
    }
  }

  int Run() {
    for (const Target& target : targets_) {
      try {
        Handle(target);
      } catch (const std::bad_alloc&) {
        Report(target.path.string(), "There is not enough memory to handle it. The file is unchanged.");
      }
    }
    for (const auto& [folder, record] : records_)
      if (record) record->RemoveIfEmpty();
    out_ << tally_.changed << (mode_ == Mode::kUnpack ? " unpacked, " : " packed, ") << tally_.leftAsTheyWere
         << " left as they were, " << tally_.failed << " failed\n";
    return tally_.failed == 0 ? kExitDone : kExitSomeFilesFailed;
  }

 private:
  void Report(const std::string& what, const std::string& reason) {
    err_ << "pp: " << what << ": " << reason << '\n';
    ++tally_.failed;
  }

  void Handle(const Target& target) {
    const fs::path& path = target.path;
    UnpackRecord& record = *target.record;
    // Taken before the file is read: a change while it is read shows too.
    std::error_code ec;
    const std::optional<FileStamp> asRead = StampOfFile(path, ec);
    const Expected<Bytes> start = ReadStart(path);
    if (!start) return Report(path.string(), start.error().reason);
    if (!asRead) return Report(path.string(), "It cannot be reached: " + ec.message());
    const std::optional<FileResult> result =
        mode_ == Mode::kUnpack ? Unpack(path, start.value(), record) : Pack(target, start.value(), record);
    if (!result) {
      ++tally_.leftAsTheyWere;
      return;
    }
    if (!result->problem.empty()) return Report(path.string(), result->problem);
    const auto stillAsRead = [&]() -> std::optional<IoError> {
      if (beforeReplacing_) beforeReplacing_(path);
      std::error_code notReached;
      const std::optional<FileStamp> now = StampOfFile(path, notReached);
      if (now && *now == *asRead) return std::nullopt;
      return IoError{path.string(), mode_ == Mode::kUnpack ? kChangedMeanwhile
                                                           : std::string(kChangedMeanwhile) + kStaysRecorded};
    };
    if (const std::optional<IoError> error = WriteFileAtomically(path, *result->replacement, stillAsRead)) {
      if (mode_ == Mode::kUnpack) record.Forget(Name(path));
      return Report(path.string(), error->reason);
    }
    out_ << (mode_ == Mode::kUnpack ? "Unpacked " : "Packed ") << path.string() << ": " << size_ << " -> "
         << result->replacement->size() << " bytes\n";
    ++tally_.changed;
    if (mode_ == Mode::kPack && record.Holds(Name(path))) {
      if (const std::optional<IoError> error = record.Forget(Name(path))) Report(error->path, error->reason);
    }
  }

  // Nothing when the file is not packed. The packed original is kept in the
  // folder's record before the file is replaced.
  std::optional<FileResult> Unpack(const fs::path& path, const Bytes& start, UnpackRecord& record) {
    if (!StartsWithRnc(start)) return std::nullopt;
    if (start.size() < 4) return Fail("It starts with \"RNC\" but is too short to be a packed file.");
    if (!IsRncPacked(start))
      return Fail("It is packed with RNC method " + std::to_string(start[3]) + ", which pp cannot unpack.");
    const Expected<Bytes> packed = ReadWholeFile(path, kMaxPackedFileSize);
    if (!packed) return Fail(packed.error().reason);
    size_ = packed.value().size();
    FileResult result;
    result.replacement = UnpackRnc(packed.value(), result.problem);
    if (!result.replacement) return result;
    if (const std::optional<IoError> error = record.Keep(Name(path), packed.value()))
      return Fail("The packed original cannot be kept in the record of unpacked files (" + error->reason +
                  "). The file is unchanged.");
    return result;
  }

  // Nothing when the file is packed already, empty (RNC unpackers refuse a
  // packed size of zero), or picked by a pattern while the record does not
  // hold it: a pattern packs only what pp unpacked, so files that were never
  // packed stay as they are. A recorded file found packed again (a run
  // stopped between keeping its original and unpacking it) leaves the record.
  std::optional<FileResult> Pack(const Target& target, const Bytes& start, UnpackRecord& record) {
    const fs::path& path = target.path;
    const bool recorded = record.Holds(Name(path));
    if (IsRncPacked(start) || start.empty()) {
      if (recorded && IsRncPacked(start)) record.Forget(Name(path));
      return std::nullopt;
    }
    if (target.byPattern && !recorded) return std::nullopt;
    const Expected<Bytes> read = ReadWholeFile(path, kRncMaxUnpackedSize);
    if (!read) return Fail(read.error().reason);
    size_ = read.value().size();
    std::optional<Bytes> original;
    if (recorded) {
      Expected<Bytes> kept = record.Original(Name(path), kMaxPackedFileSize);
      if (kept) original = std::move(kept).value();
    }
    return PackedForm(read.value(), original);
  }

  // The open record of a folder, opened and locked on first use; nothing,
  // with the reason reported once, when the folder cannot be worked in.
  UnpackRecord* RecordOf(const fs::path& folder) {
    const auto known = records_.find(folder);
    if (known != records_.end()) return known->second.get();
    Expected<std::unique_ptr<UnpackRecord>> opened = UnpackRecord::Open(folder);
    if (!opened) {
      Report(opened.error().path, opened.error().reason);
      records_.emplace(folder, nullptr);
      return nullptr;
    }
    return records_.emplace(folder, std::move(opened).value()).first->second.get();
  }

  Mode mode_;
  std::optional<FileIdentity> ownIdentity_;
  std::ostream& out_;
  std::ostream& err_;
  BeforeReplacing beforeReplacing_;
  Tally tally_;
  std::set<FileIdentity> seen_;
  std::map<fs::path, std::unique_ptr<UnpackRecord>> records_;  // null for a folder that cannot be worked in
  std::vector<Target> targets_;
  std::size_t size_ = 0;  // of the file being handled, as read
};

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

int RunPacker(const std::vector<std::string>& args, std::ostream& out, std::ostream& err,
              const std::filesystem::path& ownExecutable) {
  return RunPacker(args, out, err, ownExecutable, {});
}

int RunPacker(const std::vector<std::string>& args, std::ostream& out, std::ostream& err,
              const std::filesystem::path& ownExecutable, const BeforeReplacing& beforeReplacing) {
  const std::optional<Mode> mode = args.empty() ? std::nullopt : ModeOf(args[0]);
  if (!mode || args.size() < 2) {
    const bool option = !args.empty() && args[0].size() > 1 && args[0][0] == '-';
    err << "pp: "
        << (option ? "unknown option " + args[0]
            : mode ? "name the files to " + std::string(*mode == Mode::kUnpack ? "unpack" : "pack")
                   : "give a command, u (unpack) or p (pack), and the files")
        << "; see pp --help\n";
    return kExitUsage;
  }
  Command command(*mode, ownExecutable.empty() ? std::nullopt : IdentityOfPath(ownExecutable), out, err,
                  beforeReplacing);
  for (std::size_t i = 1; i < args.size(); ++i) command.Select(args[i]);
  command.CleanUpFolders();
  return command.Run();
}

}  // namespace drib::pp
