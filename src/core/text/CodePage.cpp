#include "text/CodePage.h"

#include <iconv.h>

#include <optional>
#include <stdexcept>

namespace drib {
namespace {

class Converter {
 public:
  Converter(const char* to, const char* from) : handle_(iconv_open(to, from)) {
    if (handle_ == reinterpret_cast<iconv_t>(-1))
      throw std::runtime_error(std::string("No conversion from ") + from + " to " + to);
  }
  ~Converter() { iconv_close(handle_); }
  Converter(const Converter&) = delete;
  Converter& operator=(const Converter&) = delete;

  // Converts one character's bytes; false when the character has no equivalent.
  bool Convert(std::string_view in, std::string& out) {
    iconv(handle_, nullptr, nullptr, nullptr, nullptr);
    char buffer[16];
    char* inPtr = const_cast<char*>(in.data());
    std::size_t inLeft = in.size();
    char* outPtr = buffer;
    std::size_t outLeft = sizeof buffer;
    if (iconv(handle_, &inPtr, &inLeft, &outPtr, &outLeft) == static_cast<std::size_t>(-1) || inLeft != 0)
      return false;
    out.append(buffer, static_cast<std::size_t>(outPtr - buffer));
    return true;
  }

 private:
  iconv_t handle_;
};

std::size_t Utf8SequenceLength(unsigned char lead) {
  if (lead < 0x80) return 1;
  if ((lead & 0xE0) == 0xC0) return 2;
  if ((lead & 0xF0) == 0xE0) return 3;
  if ((lead & 0xF8) == 0xF0) return 4;
  return 0;
}

// A byte the code page leaves undefined stands for the control character of
// the same number (as the system's own conversion does), so that every byte
// survives a round trip through the display.
void AppendControlCharacter(unsigned char byte, std::string& out) {
  out.push_back(static_cast<char>(0xC0 | (byte >> 6)));
  out.push_back(static_cast<char>(0x80 | (byte & 0x3F)));
}

std::optional<char> ControlCharacterByte(std::string_view sequence) {
  if (sequence.size() != 2 || static_cast<unsigned char>(sequence[0]) != 0xC2) return std::nullopt;
  const auto second = static_cast<unsigned char>(sequence[1]);
  if (second < 0x80 || second > 0x9F) return std::nullopt;
  return static_cast<char>(second);
}

}  // namespace

std::string CodePageToUtf8(std::string_view raw, const char* codePage) {
  Converter converter("UTF-8", codePage);
  std::string out;
  out.reserve(raw.size());
  for (char c : raw) {
    if (static_cast<unsigned char>(c) < 0x80) {
      out.push_back(c);
    } else if (!converter.Convert(std::string_view(&c, 1), out)) {
      AppendControlCharacter(static_cast<unsigned char>(c), out);
    }
  }
  return out;
}

std::string Utf8ToCodePage(std::string_view utf8, const char* codePage) {
  Converter converter(codePage, "UTF-8");
  std::string out;
  out.reserve(utf8.size());
  for (std::size_t i = 0; i < utf8.size();) {
    const std::size_t length = Utf8SequenceLength(static_cast<unsigned char>(utf8[i]));
    if (length == 0 || i + length > utf8.size()) {
      ++i;
      continue;
    }
    if (length == 1) {
      out.push_back(utf8[i]);
    } else if (!converter.Convert(utf8.substr(i, length), out)) {
      out.push_back(ControlCharacterByte(utf8.substr(i, length)).value_or('?'));
    }
    i += length;
  }
  return out;
}

bool IsKnownCodePage(const char* codePage) {
  const iconv_t handle = iconv_open("UTF-8", codePage);
  if (handle == reinterpret_cast<iconv_t>(-1)) return false;
  iconv_close(handle);
  return true;
}

}  // namespace drib
