/*
 * Lists the differences between two JSON documents as field changes. Each change has a dotted path
 * and short before and after texts. Diff walks both trees together, by key into objects and by
 * index into arrays, and Short renders every value it reports as one line.
 */
#include "core/exchange/DocumentDiff.h"

#include <algorithm>

namespace drib::exchange {
namespace {

constexpr std::size_t kLongest = 48;

// A value as one short line: numbers and texts as they are, a team or player
// by its name, long hexadecimal runs cut with their byte count.
std::string Short(const Json& value) {
  if (value.is_object()) {
    // A team or player object is shown by its name, checking teamName first. The name value itself
    // goes through Short again.
    for (const char* name : {"teamName", "playerName"})
      if (value.contains(name)) return Short(value[name]);
    if (value.contains("text")) return Short(value["text"]);
    return "{...}";
  }
  if (value.is_array() && value.size() > 16) return "[" + std::to_string(value.size()) + " entries]";
  if (value.is_string() && value.get_ref<const std::string&>().size() > kLongest) {
    const std::string& text = value.get_ref<const std::string&>();
    return "\"" + text.substr(0, kLongest) + "...\" (" + std::to_string(text.size()) + " characters)";
  }
  // An indent of -1 keeps the output on one line. The replace handler substitutes invalid UTF-8
  // instead of throwing.
  return value.dump(-1, ' ', false, Json::error_handler_t::replace);
}

std::string Member(const std::string& path, const std::string& name) {
  return path.empty() ? name : path + "." + name;
}

void Diff(const Json& a, const Json& b, const std::string& path, std::vector<FieldChange>& changes) {
  // Equal subtrees add nothing, so only the parts that differ are reported.
  if (a == b) return;
  if (a.is_object() && b.is_object()) {
    for (const auto& [key, value] : a.items())
      if (b.contains(key))
        Diff(value, b[key], Member(path, key), changes);
      else
        changes.push_back({Member(path, key), Short(value), "(none)"});
    for (const auto& [key, value] : b.items())
      if (!a.contains(key)) changes.push_back({Member(path, key), "(none)", Short(value)});
    return;
  }
  // A non-empty array of at most 16 entries whose first entry is not an object is reported as one
  // change. Longer arrays, arrays of objects, and an empty one on either side are compared entry
  // by entry below.
  if (a.is_array() && b.is_array() && a.size() <= 16 && b.size() <= 16 && !a.empty() && !a[0].is_object()) {
    // A short list of numbers (a line-up) reads best whole.
    changes.push_back({path, Short(a), Short(b)});
    return;
  }
  if (a.is_array() && b.is_array()) {
    for (std::size_t i = 0; i < std::max(a.size(), b.size()); ++i) {
      const std::string at = path + "[" + std::to_string(i) + "]";
      // An entry present on one side only is paired with "(none)" on the other.
      if (i >= b.size())
        changes.push_back({at, Short(a[i]), "(none)"});
      else if (i >= a.size())
        changes.push_back({at, "(none)", Short(b[i])});
      else
        Diff(a[i], b[i], at, changes);
    }
    return;
  }
  // This covers differing scalars and mismatched kinds, such as a number against an object. At the
  // root the path is empty.
  changes.push_back({path, Short(a), Short(b)});
}

}  // namespace

std::vector<FieldChange> DiffDocuments(const Json& before, const Json& after) {
  std::vector<FieldChange> changes;
  Diff(before, after, "", changes);
  return changes;
}

}  // namespace drib::exchange
