/*
 * Gives each test its own folder under the system's temporary folder, named from random numbers,
 * and removes that folder with everything in it when the object ends. Also declares the whole-file
 * byte and text helpers.
 */
#pragma once

#include <filesystem>
#include <random>
#include <string>

#include "core/common/Bytes.h"

namespace drib::testing {

// A fresh folder under the system's temporary folder, removed with its contents.
class TempDir {
 public:
  TempDir() {
    std::random_device seed;
    // The name joins two random_device draws, for example "drib-test-" then "4021" then "77".
    path_ = std::filesystem::temp_directory_path() / ("drib-test-" + std::to_string(seed()) + std::to_string(seed()));
    std::filesystem::create_directories(path_);
  }
  ~TempDir() {
    std::error_code ec;
    // Owner permissions are added back first so that remove_all can enter folders a test left
    // unreadable or unwritable, and errors go to ec so the destructor never throws.
    std::filesystem::permissions(path_, std::filesystem::perms::owner_all, std::filesystem::perm_options::add, ec);
    std::filesystem::remove_all(path_, ec);
  }
  // Without copies, only one object ever removes the folder.
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;

  const std::filesystem::path& path() const { return path_; }
  std::filesystem::path operator/(const std::string& name) const { return path_ / name; }

 private:
  std::filesystem::path path_;
};

Bytes ReadBytes(const std::filesystem::path& path);
void WriteBytes(const std::filesystem::path& path, const Bytes& bytes);
void WriteText(const std::filesystem::path& path, const std::string& text);
std::string ReadText(const std::filesystem::path& path);

}  // namespace drib::testing
