#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace drib {

// The folder, beside the files, in which the packer pp keeps the packed
// original of every file it unpacks, under the file's own name, until it
// packs the file again.
inline constexpr const char* kUnpackRecordFolder = "pp-unpacked";

// The files of `folder` that pp unpacked and has not packed again, by name,
// sorted: the entries of its record. None when there is no record or it
// cannot be read; a record that is a link or no folder lists nothing, as pp
// never uses it.
std::vector<std::string> FilesLeftUnpacked(const std::filesystem::path& folder);

}  // namespace drib
