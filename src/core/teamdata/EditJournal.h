#pragma once

#include <cstdint>
#include <condition_variable>
#include <cstdio>
#include <filesystem>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "core/common/Bytes.h"
#include "core/common/Expected.h"
#include "core/teamdata/EditHistory.h"

namespace drib {

// The crash recovery journal of the open team file: what the file held on
// disk when it was opened or last saved, and the unsaved steps made since,
// as the edit history's byte runs. It is written step by step, each record
// flushed to disk, so that after a crash, a kill or a power cut the unsaved
// edits can be made again on the file they were made on. The format is
// described in docs/journal.md.

// One step of the journal: the history's step as it left the file.
struct JournalStep {
  std::string name;
  std::int64_t time = 0;  // seconds since 1970 (UTC) when it was made
  std::size_t sizeAfter = 0;  // of the file the step leaves, in bytes
  struct Run {
    std::size_t offset = 0;
    Bytes bytes;  // the run's bytes after the step
  };
  std::vector<Run> runs;
};

struct Journal {
  std::string filePath;  // the team file, as a UTF-8 path
  Bytes opened;          // the file's bytes when opened or last saved
  std::vector<JournalStep> steps;  // the steps in force, oldest first
};

// The largest journal read: the opened file and far more steps than a
// history holds.
inline constexpr std::size_t kMaxJournalSize = 64u << 20;

// The start of a journal, up to its first step.
Bytes EncodeJournalStart(const std::string& filePath, const Bytes& opened);
// A step made or redone: it comes into force on top of the others.
Bytes EncodeJournalStep(const EditStep& step, std::int64_t time);
// A step undone (or replaced by a longer one of the same typing): the last
// step in force goes.
Bytes EncodeJournalUndo(std::int64_t time);

// Reads a journal. A last record cut short (the program stopped while it was
// being written) is left out; anything else damaged refuses the whole
// journal, with the reason: a journal is replayed whole or not at all.
Expected<Journal> DecodeJournal(const Bytes& bytes);

// The team file after each of the journal's steps, made on `from` (the
// opened file as the edit history sees it, TeamFileImage: the whole file,
// the bytes after its last record included, with what showing its teams
// wrote back).
std::vector<Bytes> ReplayJournal(const Journal& journal, Bytes from);

// Follows an edit history into a journal that starts from the file as it
// was opened or last saved.
class JournalKeeper {
 public:
  // The history is in the state of the file on disk (opened or saved): the
  // steps in force now are the journal's start, and nothing is journaled.
  void Forget(const EditHistory& history);
  // The journal start, with the records that bring a journal to the steps
  // in force in `history`. With `started` (a journal written since the last
  // Forget, and kept up to date), only what changed: an undo for each
  // journaled step no longer in force, then the steps not journaled yet;
  // empty when nothing changed. Otherwise, or when the steps in force no
  // longer begin with those of the start (undone past a save, or let go of
  // by the history to keep within its limits), a whole new journal: the
  // start, then the steps since the start, or a single step from `opened` to
  // `file` named "Unsaved changes" when they cannot be told step by step.
  // `restarted` says which.
  Bytes RecordsFor(const EditHistory& history, const TeamFile& file, const std::string& filePath, const Bytes& opened,
                   std::int64_t time, bool started, bool& restarted);

 private:
  std::vector<std::uint64_t> start_;      // the ids of the steps in force at the start
  std::vector<std::uint64_t> journaled_;  // the ids of the steps journaled since, in force
  std::uint64_t letGo_ = 0;               // the history's LetGoCount when last followed
};

// The journal file of one run of the editor. The first step creates it with
// its start; every step after is appended. Each write reaches the system
// before it returns, so that a crash or kill of the editor loses nothing;
// the flush to the disk itself, which costs a disk's write latency, follows
// on a thread of its own, so that typing never waits for the disk: a power
// cut loses at most the steps of that latency. Errors are kept, not thrown: a
// journal that cannot be written leaves the editing as it is.
class JournalFile {
 public:
  explicit JournalFile(std::filesystem::path path) : path_(std::move(path)) {}
  ~JournalFile();
  JournalFile(const JournalFile&) = delete;
  JournalFile& operator=(const JournalFile&) = delete;

  // Starts a new journal over any old one.
  std::optional<IoError> Start(const Bytes& start);
  // Appends records to the journal started last.
  std::optional<IoError> Append(const Bytes& records);
  // Waits until everything written so far is on the disk; the flush's error,
  // if it failed.
  std::optional<IoError> WaitFlushed();
  // No unsaved edits left: the journal this run started goes.
  void Remove();
  bool Started() const { return file_ != nullptr; }
  const std::filesystem::path& path() const { return path_; }

 private:
  std::optional<IoError> Write(const Bytes& bytes);
  // Closes the journal once no flush uses it. With the lock held.
  void CloseWhenIdle(std::unique_lock<std::mutex>& lock);
  void FlushBehind();

  std::filesystem::path path_;
  std::FILE* file_ = nullptr;

  // The flushing thread, started with the first write, and what it shares.
  std::thread flusher_;
  std::mutex mutex_;
  std::condition_variable work_;  // something to flush, or the end
  std::condition_variable done_;  // a flush ended
  std::uint64_t writes_ = 0;      // writes made so far
  std::uint64_t flushedWrites_ = 0;
  bool flushing_ = false;
  bool ending_ = false;
  std::optional<IoError> flushError_;
};

}  // namespace drib
