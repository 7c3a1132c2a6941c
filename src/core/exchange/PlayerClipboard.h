#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "core/teamdata/PlayerRecord.h"

namespace drib {

// The players copied during this run, in order of copying, and which of them
// the next paste uses. It only grows and lives as long as the program.
class PlayerClipboard {
 public:
  void Copy(const PlayerRecord& player) { entries_.push_back(player); }
  bool empty() const { return entries_.empty(); }
  const std::vector<PlayerRecord>& entries() const { return entries_; }

  std::size_t pasteSource() const { return pasteSource_; }
  void setPasteSource(std::size_t row) { pasteSource_ = row; }
  // The entry a paste uses; none while nothing has been copied.
  const PlayerRecord* PasteEntry() const { return pasteSource_ < entries_.size() ? &entries_[pasteSource_] : nullptr; }

 private:
  std::vector<PlayerRecord> entries_;
  std::size_t pasteSource_ = 0;
};

// The list row of a copied player, its fields joined by two blanks: shirt
// number, the name's bytes without any zero byte, position label,
// nationality label, price label. A nationality or price beyond its table
// (damaged data) shows as "?".
std::string ClipboardRowText(const PlayerRecord& player);

}  // namespace drib
