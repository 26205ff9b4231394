/*
 * Converts text between CP932 and UTF-8, and cuts, compares and parses it. Pure ASCII skips the
 * conversion; other text goes through a converter that each thread keeps for each direction.
 */
#include "base/text.h"

#include <iconv.h>

#include <algorithm>

namespace hextale {
namespace {

class Converter {
 public:
  Converter(const char* from, const char* to) : handle_(iconv_open(to, from)) {}
  ~Converter() { iconv_close(handle_); }
  Converter(const Converter&) = delete;
  Converter& operator=(const Converter&) = delete;

  std::string Convert(std::string_view text) {
    // Three bytes for each input byte are enough: a half-width katakana takes one byte in CP932
    // and three in UTF-8.
    std::string result(text.size() * 3, '\0');
    char* in = const_cast<char*>(text.data());
    char* out = result.data();
    size_t inLeft = text.size();
    size_t outLeft = result.size();
    // On an error iconv leaves `in` at the offending byte, so one byte is replaced and conversion
    // resumes after it. A three-byte UTF-8 character that CP932 lacks thus becomes three question
    // marks.
    while (iconv(handle_, &in, &inLeft, &out, &outLeft) == size_t(-1) && inLeft > 0) {
      *out++ = '?';
      --outLeft;
      ++in;
      --inLeft;
    }
    result.resize(result.size() - outLeft);
    return result;
  }

 private:
  iconv_t handle_;
};

bool IsAscii(std::string_view text) {
  return std::ranges::all_of(text, [](uint8_t byte) { return byte < 0x80; });
}

char Lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

}  // namespace

std::string Cp932(std::string_view utf8) {
  if (IsAscii(utf8)) return std::string(utf8);
  thread_local Converter converter("UTF-8", "CP932");
  return converter.Convert(utf8);
}

std::string Utf8(std::string_view cp932) {
  if (IsAscii(cp932)) return std::string(cp932);
  thread_local Converter converter("CP932", "UTF-8");
  return converter.Convert(cp932);
}

std::string_view CutText(std::string_view text, size_t maxBytes) {
  if (text.size() <= maxBytes) return text;
  size_t end = 0;
  // Steps over whole characters and keeps the last boundary within the limit. For two double-byte
  // characters and a limit of 3, `next` goes 0, 2, 4 and `end` stays at 2.
  for (size_t next = 0; next <= maxBytes; next += CharacterLength(text.substr(next))) end = next;
  return text.substr(0, end);
}

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  // The second byte of a double-byte character can have the value of an ASCII letter, so trail
  // bytes must match exactly.
  bool isTrail = false;
  for (size_t i = 0; i < a.size(); ++i) {
    if (isTrail ? a[i] != b[i] : Lower(a[i]) != Lower(b[i])) return false;
    isTrail = !isTrail && IsLeadByte(a[i]);
  }
  return true;
}

int32_t ParseInt(std::string_view text) {
  text.remove_prefix(std::min(text.find_first_not_of(" \t"), text.size()));
  const bool negative = text.starts_with('-');
  if (negative || text.starts_with('+')) text.remove_prefix(1);
  // Unsigned arithmetic wraps when there are too many digits: "4294967297" gives 1. Text without
  // digits gives 0.
  uint32_t value = 0;
  for (const char c : text) {
    if (c < '0' || c > '9') break;
    value = value * 10 + (c - '0');
  }
  return static_cast<int32_t>(negative ? -value : value);
}

}  // namespace hextale
