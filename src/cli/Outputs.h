#pragma once

#include <optional>
#include <string>
#include <vector>

#include "Console.h"
#include "common/Bytes.h"

namespace drib::cli {

// What is written: a team file, or a document (JSON, CSV) that is none.
enum class Written { kTeamFile, kDocument };

// Why `output` must not be written, unless the user says so with --force:
// it is an existing team file (TEAM.nnn, also through a link) and what is
// written is no team file, or it is an existing file of another kind and a
// team file would replace it. Standard output ("-") is never refused.
std::optional<std::string> ReplacementRefused(const std::string& output, Written what);

// Whether `output` is the same file as one of `inputs` (none is "-").
bool IsOneOf(const std::string& output, const std::vector<std::string>& inputs);

// Writes `bytes` to standard output for "-", else replaces the file whole;
// false after reporting a failure.
bool WriteOutput(const std::string& output, const Bytes& bytes, Console& console);

}  // namespace drib::cli
