/*
 * Records edits of a team file as the byte differences between whole-file images. Record diffs the
 * new image against state_ and pushes a step; Undo and Redo write one side of a step's runs into
 * state_ and decode the file from it. Every diff and every undo is taken against state_, so it
 * must equal the file as last recorded, absorbed, undone or redone. Ids tell states apart for
 * Unsaved.
 */
#include "core/teamdata/EditHistory.h"

#include <algorithm>
#include <span>

namespace drib {

namespace {

// Equal bytes between two changed runs up to this many are kept in one run:
// a run of its own costs more than a few bytes.
constexpr std::size_t kJoinGap = 8;

// Bytes past the end read as zero, so images of different lengths compare as if the shorter were
// zero-filled.
std::uint8_t ByteAt(const Bytes& image, std::size_t i) { return i < image.size() ? image[i] : 0; }

Bytes Slice(const Bytes& image, std::size_t from, std::size_t to) {
  Bytes run(to - from, 0);
  for (std::size_t i = from; i < to; ++i) run[i - from] = ByteAt(image, i);
  return run;
}

// Sets `image` to `size` bytes (new bytes zero) and writes one side of each run into it.
void Apply(Bytes& image, const std::vector<ByteChange>& changes, bool after, std::size_t size) {
  // The resize comes first, so the runs' zero padding past `size` is cut off. For example, undoing
  // a growth from 100 to 120 bytes writes only bytes 95..99 of a run at 95..119.
  image.resize(size, 0);
  for (const ByteChange& change : changes) {
    const Bytes& bytes = after ? change.after : change.before;
    for (std::size_t i = 0; i < bytes.size() && change.offset + i < size; ++i) image[change.offset + i] = bytes[i];
  }
}

const std::string kNoName;

}  // namespace

std::vector<ByteChange> DiffImages(const Bytes& before, const Bytes& after) {
  std::vector<ByteChange> changes;
  const std::size_t length = std::max(before.size(), after.size());
  std::size_t i = 0;
  while (i < length) {
    if (ByteAt(before, i) == ByteAt(after, i)) {
      ++i;
      continue;
    }
    const std::size_t start = i;
    std::size_t end = i + 1;  // one past the last differing byte of the run
    // A differing byte up to 8 equal bytes after the run joins it. Differences at 10 and 19 give
    // one run 10..19, while differences at 10 and 20 give two runs.
    for (std::size_t j = end; j < length && j - end <= kJoinGap; ++j)
      if (ByteAt(before, j) != ByteAt(after, j)) end = j + 1;
    // Slice zero-fills past either image's end, so both sides have the same length.
    changes.push_back({start, Slice(before, start, end), Slice(after, start, end)});
    i = end;
  }
  return changes;
}

std::optional<std::size_t> EditStep::FirstTeam() const {
  for (const ByteChange& change : changes) {
    const std::size_t end = change.offset + change.after.size();
    // Runs come in rising offset, so the first run reaching past the record start holds the lowest
    // changed record. Its offset is clamped to that start before dividing by the record size.
    if (end > TeamFile::kRecordsOffset)
      return (std::max(change.offset, TeamFile::kRecordsOffset) - TeamFile::kRecordsOffset) / TeamRecord::kSize;
  }
  return std::nullopt;
}

std::optional<EditStep::PlayerPlace> EditStep::OnlyPlayer() const {
  std::optional<PlayerPlace> place;
  for (const ByteChange& change : changes) {
    // Bytes before the records belong to no team, so any run there rules out a single player.
    if (change.offset < TeamFile::kRecordsOffset || change.after.empty()) return std::nullopt;
    const auto placeOf = [](std::size_t offset) -> std::optional<PlayerPlace> {
      const std::size_t inRecord = (offset - TeamFile::kRecordsOffset) % TeamRecord::kSize;
      // Bytes of the record before its players field are team fields, not a player's.
      if (inRecord < TeamRecord::Offset::players) return std::nullopt;
      return PlayerPlace{(offset - TeamFile::kRecordsOffset) / TeamRecord::kSize,
                         (inRecord - TeamRecord::Offset::players) / PlayerRecord::kSize};
    };
    const auto first = placeOf(change.offset);
    const auto last = placeOf(change.offset + change.after.size() - 1);
    const auto same = [](const std::optional<PlayerPlace>& a, const std::optional<PlayerPlace>& b) {
      return a && b && a->team == b->team && a->player == b->player;
    };
    // Both ends of every run must fall in the same player of the same team.
    if (!same(first, last) || (place && !same(place, first))) return std::nullopt;
    place = first;
  }
  return place;
}

std::size_t EditStep::MemoryUse() const {
  // A name capacity of 15 or less is taken to live inside the string object and adds nothing.
  std::size_t bytes = sizeof(EditStep) + (name.capacity() > 15 ? name.capacity() : 0) +
                      changes.capacity() * sizeof(ByteChange);
  for (const ByteChange& change : changes) bytes += change.before.capacity() + change.after.capacity();
  return bytes;
}

void EditHistory::Reset(const TeamFile& file) {
  state_ = TeamFileImage(file);
  steps_.clear();
  applied_ = 0;
  stepBytes_ = 0;
  // The new base id is drawn from nextId_, so an id is never reused across resets. Setting
  // savedAt_ to it makes Unsaved false.
  baseId_ = nextId_++;
  savedAt_ = baseId_;
  typingGoesOn_ = false;
  letGo_ = 0;
}

void EditHistory::Absorb(const TeamFile& file) {
  state_ = TeamFileImage(file);
  // The current id is left as it is, so the absorbed change is not unsaved.
  typingGoesOn_ = false;
}

bool EditHistory::Record(const TeamFile& file, const std::string& name, std::uint64_t typingBox) {
  Bytes image = TeamFileImage(file);
  if (image == state_) return false;
  // Merging needs a typing record just before, nothing undone, and a last step of the same box.
  const bool merges = typingBox != 0 && typingGoesOn_ && applied_ == steps_.size() && applied_ > 0 &&
                      steps_.back().typingBox == typingBox;
  typingGoesOn_ = typingBox != 0;
  if (merges) {
    EditStep& last = steps_.back();
    // A fresh id makes a save taken before this keystroke read as unsaved again.
    last.id = nextId_++;
    Bytes before = state_;
    // This rebuilds the state before the last step on a copy, so one diff covers all its
    // keystrokes.
    Apply(before, last.changes, false, last.sizeBefore);
    stepBytes_ -= last.MemoryUse();
    last.changes = DiffImages(before, image);
    last.sizeAfter = image.size();
    state_ = std::move(image);
    if (last.changes.empty()) {
      // Typed back to what the box held before the step: no step is left.
      steps_.pop_back();
      --applied_;
      return true;
    }
    stepBytes_ += last.MemoryUse();
    return true;
  }
  // A new step ends any redo.
  DropRedoSteps();
  EditStep step{nextId_++, name, typingBox, state_.size(), image.size(), DiffImages(state_, image)};
  state_ = std::move(image);
  Push(std::move(step));
  return true;
}

void EditHistory::DropRedoSteps() {
  while (steps_.size() > applied_) {
    stepBytes_ -= steps_.back().MemoryUse();
    steps_.pop_back();
  }
}

void EditHistory::Push(EditStep step) {
  stepBytes_ += step.MemoryUse();
  steps_.push_back(std::move(step));
  applied_ = steps_.size();
  KeepWithinLimits();
}

void EditHistory::KeepWithinLimits() {
  // A single step over the byte limit is let go too, leaving nothing to undo.
  while (!steps_.empty() && (steps_.size() > limits_.steps || stepBytes_ > limits_.bytes)) {
    // The dropped step's id is the state before the new front, so CurrentId stays right even when
    // applied_ reaches 0.
    baseId_ = steps_.front().id;
    stepBytes_ -= steps_.front().MemoryUse();
    steps_.pop_front();
    --applied_;
    ++letGo_;
  }
}

// kNoName lets an empty result be returned by reference.
const std::string& EditHistory::UndoName() const { return CanUndo() ? steps_[applied_ - 1].name : kNoName; }

const std::string& EditHistory::RedoName() const { return CanRedo() ? steps_[applied_].name : kNoName; }

const EditStep* EditHistory::Undo(TeamFile& file) {
  if (!CanUndo()) return nullptr;
  typingGoesOn_ = false;
  const EditStep& step = steps_[--applied_];
  // Writing the before side at sizeBefore also restores the earlier file length.
  Apply(state_, step.changes, false, step.sizeBefore);
  file = DecodeTeamFile(state_);
  return &step;
}

const EditStep* EditHistory::Redo(TeamFile& file) {
  if (!CanRedo()) return nullptr;
  typingGoesOn_ = false;
  const EditStep& step = steps_[applied_++];
  Apply(state_, step.changes, true, step.sizeAfter);
  file = DecodeTeamFile(state_);
  return &step;
}

}  // namespace drib
