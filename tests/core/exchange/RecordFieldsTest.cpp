#include <gtest/gtest.h>

#include <vector>

#include "core/exchange/RecordFields.h"
#include "core/exchange/TextForm.h"
#include "core/teamdata/TeamRecord.h"

namespace drib::exchange {
namespace {

// Every byte of a record belongs to exactly one named field, so that an
// exported document holds the whole record.
template <std::size_t N>
std::vector<int> Coverage(const std::array<RecordField, N>& fields, std::size_t size) {
  std::vector<int> owners(size, 0);
  for (const RecordField& field : fields)
    for (std::size_t i = field.offset; i < field.offset + field.width && i < size; ++i) ++owners[i];
  return owners;
}

TEST(RecordFields, NameEveryByteOnce) {
  EXPECT_EQ(Coverage(kTeamFields, TeamRecord::kHeadSize), std::vector<int>(TeamRecord::kHeadSize, 1));
  EXPECT_EQ(Coverage(kPlayerFields, PlayerRecord::kSize), std::vector<int>(PlayerRecord::kSize, 1));
}

TEST(TextForm, PlainOnlyWhenTheTextGivesBackTheBytes) {
  const TextForm text(1252);
  const struct {
    std::vector<std::uint8_t> field;
    bool plain;
  } cases[] = {
      {{'A', 'B', 0, 0}, true},
      {{'A', 'B', 'C', 'D'}, true},             // full width, no terminator
      {{0xDC, 'X', 0, 0}, true},                // Ü
      {{'A', 0, 'B', 0}, false},                // a byte after the first zero
      {{'A', 0x81, 0, 0}, false},               // undefined in the code page
      {{'A', 0x07, 0, 0}, false},               // a control byte
      {{0, 0, 0, 0}, true},
  };
  for (const auto& c : cases) EXPECT_EQ(text.IsPlain(c.field), c.plain) << text.Show(c.field);
}

TEST(TextForm, EncodeFillsWithZerosAndRefusesWhatDoesNotFit) {
  const TextForm text(1252);
  EXPECT_EQ(std::get<std::string>(text.Encode("M\xC3\x9C", 4)), std::string("M\xDC\0\0", 4));
  EXPECT_EQ(std::get<std::string>(text.Encode("ABCD", 4)), "ABCD");
  EXPECT_TRUE(std::holds_alternative<TextForm::Refusal>(text.Encode("ABCDE", 4)));
  EXPECT_TRUE(std::holds_alternative<TextForm::Refusal>(text.Encode("\xE4\xB8\xAD", 4)));
  // Another code page holds other letters: Cyrillic in WINDOWS-1251.
  const TextForm cyrillic(1251);
  EXPECT_EQ(std::get<std::string>(cyrillic.Encode("\xD0\x98", 2)), std::string("\xC8\0", 2));  // И
}

}  // namespace
}  // namespace drib::exchange
