/*
 * Builds, reads and keeps the crash-recovery journal. The journal is a sealed start record (the
 * file's path and its opened bytes), followed by step and undo records, and each record carries a
 * CRC-32 of its own bytes. DecodeJournal applies the undos as it reads, so it returns only the
 * steps still in force, and ReplayJournal turns those steps into file images. JournalKeeper
 * compares the ids of the history's steps in force with what it has already journaled and produces
 * the records that close the gap. JournalFile writes those records while a background thread syncs
 * them to disk, sharing write counters with it under one mutex. Append refuses until Start has
 * opened the file.
 */
#include "core/teamdata/EditJournal.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstring>
#include <limits>
#include <system_error>
#include <utility>

#include "core/common/FileIO.h"
#include "core/teamdata/TeamFile.h"

#ifdef _WIN32
#include <io.h>
#else
#include <unistd.h>
#endif

namespace drib {

namespace {

// The eight bytes every journal begins with; DecodeJournal refuses a journal that starts with
// anything else.
constexpr char kMagic[8] = {'D', 'R', 'I', 'B', 'J', 'N', 'L', '1'};
// Kind bytes that open every record after the start; any other kind byte makes the whole journal
// damaged.
constexpr std::uint8_t kStepRecord = 'S';
constexpr std::uint8_t kUndoRecord = 'U';
// Longer step names are cut to this length when encoded, which keeps them well inside the 2-byte
// length field.
constexpr std::size_t kMaxNameLength = 1024;
// Decoding refuses a path longer than this, and also a path of length zero.
constexpr std::size_t kMaxPathLength = 32768;

// Table-driven CRC-32 with the reflected polynomial 0xEDB88320, starting from all ones and
// inverted at the end. The function-local static builds the table once, on the first call. For
// example, empty input gives 0xFFFFFFFF ^ 0xFFFFFFFF = 0.
std::uint32_t Crc32(const std::uint8_t* data, std::size_t size) {
  static const std::array<std::uint32_t, 256> table = [] {
    std::array<std::uint32_t, 256> t{};
    for (std::uint32_t i = 0; i < 256; ++i) {
      std::uint32_t c = i;
      for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
      t[i] = c;
    }
    return t;
  }();
  std::uint32_t crc = 0xFFFFFFFFu;
  for (std::size_t i = 0; i < size; ++i) crc = table[(crc ^ data[i]) & 0xFF] ^ (crc >> 8);
  return crc ^ 0xFFFFFFFFu;
}

// Writes the low `width` bytes of `value`, least significant first, and drops any bits above that
// width. For example, 0x0102 with width 2 is written as 02 01.
void PutNumber(Bytes& out, std::uint64_t value, int width) {
  for (int i = 0; i < width; ++i) out.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
}

void PutBytes(Bytes& out, const std::uint8_t* data, std::size_t size) { out.insert(out.end(), data, data + size); }

// Ends a record (or the start) begun at `from` with the CRC-32 of its bytes.
void Seal(Bytes& out, std::size_t from) { PutNumber(out, Crc32(out.data() + from, out.size() - from), 4); }

// Reads little-endian fields; a read past the end marks the reader short.
class Reader {
 public:
  // Keeps a reference to `bytes`, so the vector must outlive the reader.
  Reader(const Bytes& bytes, std::size_t at) : bytes_(bytes), at_(at) {}
  // Once the reader is short, every later read returns 0 or an empty run without advancing,
  // because Has keeps `short_` set.
  std::uint64_t Number(int width) {
    if (!Has(static_cast<std::size_t>(width))) return 0;
    std::uint64_t value = 0;
    // Rebuilds little-endian values: the bytes 02 01 at width 2 give 0x0102.
    for (int i = 0; i < width; ++i) value |= std::uint64_t{bytes_[at_ + static_cast<std::size_t>(i)]} << (8 * i);
    at_ += static_cast<std::size_t>(width);
    return value;
  }
  Bytes Run(std::size_t size) {
    if (!Has(size)) return {};
    Bytes run(bytes_.begin() + static_cast<std::ptrdiff_t>(at_), bytes_.begin() + static_cast<std::ptrdiff_t>(at_ + size));
    at_ += size;
    return run;
  }
  // The CRC-32 of the bytes from `from` to here matches the one that follows.
  bool SealMatches(std::size_t from) {
    // The CRC covers [from, at_) and is computed before the stored 4 bytes are read, so the seal
    // never covers itself. A missing seal reads as 0, which could equal the CRC, so the `!short_`
    // check stops that from counting as a match.
    const std::uint32_t crc = Crc32(bytes_.data() + from, at_ - from);
    return static_cast<std::uint32_t>(Number(4)) == crc && !short_;
  }
  bool Has(std::size_t size) {
    // The subtraction cannot wrap because `at_` only moves forward after Has has passed.
    if (size > bytes_.size() - at_) short_ = true;
    return !short_;
  }
  bool isShort() const { return short_; }
  std::size_t at() const { return at_; }

 private:
  const Bytes& bytes_;
  std::size_t at_;
  bool short_ = false;
};

// The path is left empty; the reason is wrapped into one sentence.
IoError Damaged(const std::string& reason) { return {"", "The recovery journal is damaged: " + reason + "."}; }

// How a step record reads: whole, cut short by the end of the journal, or unsound.
enum class RecordRead { Whole, CutShort, Damaged };

// Reads a step after its kind byte. Fields read past the end come back as 0, so the checks on size
// and runs run only while the reader is not short. A record torn by the end of the bytes therefore
// reports CutShort rather than Damaged.
RecordRead ReadStep(Reader& in, std::size_t from, JournalStep& step, std::string& why) {
  step.time = static_cast<std::int64_t>(in.Number(8));
  const std::size_t nameLength = in.Number(2);
  const Bytes name = in.Run(nameLength);
  step.name.assign(name.begin(), name.end());
  step.sizeAfter = in.Number(4);
  if (!in.isShort() && step.sizeAfter > TeamFile::kMaxFileSize) {
    why = "a step leaves a file larger than a team file can be";
    return RecordRead::Damaged;
  }
  // The loop stops as soon as the reader runs short, so a run count larger than the remaining
  // bytes ends as CutShort.
  const std::size_t runs = in.Number(4);
  for (std::size_t i = 0; i < runs && !in.isShort(); ++i) {
    JournalStep::Run run;
    run.offset = in.Number(4);
    const std::size_t length = in.Number(4);
    // Every run lies within the file the step leaves: a run beyond it is no
    // run the history made.
    if (!in.isShort() && (length == 0 || run.offset + length > step.sizeAfter)) {
      why = "a step changes bytes outside the team file";
      return RecordRead::Damaged;
    }
    run.bytes = in.Run(length);
    step.runs.push_back(std::move(run));
  }
  if (in.isShort()) return RecordRead::CutShort;
  // Short after SealMatches means the 4 check-sum bytes themselves were missing, which is a torn
  // tail; otherwise the sum differs and the step is damaged.
  if (in.SealMatches(from)) return RecordRead::Whole;
  if (in.isShort()) return RecordRead::CutShort;
  why = "a step's check sum differs";
  return RecordRead::Damaged;
}

}  // namespace

// Layout: magic, 4-byte path length, path, 4-byte length of the opened bytes, opened bytes, then a
// CRC over everything from byte 0, magic included.
Bytes EncodeJournalStart(const std::string& filePath, const Bytes& opened) {
  Bytes out(kMagic, kMagic + sizeof kMagic);
  PutNumber(out, filePath.size(), 4);
  PutBytes(out, reinterpret_cast<const std::uint8_t*>(filePath.data()), filePath.size());
  PutNumber(out, opened.size(), 4);
  PutBytes(out, opened.data(), opened.size());
  Seal(out, 0);
  return out;
}

// Layout: kind 'S', 8-byte time, 2-byte name length, name, 4-byte sizeAfter, 4-byte run count,
// then for each run a 4-byte offset, a 4-byte length and its bytes. The CRC covers everything from
// the kind byte on.
Bytes EncodeJournalStep(const EditStep& step, std::int64_t time) {
  Bytes out{kStepRecord};
  PutNumber(out, static_cast<std::uint64_t>(time), 8);
  const std::size_t nameLength = std::min(step.name.size(), kMaxNameLength);
  PutNumber(out, nameLength, 2);
  PutBytes(out, reinterpret_cast<const std::uint8_t*>(step.name.data()), nameLength);
  PutNumber(out, step.sizeAfter, 4);
  // Runs that lie beyond the file the step leaves (bytes of a team it
  // removed) are not needed to make it again.
  std::vector<const ByteChange*> runs;
  for (const ByteChange& change : step.changes)
    if (change.offset < step.sizeAfter) runs.push_back(&change);
  PutNumber(out, runs.size(), 4);
  for (const ByteChange* change : runs) {
    // A change that starts inside the file but runs past its end is cut at the end: with sizeAfter
    // 100, offset 90 and 20 bytes after, 10 bytes are written.
    const std::size_t length = std::min(change->after.size(), step.sizeAfter - change->offset);
    PutNumber(out, change->offset, 4);
    PutNumber(out, length, 4);
    PutBytes(out, change->after.data(), length);
  }
  Seal(out, 0);
  return out;
}

// 13 bytes in all: the kind byte, the 8-byte time and the 4-byte CRC.
Bytes EncodeJournalUndo(std::int64_t time) {
  Bytes out{kUndoRecord};
  PutNumber(out, static_cast<std::uint64_t>(time), 8);
  Seal(out, 0);
  return out;
}

Expected<Journal> DecodeJournal(const Bytes& bytes) {
  // The size is checked before anything is parsed.
  if (bytes.size() > kMaxJournalSize) return Damaged("it is too large");
  if (bytes.size() < sizeof kMagic || std::memcmp(bytes.data(), kMagic, sizeof kMagic) != 0)
    return Damaged("it does not begin as a journal does");
  Journal journal;
  Reader in(bytes, sizeof kMagic);
  const std::size_t pathLength = in.Number(4);
  // A journal that ends inside this length field reads the length as 0 and is refused here.
  if (pathLength == 0 || pathLength > kMaxPathLength) return Damaged("the team file's name is missing or too long");
  const Bytes path = in.Run(pathLength);
  journal.filePath.assign(path.begin(), path.end());
  const std::size_t openedLength = in.Number(4);
  journal.opened = in.Run(openedLength);
  if (!in.SealMatches(0)) return Damaged("its start is cut short or does not match its check sum");

  // Each record's seal covers the bytes from `from`, its kind byte included.
  while (in.at() < bytes.size()) {
    const std::size_t from = in.at();
    const std::uint64_t kind = in.Number(1);
    if (kind == kUndoRecord) {
      // The time is read only so the seal can be checked; it is not kept.
      in.Number(8);
      // A record torn inside its time ends the reading, and the steps read so far are kept.
      if (in.isShort()) break;
      if (!in.SealMatches(from)) {
        if (in.isShort()) break;
        return Damaged("an undo's check sum differs");
      }
      if (journal.steps.empty()) return Damaged("an undo has no step to undo");
      // Undo removes the newest step, so `steps` ends up holding only the steps in force.
      journal.steps.pop_back();
    } else if (kind == kStepRecord) {
      JournalStep step;
      std::string why;
      const RecordRead read = ReadStep(in, from, step, why);
      if (read == RecordRead::CutShort) break;
      if (read == RecordRead::Damaged) return Damaged(why);
      journal.steps.push_back(std::move(step));
    } else {
      return Damaged("a record of an unknown kind");
    }
  }
  return journal;
}

// `image` is taken by value and changed step after step, so each entry of the result builds on the
// one before. Resizing first makes room for the runs, which decoding keeps within sizeAfter. For
// example, a 100-byte image and a step of sizeAfter 120 with a run at offset 110 give zeros at
// 100..109, then the run. A journal with no steps gives an empty vector.
std::vector<Bytes> ReplayJournal(const Journal& journal, Bytes image) {
  std::vector<Bytes> images;
  for (const JournalStep& step : journal.steps) {
    image.resize(step.sizeAfter, 0);
    for (const JournalStep::Run& run : step.runs)
      std::copy(run.bytes.begin(), run.bytes.end(), image.begin() + static_cast<std::ptrdiff_t>(run.offset));
    images.push_back(image);
  }
  return images;
}

namespace {

// The ids of the applied steps, oldest first.
std::vector<std::uint64_t> IdsInForce(const EditHistory& history) {
  std::vector<std::uint64_t> ids;
  for (std::size_t i = 0; i < history.AppliedCount(); ++i) ids.push_back(history.StepAt(i).id);
  return ids;
}

void Add(Bytes& to, const Bytes& more) { to.insert(to.end(), more.begin(), more.end()); }

}  // namespace

// Sets the baseline after an open or a save. The let-go count is remembered so RecordsFor can tell
// whether the history dropped steps since then.
void JournalKeeper::Forget(const EditHistory& history) {
  start_ = IdsInForce(history);
  journaled_.clear();
  letGo_ = history.LetGoCount();
}

Bytes JournalKeeper::RecordsFor(const EditHistory& history, const TeamFile& file, const std::string& filePath,
                                const Bytes& opened, std::int64_t time, bool started, bool& restarted) {
  const std::vector<std::uint64_t> inForce = IdsInForce(history);
  // For example, start [4,5] with inForce [4,5,7] extends the start; [4,6] (undone past the save,
  // then a new step) does not. Any change in the let-go count also breaks it.
  const bool extendsStart = history.LetGoCount() == letGo_ && inForce.size() >= start_.size() &&
                            std::equal(start_.begin(), start_.end(), inForce.begin());
  letGo_ = history.LetGoCount();
  // True when no journal has been written yet or when the baseline no longer holds.
  restarted = !started || !extendsStart;
  Bytes records;
  if (restarted) {
    records = EncodeJournalStart(filePath, opened);
    journaled_.clear();
    if (!extendsStart) {
      // One step from the opened file to the file now; the steps in force
      // become the start of what follows.
      EditStep whole;
      whole.name = "Unsaved changes";
      whole.sizeAfter = TeamFileSize(file);
      whole.changes = DiffImages(TeamFileImage(DecodeTeamFile(opened)), TeamFileImage(file));
      Add(records, EncodeJournalStep(whole, time));
      // `journaled_` stays empty, so later calls journal only the steps made after `inForce`.
      // Undoing back past it breaks extendsStart again and brings another whole restart.
      start_ = inForce;
      return records;
    }
  }
  // When restarted but still extending the start, `journaled_` is empty, so every step since the
  // start is encoded below.
  const std::size_t since = start_.size();
  std::size_t common = 0;
  // This is the shared prefix of what was journaled and what is now in force. For example, with
  // start size 2, journaled [7,8,9] and inForce [4,5,7,10], common is 1, so two undos (for 9 and
  // 8) are written, then step 10.
  while (common < journaled_.size() && since + common < inForce.size() && journaled_[common] == inForce[since + common])
    ++common;
  // One undo for each journaled step past the shared prefix, newest first, which matches the order
  // in which DecodeJournal pops them.
  for (; journaled_.size() > common; journaled_.pop_back()) Add(records, EncodeJournalUndo(time));
  for (std::size_t i = since + common; i < inForce.size(); ++i) {
    Add(records, EncodeJournalStep(history.StepAt(i), time));
    journaled_.push_back(inForce[i]);
  }
  // Empty when the steps in force have not changed.
  return records;
}

JournalFile::~JournalFile() {
  // A journal left for the next start (the editor closed at the system's
  // request) is on the disk before the editor ends.
  if (file_) WaitFlushed();
  {
    // The lock is held while closing and while setting `ending_`, so the flusher's wait predicate
    // cannot miss either.
    std::unique_lock lock(mutex_);
    CloseWhenIdle(lock);
    ending_ = true;
  }
  // Wakes the flusher so it sees `ending_` and returns before the join.
  work_.notify_all();
  if (flusher_.joinable()) flusher_.join();
}

std::optional<IoError> JournalFile::Start(const Bytes& start) {
  {
    std::unique_lock lock(mutex_);
    // Waits out any sync still in progress before closing the previous journal.
    CloseWhenIdle(lock);
    // "wb" truncates any existing journal at the path. On failure `file_` stays null, so Started
    // is false and Append refuses.
    file_ = OpenFile(path_, "wb");
    if (!file_) return IoError{path_.string(), std::generic_category().message(errno)};
  }
  return Write(start);
}

std::optional<IoError> JournalFile::Append(const Bytes& records) {
  if (!file_) return IoError{path_.string(), "The journal was not started."};
  return Write(records);
}

std::optional<IoError> JournalFile::Write(const Bytes& bytes) {
  // fwrite plus fflush hand the bytes to the system before returning; the disk sync is left to the
  // flusher.
  if (std::fwrite(bytes.data(), 1, bytes.size(), file_) != bytes.size() || std::fflush(file_) != 0)
    return IoError{path_.string(), std::generic_category().message(errno)};
  {
    std::lock_guard lock(mutex_);
    ++writes_;
    // The flushing thread starts lazily, on the first successful write.
    if (!flusher_.joinable()) flusher_ = std::thread(&JournalFile::FlushBehind, this);
  }
  work_.notify_one();
  std::lock_guard lock(mutex_);
  // Reports a sync error stored by the flusher since the last report, at most once, because the
  // exchange clears it.
  return std::exchange(flushError_, std::nullopt);
}

std::optional<IoError> JournalFile::WaitFlushed() {
  std::unique_lock lock(mutex_);
  // Takes a snapshot of the count now: with writes_ 5 and flushedWrites_ 3, it waits until a sync
  // pass records 5 or more. A closed file also ends the wait.
  const std::uint64_t written = writes_;
  done_.wait(lock, [&] { return flushedWrites_ >= written || !file_; });
  return std::exchange(flushError_, std::nullopt);
}

void JournalFile::CloseWhenIdle(std::unique_lock<std::mutex>& lock) {
  // The descriptor must not be closed while the flusher's sync is still using it.
  done_.wait(lock, [this] { return !flushing_; });
  if (file_) std::fclose(file_);
  file_ = nullptr;
  flushedWrites_ = writes_;  // nothing of a closed journal is left to flush
}

void JournalFile::FlushBehind() {
  std::unique_lock lock(mutex_);
  for (;;) {
    // Several writes made during one sync are all covered by the next pass, which takes the newest
    // count as `upTo`.
    work_.wait(lock, [this] { return ending_ || (file_ && flushedWrites_ < writes_); });
    // `ending_` is checked first, so syncs still pending at the end are abandoned; the destructor
    // waits for them beforehand.
    if (ending_) return;
    const std::uint64_t upTo = writes_;
    const int descriptor = fileno(file_);
    flushing_ = true;
    // The lock is released during the sync so that writers do not wait on the disk.
    lock.unlock();
#ifdef _WIN32
    const bool flushed = _commit(descriptor) == 0;
#else
    const bool flushed = fdatasync(descriptor) == 0;
#endif
    // errno is captured before relocking so that later calls cannot change it.
    const int error = errno;
    lock.lock();
    flushing_ = false;
    flushedWrites_ = std::max(flushedWrites_, upTo);
    // A new failure replaces any stored error that has not been reported yet.
    if (!flushed) flushError_ = IoError{path_.string(), std::generic_category().message(error)};
    done_.notify_all();
  }
}

void JournalFile::Remove() {
  std::unique_lock lock(mutex_);
  // A journal this run did not start (one left by another run, which is
  // still to be recovered) is not this run's to remove.
  if (!file_) return;
  CloseWhenIdle(lock);
  std::error_code ignored;
  // Errors are ignored. `file_` is null afterwards, so Append refuses until the next Start.
  std::filesystem::remove(path_, ignored);
}

}  // namespace drib
