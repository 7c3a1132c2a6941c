/*
 * Turns an unpacked team file image into a JSON document that names every field. The team count is
 * read from its fixed offset, and the image is zero-filled to cover every record the count
 * promises. Each team record becomes an object built by RecordJson from the kTeamFields table,
 * with its players built from kPlayerFields. Bytes that no field names go out as hexadecimal, so
 * that importing the document can rebuild the file exactly. A file cut short is marked by its real
 * length.
 */
#include <algorithm>
#include <span>

#include "core/exchange/Hex.h"
#include "core/exchange/RecordFields.h"
#include "core/exchange/SkillPlaces.h"
#include "core/exchange/TeamFileJson.h"
#include "core/exchange/TextForm.h"
#include "core/teamdata/PositionFace.h"
#include "core/teamdata/ReferenceTables.h"
#include "core/teamdata/TeamFile.h"
#include "core/text/CodePage.h"

namespace drib::exchange {
namespace {

using Field = std::span<const std::uint8_t>;

// A byte inside the table becomes its label; any other byte stays a plain number, so a byte with
// no label still comes back on import.
Json LabelOrNumber(std::uint8_t byte, std::span<const std::string_view> labels) {
  if (byte < labels.size()) return std::string(labels[byte]);
  return byte;
}

Json PositionFaceJson(std::uint8_t byte) {
  const PositionFace decoded = DecodePositionFace(byte);
  // The object form is used only when encoding its position and face gives back this very byte;
  // any other byte stays a number, so that no byte changes on the way back.
  if (!decoded.face || EncodePositionFace(decoded.position, *decoded.face) != byte) return byte;
  return Json{{"position", std::string(kPositionLabels[static_cast<std::size_t>(decoded.position)])},
              {"face", *decoded.face}};
}

Json SkillsJson(Field bytes) {
  Json skills = Json::object();
  // Each skill is read from its place in the shared field bytes and keyed by its head.
  for (std::size_t i = 0; i < kSkillHeads.size(); ++i) skills[kSkillHeads[i]] = ReadSkill(bytes, kSkillPlaces[i]);
  return skills;
}

Json TextJson(Field field, const TextForm& text) {
  // Text that writes back to the same bytes is a bare string; otherwise the hex bytes go along
  // with the text and decide the result on import.
  if (text.IsPlain(field)) return text.Show(field);
  return Json{{"text", text.Show(field)}, {"bytes", ToHex(field)}};
}

Json FieldJson(const RecordField& spec, Field record, const TextForm& text) {
  const Field bytes = record.subspan(spec.offset, spec.width);
  switch (spec.kind) {
    case FieldKind::Number: return bytes[0];
    // Big-endian: the bytes 0x01, 0x2C give 300.
    case FieldKind::Word: return bytes[0] * 256 + bytes[1];
    case FieldKind::Hex: return ToHex(bytes);
    case FieldKind::Text: return TextJson(bytes, text);
    case FieldKind::Labelled: return LabelOrNumber(bytes[0], spec.labels);
    case FieldKind::Lineup: return Json(std::vector<int>(bytes.begin(), bytes.end()));
    case FieldKind::PositionFace: return PositionFaceJson(bytes[0]);
    case FieldKind::Skills: return SkillsJson(bytes);
  }
  // Reached only for a kind outside the enumerators, and gives null.
  return nullptr;
}

template <std::size_t N>
Json RecordJson(const std::array<RecordField, N>& fields, Field record, const TextForm& text) {
  Json json = Json::object();
  for (const RecordField& spec : fields) json[std::string(spec.name)] = FieldJson(spec, record, text);
  return json;
}

Json TeamJson(Field record, const TextForm& text) {
  Json team = RecordJson(kTeamFields, record, text);
  Json players = Json::array();
  // Player j starts after the team head, at kHeadSize + j * PlayerRecord::kSize within the team
  // record.
  for (std::size_t j = 0; j < TeamRecord::kPlayerCount; ++j)
    players.push_back(RecordJson(kPlayerFields, record.subspan(TeamRecord::kHeadSize + j * PlayerRecord::kSize,
                                                               PlayerRecord::kSize),
                                 text));
  team["players"] = std::move(players);
  return team;
}

}  // namespace

Json ExportTeamFile(const Bytes& image, int codePage) {
  const TextForm text(codePage);
  // A file too short to hold the count byte counts as zero teams.
  const std::size_t count = image.size() > TeamFile::kCountOffset ? image[TeamFile::kCountOffset] : 0;
  const std::size_t recordsEnd = TeamFile::RecordOffset(count);
  // A file shorter than its count promises reads as if zero-filled; its length is kept aside.
  Bytes whole = image;
  // For example, an image that ends 10 bytes before recordsEnd gets 10 zero bytes appended in the
  // copy, so each subspan below stays inside it.
  if (whole.size() < recordsEnd) whole.resize(recordsEnd, 0);

  Json document = Json::object();
  document["format"] = kTeamFileFormat;
  document["version"] = kTeamFileFormatVersion;
  document["codePage"] = CodePageName(codePage);
  document["reserved0"] = ToHex(Field(whole).first(1));
  document["teamCount"] = count;
  Json teams = Json::array();
  for (std::size_t i = 0; i < count; ++i)
    teams.push_back(TeamJson(Field(whole).subspan(TeamFile::RecordOffset(i), TeamRecord::kSize), text));
  document["teams"] = std::move(teams);
  // Everything after the last record; this is empty when the file ends there or was padded.
  document["trailer"] = ToHex(Field(whole).subspan(recordsEnd));
  // Written only for a short file, so that import can cut the padding zeros off again.
  if (image.size() < recordsEnd) document["fileLength"] = image.size();
  return document;
}

}  // namespace drib::exchange
