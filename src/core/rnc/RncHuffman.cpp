/*
 * Derives Huffman code lengths from symbol counts by repeatedly merging the two lightest nodes,
 * numbers the codes canonically from those lengths, and finds how many leading length fields a
 * table must send.
 */
#include "core/rnc/RncHuffman.h"

#include <vector>

namespace drib {

RncCodeLengths BuildRncCodeLengths(const RncSymbolCounts& counts) {
  struct Node {
    std::uint64_t weight;
    int parent;
  };
  std::vector<Node> nodes;
  std::vector<int> leafOfSymbol(kRncSymbolCount, -1);
  std::vector<int> open;
  for (int symbol = 0; symbol < kRncSymbolCount; ++symbol) {
    if (counts[symbol] == 0) continue;
    leafOfSymbol[symbol] = static_cast<int>(nodes.size());
    open.push_back(static_cast<int>(nodes.size()));
    nodes.push_back({counts[symbol], -1});
  }

  RncCodeLengths lengths{};
  // A lone used symbol still needs a one-bit code, since a length of zero would mark it unused.
  if (open.size() == 1) {
    for (int symbol = 0; symbol < kRncSymbolCount; ++symbol)
      if (leafOfSymbol[symbol] >= 0) lengths[symbol] = 1;
    return lengths;
  }
  // A linear scan over at most 16 open nodes; on equal weights, the one earlier in open wins.
  auto takeLightest = [&] {
    std::size_t best = 0;
    for (std::size_t i = 1; i < open.size(); ++i)
      if (nodes[open[i]].weight < nodes[open[best]].weight) best = i;
    const int node = open[best];
    open.erase(open.begin() + static_cast<std::ptrdiff_t>(best));
    return node;
  };
  while (open.size() > 1) {
    const int first = takeLightest();
    const int second = takeLightest();
    const int parent = static_cast<int>(nodes.size());
    nodes.push_back({nodes[first].weight + nodes[second].weight, -1});
    nodes[first].parent = parent;
    nodes[second].parent = parent;
    open.push_back(parent);
  }
  for (int symbol = 0; symbol < kRncSymbolCount; ++symbol) {
    int depth = 0;
    // The depth counts parents up to the root; unused symbols start at -1 and stay at 0.
    for (int node = leafOfSymbol[symbol]; node >= 0 && nodes[node].parent >= 0; node = nodes[node].parent) ++depth;
    lengths[symbol] = static_cast<std::uint8_t>(depth);
  }
  return lengths;
}

RncCodes RncCanonicalCodes(const RncCodeLengths& lengths) {
  RncCodes codes{};
  std::uint32_t code = 0;
  for (int length = 1; length < kRncSymbolCount; ++length) {
    for (int symbol = 0; symbol < kRncSymbolCount; ++symbol)
      if (lengths[symbol] == length) codes[symbol] = static_cast<std::uint16_t>(code++);
    // For example, lengths 2, 1, 2 for symbols 0, 1, 2 give symbol 1 the code 0, then symbols 0
    // and 2 the codes 10 and 11.
    code <<= 1;
  }
  return codes;
}

int RncTableSize(const RncCodeLengths& lengths) {
  int size = kRncSymbolCount;
  while (size > 0 && lengths[size - 1] == 0) --size;
  return size;
}

}  // namespace drib
