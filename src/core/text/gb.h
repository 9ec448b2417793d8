// GB2312 text, as the servers and the tables hold it. Everything that is shown is UTF-8 in a plain
// std::string, so a text that has not been converted cannot reach a label.
#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <utility>

namespace core {

class Gb {
 public:
  Gb() = default;
  // Takes bytes that are GB2312 already, up to the first NUL.
  static Gb fromBytes(std::string_view bytes) { return Gb(bytes.substr(0, bytes.find('\0'))); }

  const std::string& bytes() const { return bytes_; }
  size_t size() const { return bytes_.size(); }
  bool empty() const { return bytes_.empty(); }

  // The longest beginning that fits `limit` bytes without splitting a character.
  Gb cut(size_t limit) const;
  // Every line break or other control byte as a space, for a text shown in a row one line high. No byte of
  // a GB2312 character is one.
  Gb oneLine() const;

  friend Gb operator+(Gb left, const Gb& right) {
    left.bytes_ += right.bytes_;
    return left;
  }
  friend bool operator==(const Gb&, const Gb&) = default;

 private:
  explicit Gb(std::string_view bytes) : bytes_(bytes) {}

  std::string bytes_;
};

// A NUL-padded text of fixed width, in a message or in the game state. One that arrives full has no
// terminator; one that is assigned always keeps room for it.
template <size_t Width>
struct GbField {
  std::array<char, Width> bytes{};

  GbField() = default;
  GbField(const Gb& text) { text.cut(Width - 1).bytes().copy(bytes.data(), Width); }

  Gb text() const { return Gb::fromBytes({bytes.data(), Width}); }
  operator Gb() const { return text(); }
  bool empty() const { return bytes[0] == '\0'; }
  void clear() { bytes = {}; }

  friend bool operator==(const GbField& left, const GbField& right) { return left.text() == right.text(); }
};

// A lord's nickname.
using Name = GbField<13>;

// With placeholders on, 'A' is a line break and 'B' to 'N' stand for rare characters of names. They are
// for the game's own texts, never for what a player typed.
enum class Placeholders { Off, On };

// To UTF-8, as far as the text converts. An empty text gives one space.
std::string a2u(const Gb& text, Placeholders placeholders = Placeholders::Off);

// From UTF-8, as far as the text converts.
Gb u2a(std::string_view utf8);

// Whether GB2312 has every character of the text.
bool convertsWhole(std::string_view utf8);

// a2u of no more than the first 511 bytes; `gbkcopy2` has placeholders on.
std::string gbkcopy(const Gb& text, Placeholders placeholders);
std::string gbkcopy2(const Gb& text);

// Converts between two code sets, up to the first character that the one or the other lacks.
enum class CodeSet { Gb2312, Utf8 };
std::string UtF_8(CodeSet from, CodeSet to, std::string_view text);

inline namespace literals {
inline Gb operator""_gb(const char* utf8, size_t size) { return u2a({utf8, size}); }
}  // namespace literals

}  // namespace core
