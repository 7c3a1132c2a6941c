#pragma once

#include <optional>
#include <string>

#include "core/common/Bytes.h"

namespace drib {

// Unpacks RNC method 1 or 2 bytes. Bytes come back only when the header is
// whole, the packed data matches its CRC, unpacks without breaking a rule of
// its format to exactly the header's size, and matches the other CRC;
// otherwise `problem` says what is wrong, in words fit for the user. Bytes
// after the packed data are ignored. A header announcing more than
// kRncMaxUnpackedSize bytes, the most the packer packs again, is refused
// before anything is unpacked, so no forged header makes it ask for more
// memory than that.
std::optional<Bytes> UnpackRnc(const Bytes& packed, std::string& problem);

}  // namespace drib
