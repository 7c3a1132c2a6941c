#pragma once

#include <optional>
#include <string>

#include "common/Bytes.h"

namespace drib::pp {

// Unpacks RNC method 1 or 2 bytes with libancient. Bytes come back only when
// the header is whole, the packed data matches its CRC, and the output has the
// header's size and matches the other CRC; otherwise `problem` says what is
// wrong, in words fit for the user. Bytes after the packed data are ignored.
std::optional<Bytes> UnpackRnc(const Bytes& packed, std::string& problem);

}  // namespace drib::pp
