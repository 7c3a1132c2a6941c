#pragma once

#include <array>
#include <cstddef>
#include <span>
#include <string_view>

namespace drib::exchange {

// How a field's bytes are shown in an exported document.
enum class FieldKind {
  Number,        // one byte, 0..255
  Word,          // two bytes, big-endian, 0..65535
  Hex,           // bytes the editor never interprets, as hexadecimal
  Text,          // a text field in the code page
  Labelled,      // one byte shown as its label when the table has one
  Lineup,        // sixteen bytes, each a player index
  PositionFace,  // position label and face, or the byte when it holds no face
  Skills,        // the seven skills, PA a whole byte and six nibbles
};

struct RecordField {
  std::string_view name;
  std::size_t offset;
  std::size_t width;
  FieldKind kind;
  std::span<const std::string_view> labels = {};
};

// The team fields before the player records, and the fields of a player,
// in record order; together they name every byte of a record once.
extern const std::array<RecordField, 21> kTeamFields;
extern const std::array<RecordField, 11> kPlayerFields;

}  // namespace drib::exchange
