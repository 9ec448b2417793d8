// How values lie in a message body: little-endian, packed, with explicit padding.
//
// A request declares its layout once, and that declaration both writes and reads it:
//
//   struct Rename {
//     static constexpr int32_t kCode = 224;
//     core::Name name;
//     void fields(auto& wire) { wire(name, Padding{3}); }
//   };
//
// A request that is only its code leaves `fields` out.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <type_traits>
#include <vector>

#include "core/text/gb.h"
#include "core/text/utf8.h"

namespace core::wire {

using Bytes = std::vector<uint8_t>;

// Bytes that carry no field: written as zeros, skipped when read.
struct Padding {
  size_t size;
};

template <class T>
concept Number = std::is_integral_v<T> || std::is_enum_v<T>;

class Writer {
 public:
  explicit Writer(Bytes& out) : out_(out) {}

  void operator()(const auto&... values) { (put(values), ...); }

 private:
  template <Number T>
  void put(T value) {
    const auto bits = static_cast<std::make_unsigned_t<T>>(value);
    for (size_t i = 0; i < sizeof(T); ++i) out_.push_back(static_cast<uint8_t>(uint64_t{bits} >> (8 * i)));
  }
  template <class T, size_t N>
  void put(const std::array<T, N>& values) {
    for (const T& value : values) put(value);
  }
  template <size_t Width>
  void put(const GbField<Width>& text) {
    put(text.bytes);
  }
  template <size_t Width>
  void put(const Utf8Field<Width>& text) {
    put(text.bytes);
  }
  void put(Padding padding) { out_.resize(out_.size() + padding.size); }

  Bytes& out_;
};

// Whatever lies beyond the end of the body reads as zero.
class Reader {
 public:
  explicit Reader(std::span<const uint8_t> body) : body_(body) {}

  void operator()(auto&&... values) { (get(values), ...); }

  // Whether the body held everything that has been read.
  bool complete() const { return offset_ <= body_.size(); }

 private:
  template <Number T>
  void get(T& value) {
    uint64_t bits = 0;
    for (size_t i = 0; i < sizeof(T); ++i, ++offset_) {
      if (offset_ < body_.size()) bits |= uint64_t{body_[offset_]} << (8 * i);
    }
    value = static_cast<T>(bits);
  }
  template <class T, size_t N>
  void get(std::array<T, N>& values) {
    for (T& value : values) get(value);
  }
  template <size_t Width>
  void get(GbField<Width>& text) {
    get(text.bytes);
  }
  template <size_t Width>
  void get(Utf8Field<Width>& text) {
    get(text.bytes);
  }
  void get(Padding padding) { offset_ += padding.size; }

  std::span<const uint8_t> body_;
  size_t offset_ = 0;
};

inline int32_t codeOf(std::span<const uint8_t> body) {
  int32_t code = 0;
  Reader{body}(code);
  return code;
}

template <class Message>
Bytes encode(Message message) {
  Bytes body;
  Writer writer(body);
  writer(Message::kCode);
  if constexpr (requires { message.fields(writer); }) message.fields(writer);
  return body;
}

// False when the body is shorter than the layout; the missing fields are then zero.
template <class Message>
bool decode(std::span<const uint8_t> body, Message& message) {
  Reader reader(body);
  reader(Padding{sizeof(int32_t)});
  if constexpr (requires { message.fields(reader); }) message.fields(reader);
  return reader.complete();
}

}  // namespace core::wire
