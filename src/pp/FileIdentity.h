#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <system_error>

namespace drib::pp {

// What tells one file from another however it is named: its device and file
// number where the system has them. Found through the name as given, so it
// works also in folders whose absolute path is longer than the system allows.
std::optional<std::string> FileIdentity(const std::filesystem::path& path, std::error_code& ec);

}  // namespace drib::pp
