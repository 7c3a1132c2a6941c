#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace drib {

// Names of files in UTF-8, as the command line and the documents give them.
// A path made from a narrow string takes it in the system's own narrow
// encoding, which on Windows is the ANSI code page (with some libraries) and
// misses any name outside it; a path made from UTF-8 code units always
// becomes the right wide name there, and the same bytes elsewhere.
std::filesystem::path PathFromUtf8(std::string_view name);

// The path's name in UTF-8, for messages and documents.
std::string Utf8OfPath(const std::filesystem::path& path);

}  // namespace drib
