#include <algorithm>
#include <array>
#include <initializer_list>
#include <span>
#include <unordered_set>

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

using Span = std::span<std::uint8_t>;

// A text from the document as a message shows it: a name or value of any
// length is cut, at a character's start, so that a message stays a line.
std::string Cut(std::string_view text, std::size_t longest = 64) {
  if (text.size() <= longest) return std::string(text);
  std::size_t end = longest;
  while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) --end;
  return std::string(text.substr(0, end)) + "...";
}

void AppendMember(std::string& path, std::string_view name) {
  if (!path.empty()) path += '.';
  path += Cut(name);
}
void AppendElement(std::string& path, std::size_t index) { path += "[" + std::to_string(index) + "]"; }

std::string Member(std::string path, std::string_view name) {
  AppendMember(path, name);
  return path;
}
std::string Element(std::string path, std::size_t index) {
  AppendElement(path, index);
  return path;
}

std::string Quoted(std::string_view text) { return "\"" + Cut(text) + "\""; }

std::string ListOf(std::span<const std::string_view> labels) {
  if (labels.size() > 8) return "one of the " + std::to_string(labels.size()) + " codes";
  std::string list;
  for (std::string_view label : labels) list += (list.empty() ? "" : ", ") + Quoted(label);
  return "one of " + list;
}

// Checks a document against the record layout, fills the file image and
// notes every problem on the way.
class Reader {
 public:
  explicit Reader(std::vector<FieldProblem>& problems) : problems_(problems) {}

  void Problem(const std::string& path, std::string reason) { problems_.push_back({path, std::move(reason)}); }

  // The members of an object, each named in `names`; problems for any other
  // and for any missing one. False when `json` is not an object at all.
  bool Fields(const Json& json, const std::string& path, std::initializer_list<std::string_view> names,
              std::initializer_list<std::string_view> optional = {}) {
    if (!json.is_object()) {
      Problem(path, "must be an object with the fields " + Join(names));
      return false;
    }
    for (const auto& item : json.items()) {
      const std::string& key = item.key();
      const auto known = [&key](std::string_view name) { return name == key; };
      if (std::none_of(names.begin(), names.end(), known) && std::none_of(optional.begin(), optional.end(), known))
        Problem(Member(path, key), "is not a field here");
    }
    for (std::string_view name : names)
      if (!json.contains(std::string(name))) Problem(Member(path, name), "is missing");
    return true;
  }

  std::optional<int> Integer(const Json& json, const std::string& path, int low, int high) {
    const std::string range = std::to_string(low) + ".." + std::to_string(high);
    if (!json.is_number_integer()) {
      Problem(path, "must be a whole number " + range);
      return std::nullopt;
    }
    const bool inRange = json.is_number_unsigned()
                             ? json.get<std::uint64_t>() <= static_cast<std::uint64_t>(high)
                             : json.get<std::int64_t>() >= low && json.get<std::int64_t>() <= high;
    if (!inRange) {
      Problem(path, json.dump() + " is outside " + range);
      return std::nullopt;
    }
    return static_cast<int>(json.get<std::int64_t>());
  }

  std::optional<Bytes> HexBytes(const Json& json, const std::string& path, std::optional<std::size_t> width) {
    const std::string expected =
        width ? std::to_string(*width * 2) + " hexadecimal digits" : std::string("hexadecimal digits, two a byte");
    std::optional<Bytes> bytes = json.is_string() ? FromHex(json.get<std::string>()) : std::nullopt;
    if (!bytes || (width && bytes->size() != *width)) {
      Problem(path, "must be " + expected);
      return std::nullopt;
    }
    return bytes;
  }

  void Byte(const Json& json, const std::string& path, std::uint8_t& byte) {
    if (auto value = Integer(json, path, 0, 255)) byte = static_cast<std::uint8_t>(*value);
  }

  // A label of the table, or a number up to `highest` (a byte the table has no label for, too).
  void Labelled(const Json& json, const std::string& path, std::span<const std::string_view> labels,
                std::uint8_t& byte, int highest = 255) {
    if (!json.is_string()) {
      if (auto value = Integer(json, path, 0, highest)) byte = static_cast<std::uint8_t>(*value);
      return;
    }
    const auto found = std::find(labels.begin(), labels.end(), json.get<std::string>());
    if (found == labels.end()) return Problem(path, Quoted(json.get<std::string>()) + " is not " + ListOf(labels));
    byte = static_cast<std::uint8_t>(found - labels.begin());
  }

  void PositionFaceField(const Json& json, const std::string& path, std::uint8_t& byte) {
    if (!json.is_object()) return Byte(json, path, byte);
    if (!Fields(json, path, {"position", "face"})) return;
    std::uint8_t position = 0;
    const std::size_t problemsBefore = problems_.size();
    if (json.contains("position")) Labelled(json["position"], Member(path, "position"), kPositionLabels, position,
               static_cast<int>(kPositionLabels.size()) - 1);
    const std::optional<int> face =
        json.contains("face") ? Integer(json["face"], Member(path, "face"), 0, 2) : std::nullopt;
    if (face && problems_.size() == problemsBefore) byte = EncodePositionFace(position, *face);
  }

  void Skills(const Json& json, const std::string& path, Span bytes) {
    if (!Fields(json, path, {"PA", "VE", "HE", "TA", "CO", "SP", "FI"})) return;
    for (std::size_t i = 0; i < kSkillHeads.size(); ++i) {
      const std::string name = kSkillHeads[i];
      if (!json.contains(name)) continue;
      if (auto value = Integer(json[name], Member(path, name), 0, kSkillPlaces[i].mask))
        WriteSkill(bytes, kSkillPlaces[i], *value);
    }
  }

  void Text(const Json& json, const std::string& path, const TextForm& text, Span field) {
    if (json.is_string()) return EncodeText(json.get<std::string>(), path, text, field);
    if (!json.is_object()) return Problem(path, "must be text, or an object with \"text\" and \"bytes\"");
    if (!Fields(json, path, {"text", "bytes"})) return;
    if (!json.contains("bytes") || !json.contains("text")) return;
    const std::optional<Bytes> bytes = HexBytes(json["bytes"], Member(path, "bytes"), field.size());
    if (!bytes) return;
    if (!json["text"].is_string() || json["text"].get<std::string>() != text.Show(*bytes))
      return Problem(Member(path, "text"),
                     "is not the text of \"bytes\" (" + Quoted(text.Show(*bytes)) + "); change one and drop the other");
    std::copy(bytes->begin(), bytes->end(), field.begin());
  }

  void EncodeText(const std::string& utf8, const std::string& path, const TextForm& text, Span field) {
    auto encoded = text.Encode(utf8, field.size());
    if (auto* refusal = std::get_if<TextForm::Refusal>(&encoded)) return Problem(path, refusal->reason);
    const std::string& raw = std::get<std::string>(encoded);
    std::copy(raw.begin(), raw.end(), field.begin());
  }

  void Field(const RecordField& spec, const Json& json, const std::string& path, const TextForm& text,
             Span record) {
    const Span bytes = record.subspan(spec.offset, spec.width);
    switch (spec.kind) {
      case FieldKind::Number: return Byte(json, path, bytes[0]);
      case FieldKind::Word:
        if (auto value = Integer(json, path, 0, 65535)) {
          bytes[0] = static_cast<std::uint8_t>(*value >> 8);
          bytes[1] = static_cast<std::uint8_t>(*value & 0xFF);
        }
        return;
      case FieldKind::Hex:
        if (auto hex = HexBytes(json, path, spec.width)) std::copy(hex->begin(), hex->end(), bytes.begin());
        return;
      case FieldKind::Text: return Text(json, path, text, bytes);
      case FieldKind::Labelled: return Labelled(json, path, spec.labels, bytes[0]);
      case FieldKind::Lineup:
        if (!json.is_array() || json.size() != spec.width)
          return Problem(path, "must be a list of " + std::to_string(spec.width) + " player indices");
        for (std::size_t k = 0; k < spec.width; ++k) Byte(json[k], Element(path, k), bytes[k]);
        return;
      case FieldKind::PositionFace: return PositionFaceField(json, path, bytes[0]);
      case FieldKind::Skills: return Skills(json, path, bytes);
    }
  }

  template <std::size_t N>
  void Record(const std::array<RecordField, N>& fields, const Json& json, const std::string& path,
              const TextForm& text, Span record, std::initializer_list<std::string_view> extra) {
    std::vector<std::string_view> names;
    for (const RecordField& spec : fields) names.push_back(spec.name);
    if (!json.is_object()) return Problem(path, "must be an object");
    for (const auto& [key, value] : json.items())
      if (std::find(names.begin(), names.end(), key) == names.end() &&
          std::find(extra.begin(), extra.end(), key) == extra.end())
        Problem(Member(path, key), "is not a field here");
    for (const RecordField& spec : fields) {
      const std::string name(spec.name);
      if (!json.contains(name))
        Problem(Member(path, name), "is missing");
      else
        Field(spec, json[name], Member(path, name), text, record);
    }
  }

  void Team(const Json& json, const std::string& path, const TextForm& text, Span record) {
    Record(kTeamFields, json, path, text, record, {"players"});
    if (!json.is_object() || !json.contains("players")) {
      if (json.is_object()) Problem(Member(path, "players"), "is missing");
      return;
    }
    const Json& players = json["players"];
    const std::string playersPath = Member(path, "players");
    if (!players.is_array() || players.size() != TeamRecord::kPlayerCount)
      return Problem(playersPath, "must be a list of exactly 16 players");
    for (std::size_t j = 0; j < TeamRecord::kPlayerCount; ++j)
      Record(kPlayerFields, players[j], Element(playersPath, j), text,
             record.subspan(TeamRecord::kHeadSize + j * PlayerRecord::kSize, PlayerRecord::kSize), {});
  }

 private:
  static std::string Join(std::initializer_list<std::string_view> names) {
    std::string list;
    for (std::string_view name : names) list += (list.empty() ? "" : ", ") + Quoted(name);
    return list;
  }

  std::vector<FieldProblem>& problems_;
};

}  // namespace

TeamFileImport ImportTeamFile(const Json& document) {
  TeamFileImport result;
  Reader reader(result.problems);
  if (!reader.Fields(document, "", {"format", "version", "codePage", "reserved0", "teamCount", "teams", "trailer"},
                     {"fileLength"}))
    return result;
  if (document.contains("format") && document["format"] != kTeamFileFormat)
    reader.Problem("format", std::string("must be \"") + kTeamFileFormat + "\"");
  if (document.contains("version") && document["version"] != kTeamFileFormatVersion)
    reader.Problem("version", "must be " + std::to_string(kTeamFileFormatVersion));
  const std::optional<int> codePage = document.contains("codePage") && document["codePage"].is_string()
                                          ? ParseCodePage(document["codePage"].get<std::string>())
                                          : std::nullopt;
  if (document.contains("codePage") && !codePage)
    reader.Problem("codePage", "must name a code page the editor offers, such as \"WINDOWS-1252\"");
  if (!result.ok()) return result;  // the rest cannot be read without a known format and code page
  const TextForm text(codePage.value_or(kDefaultCodePageNumber));

  const Json& teams = document["teams"];
  if (!teams.is_array() || teams.size() > TeamFile::kMaxTeams)
    return reader.Problem("teams", "must be a list of at most 255 teams"), result;
  if (auto count = reader.Integer(document["teamCount"], "teamCount", 0, 255); count && *count != int(teams.size()))
    reader.Problem("teamCount", "is " + std::to_string(*count) + " but \"teams\" holds " +
                                    std::to_string(teams.size()) + " teams");

  // The file as the editor lays it out: whatever the number of teams, the
  // trailer follows the last of them.
  TeamFile file;
  if (auto reserved0 = reader.HexBytes(document["reserved0"], "reserved0", 1)) file.reserved0 = (*reserved0)[0];
  for (std::size_t i = 0; i < teams.size(); ++i) {
    std::array<std::uint8_t, TeamRecord::kSize> record{};
    reader.Team(teams[i], Element("teams", i), text, Span(record));
    file.teams.push_back(TeamRecord::FromBytes(record));
  }
  const std::optional<Bytes> trailer = reader.HexBytes(document["trailer"], "trailer", std::nullopt);
  if (trailer) file.trailer = *trailer;
  if (TeamFileSize(file) > TeamFile::kMaxFileSize)  // only a trailer can make it so: the teams are at most 255
    reader.Problem("trailer", "makes a team file of " + std::to_string(TeamFileSize(file)) +
                                  " bytes; the editor opens team files of at most " +
                                  std::to_string(TeamFile::kMaxFileSize) + " bytes");
  Bytes& image = result.image;
  image = TeamFileImage(file);

  if (document.contains("fileLength")) {
    // A file shorter than its count promises: the bytes it lacks are zeros in the document.
    const int fullLength = static_cast<int>(image.size());
    const auto length = reader.Integer(document["fileLength"], "fileLength", 0, fullLength - 1);
    if (length && trailer && !trailer->empty())
      reader.Problem("fileLength", "cannot be given with a \"trailer\"");
    else if (length && std::any_of(image.begin() + *length, image.end(), [](std::uint8_t b) { return b != 0; }))
      reader.Problem("fileLength", "would cut off bytes that are not zero");
    else if (length)
      image.resize(static_cast<std::size_t>(*length));
  }
  return result;
}

namespace {

// Where the parser stands in a document, as a field path such as
// "teams[3].players[7].skills.VE", so that a value it cannot take is named.
class ParsePath {
 public:
  void Note(Json::parse_event_t event, const Json& parsed) {
    switch (event) {
      case Json::parse_event_t::object_start: levels_.push_back({false, 0, {}}); break;
      case Json::parse_event_t::array_start: levels_.push_back({true, 0, {}}); break;
      case Json::parse_event_t::key:
        if (!levels_.empty()) {
          levels_.back().key = parsed.get_ref<const std::string&>();
          ++levels_.back().members;
        }
        break;
      case Json::parse_event_t::object_end:
      case Json::parse_event_t::array_end:
        if (!levels_.empty()) levels_.pop_back();
        ElementDone();
        break;
      case Json::parse_event_t::value: ElementDone(); break;
    }
  }

  std::size_t depth() const { return levels_.size(); }

  // The path, cut after its first levels when it is long: each level is
  // appended in place, so that the path of a deep place costs its length.
  std::string Path() const {
    constexpr std::size_t kLongest = 200;
    std::string path;
    for (const Level& level : levels_) {
      if (path.size() > kLongest) return path + "...";
      if (level.array) AppendElement(path, level.index);
      else AppendMember(path, level.key);
    }
    return path;
  }

  // The members of the object being read so far.
  std::size_t members() const { return levels_.empty() ? 0 : levels_.back().members; }

 private:
  struct Level {
    bool array;
    std::size_t index;  // of the element being read
    std::string key;    // of the member being read
    std::size_t members = 0;
  };
  void ElementDone() {
    if (!levels_.empty() && levels_.back().array) ++levels_.back().index;
  }
  std::vector<Level> levels_;
};

// The library's words, not its error number; what it quotes of the document is cut.
std::string LibraryWords(const Json::exception& error) {
  std::string reason = error.what();
  if (const auto bracket = reason.find("] "); reason.starts_with("[json.exception") && bracket != std::string::npos)
    reason.erase(0, bracket + 2);
  return Cut(reason, 200);
}

// No document of a team file nests deeper (the document, its teams, a team,
// its players, a player, his skills: 6) nor has objects of more members than
// these bounds, far above both. A document beyond them is refused as
// soon as the parser meets it: the library's work on deeper nesting and on
// more members of one object grows faster than the document.
constexpr std::size_t kDeepestNesting = 32;
constexpr std::size_t kMostMembers = 256;

// Thrown from the parser's callback to stop it at a document beyond the bounds.
struct BeyondBounds {
  FieldProblem problem;
};

}  // namespace

TeamFileImport ImportTeamFileText(std::string_view text) {
  // The parser keeps one of two members of the same name; a document that
  // names a field twice is refused instead, as either value may be the meant one.
  std::vector<std::unordered_set<std::string>> keysOfOpenObjects;
  std::vector<FieldProblem> repeated;
  ParsePath position;
  const auto noteEvents = [&](int, Json::parse_event_t event, Json& parsed) {
    position.Note(event, parsed);
    if (position.depth() > kDeepestNesting)
      throw BeyondBounds{{position.Path(), "nests lists and objects more than " + std::to_string(kDeepestNesting) +
                                               " deep; a team file's document nests 6"}};
    if (position.members() > kMostMembers)
      throw BeyondBounds{{position.Path(), "is one of more than " + std::to_string(kMostMembers) +
                                               " fields of one object; no object of a team file's document has so "
                                               "many"}};
    if (event == Json::parse_event_t::object_start) keysOfOpenObjects.emplace_back();
    if (event == Json::parse_event_t::object_end && !keysOfOpenObjects.empty()) keysOfOpenObjects.pop_back();
    if (event == Json::parse_event_t::key && !keysOfOpenObjects.empty()) {
      const std::string& key = parsed.get_ref<const std::string&>();
      if (!keysOfOpenObjects.back().insert(key).second)
        repeated.push_back({"", "the field \"" + Cut(key) + "\" is given twice in one object"});
    }
    return true;
  };
  Json document;
  try {
    document = Json::parse(text, noteEvents);
  } catch (const BeyondBounds& beyond) {
    return TeamFileImport{{}, {beyond.problem}};
  } catch (const Json::parse_error& error) {
    return TeamFileImport{{}, {{"", "is not JSON: " + LibraryWords(error)}}};
  } catch (const Json::exception& error) {
    // Valid JSON the library cannot hold, such as a number beyond the range
    // of a double (1e400): refused like any other wrong value, at its field.
    return TeamFileImport{{}, {{position.Path(), "cannot be read: " + LibraryWords(error)}}};
  }
  if (!repeated.empty()) return TeamFileImport{{}, repeated};
  return ImportTeamFile(document);
}

}  // namespace drib::exchange
