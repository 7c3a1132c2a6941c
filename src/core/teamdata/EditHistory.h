#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "core/common/Bytes.h"
#include "core/teamdata/TeamFile.h"

namespace drib {

// The bytes of one run of a team file image that a step changed, as they
// were before and after it (both of the same length).
struct ByteChange {
  std::size_t offset = 0;
  Bytes before;
  Bytes after;
};

// One undoable edit of the open team file: the runs of bytes it changed and
// the length of the file on either side of it.
struct EditStep {
  std::uint64_t id = 0;
  std::string name;
  std::uint64_t typingBox = 0;  // the box whose keystrokes merge into this step; 0 for none
  std::size_t sizeBefore = 0;
  std::size_t sizeAfter = 0;
  std::vector<ByteChange> changes;

  // The team of the first changed byte of a record, if any record changed.
  std::optional<std::size_t> FirstTeam() const;
  // The player, when every changed byte lies in one player record of one team.
  struct PlayerPlace {
    std::size_t team;
    std::size_t player;
  };
  std::optional<PlayerPlace> OnlyPlayer() const;
  std::size_t MemoryUse() const;
};

// The edit history of one open team file. It keeps the file's state after
// the last recorded change (its whole image, the bytes after the last record
// included) and makes each later difference a step, so any
// command that changes the file can be undone without undo code of its own,
// and undo puts back exactly the bytes that were there. The oldest steps go
// first once the history holds more steps or bytes than its limits.
class EditHistory {
 public:
  struct Limits {
    std::size_t steps = 1000;
    std::size_t bytes = 16u << 20;
  };
  EditHistory() = default;
  explicit EditHistory(Limits limits) : limits_(limits) {}

  // Another file opened (or the file emptied): no steps, nothing unsaved.
  void Reset(const TeamFile& file);

  // Makes what changed since the last state a step. Keystrokes of one box in
  // a row (the same nonzero `typingBox`, with nothing undone, redone, saved
  // or absorbed between) extend the step before. Returns false when nothing
  // changed.
  bool Record(const TeamFile& file, const std::string& name, std::uint64_t typingBox = 0);

  // Takes the file as it is now as the last state without a step: changes
  // the program makes by itself (showing a team) are neither undoable nor
  // unsaved. The typing step before is over.
  void Absorb(const TeamFile& file);

  bool CanUndo() const { return applied_ > 0; }
  bool CanRedo() const { return applied_ < steps_.size(); }
  const std::string& UndoName() const;  // empty when there is nothing to undo
  const std::string& RedoName() const;

  // Put `file` back to before the last step (after the next undone step) and
  // return that step; `file` must be in the last state. Does nothing, and
  // returns null, when there is no such step. The step stays valid until the
  // next change of the history.
  const EditStep* Undo(TeamFile& file);
  const EditStep* Redo(TeamFile& file);

  // The state now is what the file on disk holds.
  void MarkSaved() {
    savedAt_ = CurrentId();
    typingGoesOn_ = false;
  }
  // The state differs from the one last opened or saved.
  bool Unsaved() const { return savedAt_ != CurrentId(); }

  std::size_t StepCount() const { return steps_.size(); }
  // The steps in force, oldest first: steps 0 .. AppliedCount() - 1. A step
  // that changes (a keystroke merged into it) gets a new id.
  std::size_t AppliedCount() const { return applied_; }
  const EditStep& StepAt(std::size_t index) const { return steps_[index]; }
  // How many steps the history has let go of to keep within its limits
  // since it was reset: they stay in force but can no longer be undone.
  std::uint64_t LetGoCount() const { return letGo_; }
  std::size_t MemoryUse() const { return stepBytes_; }

 private:
  std::uint64_t CurrentId() const { return applied_ > 0 ? steps_[applied_ - 1].id : baseId_; }
  void DropRedoSteps();
  void Push(EditStep step);
  void KeepWithinLimits();

  Limits limits_;
  Bytes state_;  // the image of the file in its last state
  std::deque<EditStep> steps_;
  std::size_t applied_ = 0;    // steps_[0 .. applied_) are done, the rest undone
  std::uint64_t nextId_ = 1;
  std::uint64_t baseId_ = 0;   // the id of the state before steps_[0]
  std::uint64_t savedAt_ = 0;  // the id of the state on disk
  std::size_t stepBytes_ = 0;
  bool typingGoesOn_ = false;  // the last step may take the next keystroke of its box
  std::uint64_t letGo_ = 0;
};

// The runs of bytes in which `after` differs from `before`; the shorter
// image counts as zero-filled. Runs closer than a few bytes are joined.
std::vector<ByteChange> DiffImages(const Bytes& before, const Bytes& after);

}  // namespace drib
