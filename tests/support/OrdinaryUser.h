#pragma once

// Permission bits bind an ordinary user, never the superuser. A test of what
// a user sees on a file or folder they may not read takes, while one of these
// lives, the identity of the ordinary user "nobody" when it runs as the
// superuser (effective ids only, so the superuser is back at its end); run by
// an ordinary user, it changes nothing. Either way the bits bind.
#ifndef _WIN32
#include <sys/types.h>
#include <unistd.h>

#include <stdexcept>

namespace drib::testing {

class OrdinaryUser {
 public:
  static constexpr uid_t kNobody = 65534;

  OrdinaryUser() {
    if (geteuid() != 0) return;
    savedGroup_ = getegid();
    if (setegid(kNobody) != 0 || seteuid(kNobody) != 0) {
      Restore();
      throw std::runtime_error("cannot take the identity of an ordinary user");
    }
    dropped_ = true;
  }
  ~OrdinaryUser() {
    if (dropped_) Restore();
  }
  OrdinaryUser(const OrdinaryUser&) = delete;
  OrdinaryUser& operator=(const OrdinaryUser&) = delete;

 private:
  void Restore() {
    [[maybe_unused]] const int user = seteuid(0);
    [[maybe_unused]] const int group = setegid(savedGroup_);
  }

  bool dropped_ = false;
  gid_t savedGroup_ = 0;
};

}  // namespace drib::testing
#endif
