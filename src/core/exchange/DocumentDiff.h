#pragma once

#include <string>
#include <vector>

#include "core/exchange/Json.h"

namespace drib::exchange {

// One field that differs between two documents, by its path
// ("teams[2].players[5].skills.VE"), with both values in short form;
// "(none)" stands for a field or list entry only one side has.
struct FieldChange {
  std::string path;
  std::string before;
  std::string after;
  bool operator==(const FieldChange&) const = default;
};

// The fields that differ, in document order. Lists are compared entry by
// entry; a whole team or player only one side has is one change.
std::vector<FieldChange> DiffDocuments(const Json& before, const Json& after);

}  // namespace drib::exchange
