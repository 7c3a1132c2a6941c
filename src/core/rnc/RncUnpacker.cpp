#include "core/rnc/RncUnpacker.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <utility>

#include "core/rnc/RncBitReader.h"
#include "core/rnc/RncFormat.h"
#include "core/rnc/RncHuffman.h"
#include "core/rnc/RncMatchFinder.h"
#include "core/rnc/RncPacker.h"

namespace drib {
namespace {

// The output, never longer than the header says nor copying from before its
// start.
class Output {
 public:
  explicit Output(std::size_t size) : bytes_(size) {}

  bool Full() const { return filled_ == bytes_.size(); }

  template <typename Reader>
  void Literals(Reader& reader, std::uint32_t count) {
    Need(count);
    reader.Bytes(bytes_.data() + filled_, count);
    filled_ += count;
  }

  void Copy(std::uint32_t distance, std::uint32_t length) {
    if (distance == 0 || distance > filled_) throw RncStreamBroken();
    Need(length);
    std::uint8_t* to = bytes_.data() + filled_;
    const std::uint8_t* from = to - distance;
    if (distance >= length) {
      std::memcpy(to, from, length);
    } else {
      // The copy overlaps the bytes it makes, so it goes byte by byte.
      for (std::uint32_t i = 0; i < length; ++i) to[i] = from[i];
    }
    filled_ += length;
  }

  Bytes Take() { return std::move(bytes_); }

 private:
  void Need(std::size_t count) const {
    if (count > bytes_.size() - filled_) throw RncStreamBroken();
  }

  Bytes bytes_;
  std::size_t filled_ = 0;
};

// A method 1 Huffman table, decoded canonically: the codes of each length
// follow on from those of the length before (see RncCanonicalCodes). Codes
// up to kQuickBits long are looked up at once by the next bits of the
// stream; longer ones are walked bit by bit.
class Method1Table {
 public:
  // Up to 16 code lengths of 4 bits after their count in 5 bits.
  explicit Method1Table(RncMethod1Reader& reader) {
    const std::uint32_t size = reader.Bits(5);
    if (size > kRncSymbolCount) throw RncStreamBroken();
    RncCodeLengths lengths{};  // 0: the symbol is not used
    for (std::uint32_t symbol = 0; symbol < size; ++symbol) {
      const std::uint32_t length = reader.Bits(4);
      if (length != 0) ++countOfLength_[length];
      lengths[symbol] = static_cast<std::uint8_t>(length);
    }
    int next = 0;
    for (int length = 1; length < kRncSymbolCount; ++length)
      for (int symbol = 0; symbol < kRncSymbolCount; ++symbol)
        if (lengths[symbol] == length) symbols_[next++] = static_cast<std::uint8_t>(symbol);
    FillQuickTable();
  }

  // A symbol's value: symbols 0 and 1 are themselves, a higher one the bits
  // below its top bit.
  std::uint32_t Value(RncMethod1Reader& reader) const {
    const int symbol = Symbol(reader);
    const int extra = RncExtraBitCount(symbol);
    return extra == 0 ? static_cast<std::uint32_t>(symbol) : (1u << extra) | reader.Bits(extra);
  }

 private:
  static constexpr int kQuickBits = 9;

  struct QuickEntry {
    std::uint8_t symbol = 0;
    std::uint8_t length = 0;  // 0: the code is longer than kQuickBits, or none
  };

  // The codes as Symbol walks them: those of each length follow on from the
  // codes of the length before. A code is sent most significant bit first, so
  // the stream's next bits, taken least significant first, hold it reversed:
  // every entry whose low bits are the reversed code stands for it. Shorter
  // codes are entered last, so that where a damaged table gives one string of
  // bits two codes, the entry is the one the walk meets first.
  void FillQuickTable() {
    std::array<std::uint32_t, kRncSymbolCount> firstCode{};
    std::array<int, kRncSymbolCount> firstIndex{};
    std::uint32_t first = 0;
    int index = 0;
    for (int length = 1; length < kRncSymbolCount; ++length) {
      firstCode[length] = first;
      firstIndex[length] = index;
      index += static_cast<int>(countOfLength_[length]);
      first = (first + countOfLength_[length]) << 1;
    }
    for (int length = kQuickBits; length >= 1; --length) {
      for (std::uint32_t i = 0; i < countOfLength_[length]; ++i) {
        const std::uint32_t code = firstCode[length] + i;
        if (code >= (1u << length)) break;  // beyond every string of this length
        std::uint32_t reversed = 0;
        for (int bit = 0; bit < length; ++bit) reversed |= ((code >> (length - 1 - bit)) & 1u) << bit;
        const QuickEntry entry{symbols_[firstIndex[length] + i], static_cast<std::uint8_t>(length)};
        for (std::uint32_t high = 0; high < (1u << (kQuickBits - length)); ++high)
          quick_[reversed | (high << length)] = entry;
      }
    }
  }

  int Symbol(RncMethod1Reader& reader) const {
    const std::uint32_t ahead = reader.Peek16();
    const QuickEntry quick = quick_[ahead & ((1u << kQuickBits) - 1)];
    if (quick.length != 0) {
      reader.Bits(quick.length);
      return quick.symbol;
    }
    std::uint32_t code = 0;   // the bits read so far
    std::uint32_t first = 0;  // the first code of the current length
    int index = 0;            // of that code's symbol in symbols_
    for (int length = 1; length < kRncSymbolCount; ++length) {
      code |= (ahead >> (length - 1)) & 1u;
      const std::uint32_t count = countOfLength_[length];
      if (code >= first && code - first < count) {
        reader.Bits(length);
        return symbols_[index + (code - first)];
      }
      index += static_cast<int>(count);
      first = (first + count) << 1;
      code <<= 1;
    }
    throw RncStreamBroken();  // no symbol has this code
  }

  std::array<std::uint32_t, kRncSymbolCount> countOfLength_{};
  std::array<std::uint8_t, kRncSymbolCount> symbols_{};  // by length, then symbol
  std::array<QuickEntry, 1u << kQuickBits> quick_{};
};

// Method 1: chunks of three tables (literal run lengths, match distances,
// match lengths) and a count of pairs, each a literal run and, but for the
// last, a match.
void UnpackMethod1(RncMethod1Reader& reader, Output& out) {
  while (!out.Full()) {
    const Method1Table literalRuns(reader), distances(reader), lengths(reader);
    const std::uint32_t pairs = reader.Bits(16);
    for (std::uint32_t pair = 1; pair <= pairs; ++pair) {
      out.Literals(reader, literalRuns.Value(reader));
      if (pair == pairs) break;
      const std::uint32_t distance = distances.Value(reader) + 1;
      out.Copy(distance, lengths.Value(reader) + kRncMinMatch);
    }
  }
}

// A method 2 match distance: a prefix code for its high bits, then its low
// byte read whole.
std::uint32_t Method2Distance(RncMethod2Reader& reader) {
  std::uint32_t high = 0;
  if (reader.Bit()) {
    high = static_cast<std::uint32_t>(reader.Bit());
    if (reader.Bit()) {
      high = ((high << 1) | static_cast<std::uint32_t>(reader.Bit())) | 4;
      if (!reader.Bit()) high = (high << 1) | static_cast<std::uint32_t>(reader.Bit());
    } else if (high == 0) {
      high = static_cast<std::uint32_t>(reader.Bit()) + 2;
    }
  }
  return ((high << 8) | reader.Byte()) + 1;
}

// Method 2: fixed prefix codes. 0: a literal byte. 10: a match of 4 to 8
// bytes, or with the length code of 9 a run of 12 to 72 literals. 110: two
// bytes from up to 256 back. 1110: three bytes. 1111: a byte of the length
// less 8 for a match of 9 to 263 bytes; 0 there ends the chunk, and a further
// bit says whether another follows.
void UnpackMethod2(RncMethod2Reader& reader, Output& out) {
  while (!out.Full()) {
    if (!reader.Bit()) {
      out.Literals(reader, 1);
    } else if (!reader.Bit()) {
      std::uint32_t length = 4 + static_cast<std::uint32_t>(reader.Bit());
      if (reader.Bit()) length = ((length - 1) << 1) | static_cast<std::uint32_t>(reader.Bit());
      if (length == 9) {
        out.Literals(reader, (reader.Bits(4) << 2) + 12);
      } else {
        out.Copy(Method2Distance(reader), length);
      }
    } else if (!reader.Bit()) {
      out.Copy(std::uint32_t{reader.Byte()} + 1, 2);
    } else if (!reader.Bit()) {
      out.Copy(Method2Distance(reader), 3);
    } else {
      const std::uint32_t length = std::uint32_t{reader.Byte()} + 8;
      if (length == 8) {
        reader.Bit();
        continue;
      }
      out.Copy(Method2Distance(reader), length);
    }
  }
}

// The stream opens with two flags: one of no concern to unpacking, then
// whether the literals are encrypted with a key.
template <typename Reader>
bool NeedsKey(Reader& reader) {
  reader.Bit();
  return reader.Bit() != 0;
}

}  // namespace

std::optional<Bytes> UnpackRnc(const Bytes& packed, std::string& problem) {
  const auto refuse = [&problem](std::string why) -> std::optional<Bytes> {
    problem = std::move(why);
    return std::nullopt;
  };
  const std::optional<RncHeader> header = ReadRncHeader(packed);
  if (!header) {
    return refuse(IsRncPacked(packed) ? "It is truncated: the header alone takes " + std::to_string(kRncHeaderSize) +
                                            " bytes, the file has " + std::to_string(packed.size()) + "."
                                      : "It is not an RNC-packed file.");
  }
  const std::size_t end = kRncHeaderSize + header->packedSize;
  if (packed.size() < end) {
    return refuse("It is truncated: the header announces " + std::to_string(end) + " bytes, the file has " +
                  std::to_string(packed.size()) + ".");
  }
  if (header->unpackedSize > kRncMaxUnpackedSize) {
    return refuse("It is too large: it would unpack to " + std::to_string(header->unpackedSize) +
                  " bytes, more than the " + std::to_string(kRncMaxUnpackedSize) + " that can be packed again.");
  }
  const std::uint8_t* stream = packed.data() + kRncHeaderSize;
  if (RncCrc16(stream, header->packedSize) != header->packedCrc)
    return refuse("It is damaged: the packed data fails its CRC check.");

  const std::string keyed = "It is encrypted with a key, and cannot be unpacked without it.";
  Output out(header->unpackedSize);
  try {
    if (header->method == 1) {
      RncMethod1Reader reader(stream, header->packedSize);
      if (NeedsKey(reader)) return refuse(keyed);
      UnpackMethod1(reader, out);
    } else {
      RncMethod2Reader reader(stream, header->packedSize);
      if (NeedsKey(reader)) return refuse(keyed);
      UnpackMethod2(reader, out);
    }
  } catch (const RncStreamBroken&) {
    return refuse("It is damaged: the packed data does not unpack.");
  }
  Bytes unpacked = out.Take();
  if (RncCrc16(unpacked.data(), unpacked.size()) != header->unpackedCrc)
    return refuse("It is damaged: the unpacked data fails its CRC check.");
  return unpacked;
}

}  // namespace drib
