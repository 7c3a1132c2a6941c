#include "core/rnc/RncPacker.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "core/rnc/RncBitWriter.h"
#include "core/rnc/RncFormat.h"
#include "core/rnc/RncHuffman.h"
#include "core/rnc/RncMatchFinder.h"
#include "core/rnc/RncParser.h"

namespace drib {
namespace {

constexpr std::size_t kMaxChunks = 255;
constexpr int kSearchDepth = 32;  // tree nodes compared per position
// Positions inside a match at least this long are not searched: the match
// itself is almost always the best way across them.
constexpr std::uint32_t kLongMatch = 256;

struct SymbolCounts {
  RncSymbolCounts literalRun{};
  RncSymbolCounts distance{};
  RncSymbolCounts length{};
};

SymbolCounts CountSymbols(const std::vector<RncPair>& pairs) {
  SymbolCounts counts;
  for (const RncPair& pair : pairs) {
    ++counts.literalRun[RncValueSymbol(pair.literals)];
    if (pair.length == 0) continue;
    ++counts.distance[RncValueSymbol(pair.distance - 1)];
    ++counts.length[RncValueSymbol(pair.length - kRncMinMatch)];
  }
  return counts;
}

// Each symbol costs its code length under the counts; an unused one a little
// more than the longest code, as adding it would lengthen others.
std::array<std::uint32_t, kRncSymbolCount> PricesOf(const RncSymbolCounts& counts) {
  const RncCodeLengths lengths = BuildRncCodeLengths(counts);
  const std::uint32_t longest = *std::max_element(lengths.begin(), lengths.end());
  std::array<std::uint32_t, kRncSymbolCount> prices{};
  for (int symbol = 0; symbol < kRncSymbolCount; ++symbol)
    prices[symbol] = lengths[symbol] ? lengths[symbol] : longest + 2;
  return prices;
}

std::uint64_t TableBits(const RncSymbolCounts& counts) {
  const RncCodeLengths lengths = BuildRncCodeLengths(counts);
  std::uint64_t bits = 5 + 4 * RncTableSize(lengths);
  for (int symbol = 0; symbol < kRncSymbolCount; ++symbol)
    bits += std::uint64_t{counts[symbol]} * (lengths[symbol] + RncExtraBitCount(symbol));
  return bits;
}

// The exact size of the chunk's part of the stream.
std::uint64_t ChunkBits(const std::vector<RncPair>& pairs) {
  const SymbolCounts counts = CountSymbols(pairs);
  std::uint64_t bits = TableBits(counts.literalRun) + TableBits(counts.distance) + TableBits(counts.length) + 16;
  for (const RncPair& pair : pairs) bits += 8 * std::uint64_t{pair.literals};
  return bits;
}

class Table {
 public:
  explicit Table(const RncSymbolCounts& counts)
      : lengths_(BuildRncCodeLengths(counts)), codes_(RncCanonicalCodes(lengths_)) {}

  void WriteLengths(RncBitWriter& writer) const {
    const int size = RncTableSize(lengths_);
    writer.WriteBits(size, 5);
    for (int symbol = 0; symbol < size; ++symbol) writer.WriteBits(lengths_[symbol], 4);
  }

  void WriteValue(RncBitWriter& writer, std::uint32_t value) const {
    const int symbol = RncValueSymbol(value);
    writer.WriteCode(codes_[symbol], lengths_[symbol]);
    const int extra = RncExtraBitCount(symbol);
    writer.WriteBits(value & ((1u << extra) - 1), extra);
  }

 private:
  RncCodeLengths lengths_;
  RncCodes codes_;
};

class StreamWriter {
 public:
  StreamWriter(const Bytes& data, Bytes& stream) : data_(data), writer_(stream) { writer_.WriteBits(0, 2); }

  void WriteChunk(const std::vector<RncPair>& pairs) {
    const SymbolCounts counts = CountSymbols(pairs);
    const Table literalRuns(counts.literalRun), distances(counts.distance), lengths(counts.length);
    literalRuns.WriteLengths(writer_);
    distances.WriteLengths(writer_);
    lengths.WriteLengths(writer_);
    writer_.WriteBits(static_cast<std::uint32_t>(pairs.size()), 16);
    for (const RncPair& pair : pairs) {
      literalRuns.WriteValue(writer_, pair.literals);
      for (std::uint32_t i = 0; i < pair.literals; ++i) writer_.WriteByte(data_[unpacked_++]);
      NoteProgress();
      if (pair.length == 0) continue;
      distances.WriteValue(writer_, pair.distance - 1);
      lengths.WriteValue(writer_, pair.length - kRncMinMatch);
      unpacked_ += pair.length;
      NoteProgress();
    }
  }

  // An unpacker working in place puts the packed data at the end of a buffer
  // of the unpacked size plus the leeway, and must never overwrite bytes it
  // has yet to read: the leeway is how far its output ever runs ahead of its
  // input, beyond where it ends up. Before anything is unpacked the lead is
  // nought, so data that grows when packed needs at least its growth.
  std::size_t Leeway() const {
    const std::int64_t finalLead = static_cast<std::int64_t>(unpacked_) - static_cast<std::int64_t>(writer_.size());
    return static_cast<std::size_t>(std::max<std::int64_t>(maxLead_ - finalLead, 0));
  }

 private:
  void NoteProgress() {
    maxLead_ = std::max(maxLead_, static_cast<std::int64_t>(unpacked_) - static_cast<std::int64_t>(writer_.size()));
  }

  const Bytes& data_;
  RncBitWriter writer_;
  std::size_t unpacked_ = 0;
  std::int64_t maxLead_ = 0;
};

void FindChunkMatches(RncMatchFinder& finder, std::size_t start, std::size_t end, RncChunkMatches& candidates) {
  candidates.first.clear();
  candidates.matches.clear();
  std::vector<RncMatch> found;
  std::size_t searchFrom = start;
  for (std::size_t pos = start; pos < end; ++pos) {
    candidates.first.push_back(static_cast<std::uint32_t>(candidates.matches.size()));
    if (pos < searchFrom) {
      finder.Skip(pos);
      continue;
    }
    finder.Find(pos, end, found);
    candidates.matches.insert(candidates.matches.end(), found.begin(), found.end());
    if (!found.empty() && found.back().length >= kLongMatch) searchFrom = pos + found.back().length;
  }
  candidates.first.push_back(static_cast<std::uint32_t>(candidates.matches.size()));
}

// One cheapest-path parse, its codes priced from the symbol statistics of a
// quick lazy parse of the same chunk; further passes priced from the parse
// before gain nothing on team files. The smallest of the three splits is
// kept, so a chunk that does not compress at all becomes one literal run.
std::vector<RncPair> CheapestParse(std::size_t size, const RncChunkMatches& candidates) {
  std::vector<RncPair> lazy = LazyParseRncChunk(size, candidates);
  const SymbolCounts counts = CountSymbols(lazy);
  const RncPrices prices = {PricesOf(counts.literalRun), PricesOf(counts.distance), PricesOf(counts.length)};
  std::vector<RncPair> splits[] = {
      {{static_cast<std::uint32_t>(size), 0, 0}}, ParseRncChunk(size, candidates, prices), std::move(lazy)};
  std::vector<RncPair>* best = &splits[0];
  for (std::vector<RncPair>& split : splits)
    if (ChunkBits(split) < ChunkBits(*best)) best = &split;
  return std::move(*best);
}

}  // namespace

Bytes PackRncMethod1(const Bytes& data) {
  if (data.size() > kRncMaxUnpackedSize)
    throw RncPackRefused("It is too large to pack: the limit is " + std::to_string(kRncMaxUnpackedSize) + " bytes.");
  const std::size_t chunkSize = std::max(kRncChunkSize, (data.size() + kMaxChunks - 1) / kMaxChunks);

  Bytes stream;
  StreamWriter writer(data, stream);
  RncMatchFinder finder(data, kSearchDepth);
  RncChunkMatches candidates;
  std::size_t chunkCount = 0;
  std::size_t start = 0;
  do {
    const std::size_t end = std::min(data.size(), start + chunkSize);
    FindChunkMatches(finder, start, end, candidates);
    writer.WriteChunk(CheapestParse(end - start, candidates));
    ++chunkCount;
    start = end;
  } while (start < data.size());

  RncHeader header;
  header.method = 1;
  header.unpackedSize = static_cast<std::uint32_t>(data.size());
  header.packedSize = static_cast<std::uint32_t>(stream.size());
  header.unpackedCrc = RncCrc16(data.data(), data.size());
  header.packedCrc = RncCrc16(stream.data(), stream.size());
  const std::size_t leeway = writer.Leeway();
  if (leeway > kRncMaxLeeway)
    throw RncPackRefused("It does not compress: unpacking it in place would need " + std::to_string(leeway) +
                         " bytes of room, more than the " + std::to_string(kRncMaxLeeway) +
                         " an RNC header can state.");
  header.leeway = static_cast<std::uint8_t>(leeway);
  header.chunkCount = static_cast<std::uint8_t>(chunkCount);

  Bytes packed;
  packed.reserve(kRncHeaderSize + stream.size());
  AppendRncHeader(header, packed);
  packed.insert(packed.end(), stream.begin(), stream.end());
  return packed;
}

}  // namespace drib
