#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/common/Bytes.h"
#include "core/common/Expected.h"
#include "core/teamdata/UnpackRecordListing.h"

namespace drib::pp {

// The record of unpacked files (kUnpackRecordFolder) is what makes the
// round trip exact: a pattern given to `pp p` packs only the files the record
// holds, and a recorded file still as it was unpacked gets its original
// packed bytes back.

// The record of one folder of files, held open for one run of the tool. The
// folder is locked while it is open, so that two runs never work in the same
// folder at once. The record must be a real folder inside the folder of the
// files: it and the entries in it are never reached through a symbolic link.
// On POSIX systems they are reached relative to the open folder; on Windows,
// which has no such calls, by name, while both folders are held open so that
// neither can be renamed, removed or replaced by a link meanwhile.
//
// The folder is locked for every program that reaches it, whatever its user:
// on POSIX systems the folder itself is locked (flock), on Windows a hidden
// lock file in it, pp.lock, is held open shared with no one.
class UnpackRecord {
 public:
  // Opens the folder of the files and its record if there is one. Refused,
  // with the reason, when another run holds the folder or the record is a
  // symbolic link or anything but a folder.
  static Expected<std::unique_ptr<UnpackRecord>> Open(const std::filesystem::path& filesFolder);
  ~UnpackRecord();
  UnpackRecord(const UnpackRecord&) = delete;
  UnpackRecord& operator=(const UnpackRecord&) = delete;

  bool Holds(const std::string& name) const;

  // Keeps the packed original of the file `name`, replacing an older one.
  std::optional<IoError> Keep(const std::string& name, const Bytes& packed);
  // The packed original kept for the file.
  Expected<Bytes> Original(const std::string& name, std::size_t maxSize) const;
  // Forgets the file; the record goes when it holds no file any more.
  std::optional<IoError> Forget(const std::string& name);

  // Removes the record when it holds no file: made by hand, or left by a run
  // stopped between making it and keeping its first original.
  void RemoveIfEmpty();

  // Removes the temporary files of interrupted writes in the record that no
  // running program still writes; returns their names.
  std::vector<std::string> RemoveAbandonedTemporaryFiles() const;

 private:
#ifdef _WIN32
  using Handle = void*;  // a Win32 HANDLE

  UnpackRecord(std::filesystem::path recordPath, Handle folder, Handle record, Handle lock,
               std::filesystem::path lockPath)
      : recordPath_(std::move(recordPath)),
        folder_(folder),
        record_(record),
        lock_(lock),
        lockPath_(std::move(lockPath)) {}

  std::filesystem::path recordPath_;
  Handle folder_;
  Handle record_;  // INVALID_HANDLE_VALUE while the folder has no record
  Handle lock_;    // the folder's lock file, shared with no one
  std::filesystem::path lockPath_;
#else
  UnpackRecord(std::filesystem::path recordPath, int folderFd, int recordFd)
      : recordPath_(std::move(recordPath)), folderFd_(folderFd), recordFd_(recordFd) {}

  std::filesystem::path recordPath_;  // for messages
  int folderFd_ = -1;
  int recordFd_ = -1;  // -1 while the folder has no record
#endif
};

// Whether `name` is that of the lock file a run keeps in the folder while it
// works there (only on Windows), which pp never works on.
bool IsFolderLockFileName(const std::string& name);

}  // namespace drib::pp
