#include "core/text/gb.h"

#include <iconv.h>

#include <algorithm>
#include <cstdint>

namespace core {
namespace {

constexpr size_t kLongestText = 1023;
constexpr size_t kLongestCopy = 511;

// What the letters 'B' to 'N' stand for.
constexpr std::array<std::string_view, 13> kRareCharacters = {"祎", "惇", "郃", "玠", "彧", "珪", "胄",
                                                              "纮", "畯", "傕", "伷", "儁", "猇"};

bool isAscii(char byte) { return static_cast<unsigned char>(byte) < 0x80; }

class Converter {
 public:
  Converter(const char* from, const char* to) : descriptor_(iconv_open(to, from)) {}
  ~Converter() {
    if (isOpen()) iconv_close(descriptor_);
  }
  Converter(const Converter&) = delete;
  Converter& operator=(const Converter&) = delete;

  std::string convert(std::string_view text) {
    if (!isOpen() || text.empty()) return {};
    std::string converted(2 * text.size(), '\0');
    char* in = const_cast<char*>(text.data());  // iconv only reads through it.
    char* out = converted.data();
    size_t inLeft = text.size();
    size_t outLeft = converted.size();
    iconv(descriptor_, &in, &inLeft, &out, &outLeft);
    converted.resize(converted.size() - outLeft);
    return converted;
  }

 private:
  bool isOpen() const { return reinterpret_cast<intptr_t>(descriptor_) != -1; }

  iconv_t descriptor_;
};

// A rare character overwrites its letter and two filler bytes. A letter that is followed by a wider
// character stays, as overwriting half of that character would leave broken UTF-8.
void expandPlaceholders(std::string& text) {
  for (size_t i = 0; i < text.size(); ++i) {
    const char letter = text[i];
    const bool hasFiller = i + 2 < text.size() && isAscii(text[i + 1]) && isAscii(text[i + 2]);
    if (letter == 'A') {
      text[i] = '\n';
    } else if (letter >= 'B' && letter <= 'N' && hasFiller) {
      text.replace(i, 3, kRareCharacters[letter - 'B']);
    }
  }
}

}  // namespace

Gb Gb::cut(size_t limit) const {
  if (size() <= limit) return *this;
  size_t end = 0;
  for (size_t next = 0; next <= limit; next += isAscii(bytes_[next]) ? 1 : 2) end = next;
  return Gb(std::string_view(bytes_).substr(0, end));
}

Gb Gb::oneLine() const {
  Gb text = *this;
  std::ranges::replace_if(
      text.bytes_, [](unsigned char byte) { return byte < 0x20 || byte == 0x7F; }, ' ');
  return text;
}

std::string UtF_8(CodeSet from, CodeSet to, std::string_view text) {
  // Opening a converter costs far more than using it, and no two threads may share one.
  thread_local Converter toUtf8("gb2312", "utf-8");
  thread_local Converter toGb("utf-8", "gb2312");
  if (from == to) return std::string(text);
  return (to == CodeSet::Utf8 ? toUtf8 : toGb).convert(text);
}

std::string a2u(const Gb& text, Placeholders placeholders) {
  if (text.empty()) return " ";
  std::string utf8 =
      UtF_8(CodeSet::Gb2312, CodeSet::Utf8, std::string_view(text.bytes()).substr(0, kLongestText));
  if (placeholders == Placeholders::On) expandPlaceholders(utf8);
  return utf8;
}

Gb u2a(std::string_view utf8) {
  return Gb::fromBytes(UtF_8(CodeSet::Utf8, CodeSet::Gb2312, utf8.substr(0, kLongestText)));
}

bool convertsWhole(std::string_view utf8) {
  return UtF_8(CodeSet::Gb2312, CodeSet::Utf8, u2a(utf8).bytes()) == utf8;
}

std::string gbkcopy(const Gb& text, Placeholders placeholders) {
  return a2u(text.cut(kLongestCopy), placeholders);
}

std::string gbkcopy2(const Gb& text) { return gbkcopy(text, Placeholders::On); }

}  // namespace core
