/*
 * Holds two descriptors: one for the folder of the files, flock-locked for the object's life, and
 * one for the record, opened without following links. Entries are reached only with *at calls
 * relative to the record descriptor. Keep makes the record when it is first needed, writes a
 * temporary file under its own flock and renames it over the entry. The cleanup removes only
 * temporaries whose flock it can take, so it leaves a write in progress alone.
 */
#include "pp/UnpackRecord.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "core/common/FileIO.h"
#include "pp/UnpackRecordCommon.h"

namespace drib::pp {
namespace fs = std::filesystem;
using namespace record_common;

namespace {

constexpr int kOpenFolder = O_RDONLY | O_DIRECTORY | O_CLOEXEC;
// O_NOFOLLOW makes openat fail on a symbolic link instead of opening what it names; the folder of
// the files itself may still be reached through a link.
constexpr int kOpenRecord = kOpenFolder | O_NOFOLLOW;

std::string Reason(int error) { return std::strerror(error); }

// Why `name` inside the folder cannot serve as the record, or nothing when
// it is a real folder or missing.
std::optional<std::string> UnusableRecord(int folderFd) {
  struct stat info {};
  // A missing record is no fault here: the first Keep makes it.
  if (fstatat(folderFd, kUnpackRecordFolder, &info, AT_SYMLINK_NOFOLLOW) != 0)
    return errno == ENOENT ? std::nullopt : std::optional<std::string>(Reason(errno));
  if (S_ISLNK(info.st_mode)) return std::string(kRecordIsLink);
  if (!S_ISDIR(info.st_mode)) return std::string(kRecordIsNoFolder);
  return std::nullopt;
}

// Loops because write may take fewer bytes than asked; an interrupted call is retried, and an
// error or a zero-byte write counts as failure.
bool WriteAll(int fd, const Bytes& bytes) {
  std::size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t wrote = write(fd, bytes.data() + done, bytes.size() - done);
    if (wrote < 0 && errno == EINTR) continue;
    if (wrote <= 0) return false;
    done += static_cast<std::size_t>(wrote);
  }
  return true;
}

}  // namespace

// The folder itself is locked: there is no lock file.
bool IsFolderLockFileName(const std::string&) { return false; }

Expected<std::unique_ptr<UnpackRecord>> UnpackRecord::Open(const fs::path& filesFolder) {
  const fs::path folder = filesFolder.empty() ? fs::path(".") : filesFolder;
  // Used only in messages, so it keeps the path as given, without the "." put in for an empty one.
  const fs::path recordPath = filesFolder / kUnpackRecordFolder;
  const int folderFd = open(folder.c_str(), kOpenFolder);
  if (folderFd < 0) return IoError{folder.string(), kFolderNotOpened + Reason(errno)};
  // With LOCK_NB a second run fails at once with EWOULDBLOCK instead of waiting; the lock lasts
  // until folderFd_ is closed.
  if (flock(folderFd, LOCK_EX | LOCK_NB) != 0) {
    const int why = errno;
    close(folderFd);
    return IoError{folder.string(), why == EWOULDBLOCK ? std::string(kAnotherRun) : kFolderNotLocked + Reason(why)};
  }
  if (const std::optional<std::string> unusable = UnusableRecord(folderFd)) {
    close(folderFd);
    return IoError{recordPath.string(), *unusable + kFilesLeftAlone};
  }
  int recordFd = openat(folderFd, kUnpackRecordFolder, kOpenRecord);
  // ENOENT leaves recordFd at -1 until Keep makes the record.
  if (recordFd < 0 && errno != ENOENT) {
    const int why = errno;
    close(folderFd);
    return IoError{recordPath.string(), kRecordNotOpened + Reason(why)};
  }
  return std::unique_ptr<UnpackRecord>(new UnpackRecord(recordPath, folderFd, recordFd));
}

UnpackRecord::~UnpackRecord() {
  if (recordFd_ >= 0) close(recordFd_);
  close(folderFd_);  // and with it the lock
}

bool UnpackRecord::Holds(const std::string& name) const {
  struct stat info {};
  return recordFd_ >= 0 && fstatat(recordFd_, name.c_str(), &info, AT_SYMLINK_NOFOLLOW) == 0 &&
         S_ISREG(info.st_mode);
}

std::optional<IoError> UnpackRecord::Keep(const std::string& name, const Bytes& packed) {
  if (recordFd_ < 0) {
    // EEXIST covers a record made meanwhile, which is checked to be a real folder before it is
    // used.
    if (mkdirat(folderFd_, kUnpackRecordFolder, 0777) != 0 && errno != EEXIST)
      return IoError{recordPath_.string(), kRecordNotMade + Reason(errno)};
    if (const std::optional<std::string> unusable = UnusableRecord(folderFd_))
      return IoError{recordPath_.string(), *unusable};
    recordFd_ = openat(folderFd_, kUnpackRecordFolder, kOpenRecord);
    if (recordFd_ < 0)
      return IoError{recordPath_.string(), kRecordNotOpened + Reason(errno)};
  }
  const fs::path entry = recordPath_ / name;
  std::string temporary;
  int fd = -1;
  // O_EXCL refuses an existing name, so a clash draws a fresh random name, up to 16 times; any
  // other error stops the loop at once.
  for (int attempt = 0; attempt < 16 && fd < 0; ++attempt) {
    temporary = TemporaryName(name);
    fd = openat(recordFd_, temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (fd < 0 && errno != EEXIST) break;
  }
  if (fd < 0) return IoError{entry.string(), Reason(errno)};
  flock(fd, LOCK_EX);  // no cleanup takes it for abandoned while it is written
  const bool written = WriteAll(fd, packed) && fsync(fd) == 0;
  // errno is saved before renameat can overwrite it, so a failed write or fsync reports its own
  // reason; EIO is used when errno is zero.
  const int why = errno;
  // Renaming within the record replaces an older entry in one step, so a reader sees either the
  // old or the new original, never a partial one.
  if (!written || renameat(recordFd_, temporary.c_str(), recordFd_, name.c_str()) != 0) {
    const int failure = written ? errno : why;
    unlinkat(recordFd_, temporary.c_str(), 0);
    close(fd);
    return IoError{entry.string(), Reason(failure ? failure : EIO)};
  }
  close(fd);
  return std::nullopt;
}

Expected<Bytes> UnpackRecord::Original(const std::string& name, std::size_t maxSize) const {
  const fs::path entry = recordPath_ / name;
  if (recordFd_ < 0) return IoError{entry.string(), Reason(ENOENT)};
  // O_NONBLOCK keeps the open from waiting on a FIFO found at the entry; fstat then rejects
  // anything but a regular file.
  const int fd = openat(recordFd_, name.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return IoError{entry.string(), Reason(errno)};
  struct stat info {};
  if (fstat(fd, &info) != 0 || !S_ISREG(info.st_mode) || static_cast<std::uintmax_t>(info.st_size) > maxSize) {
    close(fd);
    return IoError{entry.string(), kUnusableOriginal};
  }
  Bytes bytes(static_cast<std::size_t>(info.st_size));
  std::size_t got = 0;
  while (got < bytes.size()) {
    const ssize_t read = pread(fd, bytes.data() + got, bytes.size() - got, static_cast<off_t>(got));
    if (read < 0 && errno == EINTR) continue;
    if (read <= 0) break;
    got += static_cast<std::size_t>(read);
  }
  close(fd);
  // A short read ends the loop, so a file that shrank meanwhile comes back shorter instead of
  // padded with zeros.
  bytes.resize(got);
  return bytes;
}

std::optional<IoError> UnpackRecord::Forget(const std::string& name) {
  if (recordFd_ < 0) return std::nullopt;
  // ENOENT is tolerated, so forgetting an entry that is already gone still succeeds.
  if (unlinkat(recordFd_, name.c_str(), 0) != 0 && errno != ENOENT) {
    return IoError{(recordPath_ / name).string(), kEntryNotRemoved + Reason(errno)};
  }
  RemoveIfEmpty();
  return std::nullopt;
}

void UnpackRecord::RemoveIfEmpty() {
  if (recordFd_ < 0) return;
  // Removing a folder that still holds files fails, and leaves the record.
  if (unlinkat(folderFd_, kUnpackRecordFolder, AT_REMOVEDIR) == 0) {
    close(recordFd_);
    recordFd_ = -1;
  }
}

std::vector<std::string> UnpackRecord::RemoveAbandonedTemporaryFiles() const {
  std::vector<std::string> removed;
  if (recordFd_ < 0) return removed;
  // closedir closes the descriptor fdopendir took, so it is handed a dup and recordFd_ stays open.
  const int copy = dup(recordFd_);
  DIR* listing = copy >= 0 ? fdopendir(copy) : nullptr;
  if (!listing) {
    if (copy >= 0) close(copy);
    return removed;
  }
  rewinddir(listing);  // the copy shares its position with the record's own
  while (const dirent* entry = readdir(listing)) {
    const std::string name = entry->d_name;
    if (!IsTemporaryFileName(name)) continue;
    const int fd = openat(recordFd_, name.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) continue;
    struct stat info {};
    // A temporary still being written holds its flock from Keep, so LOCK_NB fails and it is
    // skipped; closing fd releases the lock taken here.
    if (fstat(fd, &info) == 0 && S_ISREG(info.st_mode) && flock(fd, LOCK_EX | LOCK_NB) == 0 &&
        unlinkat(recordFd_, name.c_str(), 0) == 0)
      removed.push_back(name);
    close(fd);
  }
  closedir(listing);
  return removed;
}

}  // namespace drib::pp
