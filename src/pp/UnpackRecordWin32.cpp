#include "pp/UnpackRecord.h"

#include <windows.h>

#include <algorithm>
#include <cctype>
#include <string_view>
#include <system_error>

#include "core/common/FileIO.h"
#include "pp/UnpackRecordCommon.h"

namespace drib::pp {
namespace fs = std::filesystem;
using namespace record_common;

// Windows has no calls that work relative to an open folder, as openat does
// elsewhere, so the record and its entries are reached by name. The folder of
// the files and the record are held open without delete sharing instead:
// neither can then be renamed or removed, so no link can take the place of
// either while the record is open. Entries are opened without following a
// link, and a link is never taken for an entry; an entry itself can still be
// swapped for a link between being looked at and being opened, which then
// opens the link itself, not what it names.

namespace {

constexpr std::string_view kFolderLockFile = "pp.lock";

constexpr DWORD kFolderAccess = FILE_LIST_DIRECTORY | FILE_READ_ATTRIBUTES | SYNCHRONIZE;
// Others may read and write in the folder, but not rename or remove it.
constexpr DWORD kFolderSharing = FILE_SHARE_READ | FILE_SHARE_WRITE;

IoError Failure(const fs::path& path, const std::string& text) { return IoError{path.string(), text}; }

// The system's own words for a Win32 error code.
std::string Reason(DWORD error) { return std::system_category().message(static_cast<int>(error)); }

// The folder of the files is opened as a program opens it, through a link if
// it is one; the record never is.
HANDLE OpenFolder(const fs::path& path, bool followLink) {
  const DWORD flags = FILE_FLAG_BACKUP_SEMANTICS | (followLink ? 0 : FILE_FLAG_OPEN_REPARSE_POINT);
  return CreateFileW(path.c_str(), kFolderAccess, kFolderSharing, nullptr, OPEN_EXISTING, flags, nullptr);
}

struct Entry {
  bool exists = false;
  bool link = false;  // a symbolic link or a junction
  bool folder = false;
  DWORD error = ERROR_SUCCESS;  // why it could not be looked at, other than that it is missing
};

// What the name is, without following it. Other reparse points, such as the
// placeholders of files kept in a cloud, are no links: they stand for the
// folder or file itself.
Entry Look(const fs::path& path) {
  WIN32_FIND_DATAW found;
  const HANDLE search = FindFirstFileW(path.c_str(), &found);
  if (search == INVALID_HANDLE_VALUE) {
    const DWORD error = GetLastError();
    const bool missing = error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND;
    return {false, false, false, missing ? ERROR_SUCCESS : error};
  }
  FindClose(search);
  Entry entry;
  entry.exists = true;
  entry.link = (found.dwFileAttributes & FILE_ATTRIBUTE_REPARSE_POINT) &&
               (found.dwReserved0 == IO_REPARSE_TAG_SYMLINK || found.dwReserved0 == IO_REPARSE_TAG_MOUNT_POINT);
  entry.folder = (found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
  return entry;
}

bool IsRegularFile(const Entry& entry) { return entry.exists && !entry.link && !entry.folder; }

// Why the record cannot serve, or nothing when it is a real folder or missing.
std::optional<std::string> UnusableRecord(const fs::path& recordPath) {
  const Entry record = Look(recordPath);
  if (record.error != ERROR_SUCCESS) return Reason(record.error);
  if (!record.exists) return std::nullopt;
  if (record.link) return std::string(kRecordIsLink);
  if (!record.folder) return std::string(kRecordIsNoFolder);
  return std::nullopt;
}

// Takes hold of the record, unless it cannot serve; `record` stays
// INVALID_HANDLE_VALUE when there is none. It is looked at again once held,
// as it can no longer change then, in case it did before.
std::optional<std::string> HoldRecord(const fs::path& recordPath, HANDLE& record) {
  record = INVALID_HANDLE_VALUE;
  if (std::optional<std::string> unusable = UnusableRecord(recordPath)) return unusable;
  const HANDLE held = OpenFolder(recordPath, false);
  if (held == INVALID_HANDLE_VALUE) {
    const DWORD why = GetLastError();
    if (why == ERROR_FILE_NOT_FOUND || why == ERROR_PATH_NOT_FOUND) return std::nullopt;
    return kRecordNotOpened + Reason(why);
  }
  if (std::optional<std::string> unusable = UnusableRecord(recordPath)) {
    CloseHandle(held);
    return unusable;
  }
  record = held;
  return std::nullopt;
}

// The folder's lock: the hidden file pp.lock in it, open and shared with no
// one while a run works there. A file in the folder is the same one for every
// program that reaches the folder, whatever its user or logon session and
// whatever name of the folder it was given (another case, a short name, a
// path through a link), where a named object would keep out only the runs of
// one session. The system closes it however a run ends; a run that ends
// normally removes it, and one left behind is taken over by the next run.
HANDLE LockFolder(const fs::path& lockPath, DWORD& error) {
  const HANDLE lock = CreateFileW(lockPath.c_str(), GENERIC_READ, 0, nullptr, OPEN_ALWAYS,
                                  FILE_ATTRIBUTE_HIDDEN | FILE_FLAG_OPEN_REPARSE_POINT, nullptr);
  error = lock == INVALID_HANDLE_VALUE ? GetLastError() : ERROR_SUCCESS;
  return lock;
}

bool WriteAll(HANDLE file, const Bytes& bytes) {
  std::size_t done = 0;
  while (done < bytes.size()) {
    const DWORD chunk = static_cast<DWORD>(std::min<std::size_t>(bytes.size() - done, 1u << 30));
    DWORD wrote = 0;
    if (!WriteFile(file, bytes.data() + done, chunk, &wrote, nullptr) || wrote == 0) return false;
    done += wrote;
  }
  return true;
}

}  // namespace

bool IsFolderLockFileName(const std::string& name) {
  return std::equal(name.begin(), name.end(), kFolderLockFile.begin(), kFolderLockFile.end(),
                    [](char a, char b) { return std::tolower(static_cast<unsigned char>(a)) == b; });
}

Expected<std::unique_ptr<UnpackRecord>> UnpackRecord::Open(const fs::path& filesFolder) {
  const fs::path folderPath = filesFolder.empty() ? fs::path(".") : filesFolder;
  const fs::path recordPath = filesFolder / kUnpackRecordFolder;
  const HANDLE folder = OpenFolder(folderPath, true);
  if (folder == INVALID_HANDLE_VALUE) return Failure(folderPath, kFolderNotOpened + Reason(GetLastError()));
  // The folder, held, can no longer be renamed or replaced: the lock is taken in it.
  const fs::path lockPath = filesFolder / kFolderLockFile;
  DWORD why = ERROR_SUCCESS;
  const HANDLE lock = LockFolder(lockPath, why);
  if (lock == INVALID_HANDLE_VALUE) {
    CloseHandle(folder);
    return Failure(folderPath, why == ERROR_SHARING_VIOLATION ? std::string(kAnotherRun)
                                                              : kFolderNotLocked + Reason(why));
  }
  HANDLE record = INVALID_HANDLE_VALUE;
  if (const std::optional<std::string> unusable = HoldRecord(recordPath, record)) {
    CloseHandle(lock);
    DeleteFileW(lockPath.c_str());
    CloseHandle(folder);
    return Failure(recordPath, *unusable + kFilesLeftAlone);
  }
  return std::unique_ptr<UnpackRecord>(new UnpackRecord(recordPath, folder, record, lock, lockPath));
}

UnpackRecord::~UnpackRecord() {
  if (record_ != INVALID_HANDLE_VALUE) CloseHandle(record_);
  // Removed once let go of, unless another run has taken it meanwhile: held
  // shared with no one, it cannot be removed then.
  CloseHandle(lock_);
  DeleteFileW(lockPath_.c_str());
  CloseHandle(folder_);
}

bool UnpackRecord::Holds(const std::string& name) const {
  return record_ != INVALID_HANDLE_VALUE && IsRegularFile(Look(recordPath_ / name));
}

std::optional<IoError> UnpackRecord::Keep(const std::string& name, const Bytes& packed) {
  if (record_ == INVALID_HANDLE_VALUE) {
    if (!CreateDirectoryW(recordPath_.c_str(), nullptr) && GetLastError() != ERROR_ALREADY_EXISTS)
      return Failure(recordPath_, kRecordNotMade + Reason(GetLastError()));
    if (const std::optional<std::string> unusable = HoldRecord(recordPath_, record_))
      return Failure(recordPath_, *unusable);
    if (record_ == INVALID_HANDLE_VALUE) return Failure(recordPath_, kRecordNotOpened + Reason(ERROR_FILE_NOT_FOUND));
  }
  const fs::path entry = recordPath_ / name;
  fs::path temporary;
  HANDLE file = INVALID_HANDLE_VALUE;
  for (int attempt = 0; attempt < 16 && file == INVALID_HANDLE_VALUE; ++attempt) {
    temporary = recordPath_ / TemporaryName(name);
    // Shared with no one while it is written, so that no cleanup removes it.
    file = CreateFileW(temporary.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE && GetLastError() != ERROR_FILE_EXISTS) break;
  }
  if (file == INVALID_HANDLE_VALUE) return Failure(entry, Reason(GetLastError()));
  const bool written = WriteAll(file, packed) && FlushFileBuffers(file);
  DWORD why = written ? ERROR_SUCCESS : GetLastError();
  CloseHandle(file);  // Windows renames no file open without delete sharing
  // Renaming replaces the entry itself, a link there included, never what a link names.
  if (!written ||
      !MoveFileExW(temporary.c_str(), entry.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
    if (written) why = GetLastError();
    DeleteFileW(temporary.c_str());
    return Failure(entry, Reason(why != ERROR_SUCCESS ? why : ERROR_WRITE_FAULT));
  }
  return std::nullopt;
}

Expected<Bytes> UnpackRecord::Original(const std::string& name, std::size_t maxSize) const {
  const fs::path entry = recordPath_ / name;
  if (record_ == INVALID_HANDLE_VALUE) return Failure(entry, Reason(ERROR_FILE_NOT_FOUND));
  if (!IsRegularFile(Look(entry))) return Failure(entry, kUnusableOriginal);
  const HANDLE file = CreateFileW(entry.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                                  FILE_FLAG_OPEN_REPARSE_POINT, nullptr);
  if (file == INVALID_HANDLE_VALUE) return Failure(entry, Reason(GetLastError()));
  BY_HANDLE_FILE_INFORMATION info;
  LARGE_INTEGER size;
  if (!GetFileInformationByHandle(file, &info) || (info.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) ||
      !GetFileSizeEx(file, &size) || static_cast<std::uintmax_t>(size.QuadPart) > maxSize) {
    CloseHandle(file);
    return Failure(entry, kUnusableOriginal);
  }
  Bytes bytes(static_cast<std::size_t>(size.QuadPart));
  std::size_t got = 0;
  while (got < bytes.size()) {
    DWORD read = 0;
    if (!ReadFile(file, bytes.data() + got, static_cast<DWORD>(bytes.size() - got), &read, nullptr) || read == 0)
      break;
    got += read;
  }
  CloseHandle(file);
  bytes.resize(got);
  return bytes;
}

std::optional<IoError> UnpackRecord::Forget(const std::string& name) {
  if (record_ == INVALID_HANDLE_VALUE) return std::nullopt;
  const fs::path entry = recordPath_ / name;
  if (!DeleteFileW(entry.c_str()) && GetLastError() != ERROR_FILE_NOT_FOUND)
    return Failure(entry, kEntryNotRemoved + Reason(GetLastError()));
  // The record is let go of to be removed: held without delete sharing, it
  // cannot be. Removing a folder that still holds files fails, and the
  // record is taken again.
  CloseHandle(record_);
  record_ = INVALID_HANDLE_VALUE;
  if (!RemoveDirectoryW(recordPath_.c_str())) HoldRecord(recordPath_, record_);
  return std::nullopt;
}

void UnpackRecord::RemoveIfEmpty() {
  if (record_ == INVALID_HANDLE_VALUE) return;
  // As in Forget: a folder that still holds files is not removed.
  CloseHandle(record_);
  record_ = INVALID_HANDLE_VALUE;
  if (!RemoveDirectoryW(recordPath_.c_str())) HoldRecord(recordPath_, record_);
}

std::vector<std::string> UnpackRecord::RemoveAbandonedTemporaryFiles() const {
  std::vector<std::string> removed;
  if (record_ == INVALID_HANDLE_VALUE) return removed;
  std::error_code ec;
  for (fs::directory_iterator it(recordPath_, ec), end; !ec && it != end; it.increment(ec)) {
    const std::string name = it->path().filename().string();
    if (!IsTemporaryFileName(name) || !IsRegularFile(Look(it->path()))) continue;
    // A file still being written is shared with no one and cannot be removed.
    if (DeleteFileW(it->path().c_str())) removed.push_back(name);
  }
  return removed;
}

}  // namespace drib::pp
