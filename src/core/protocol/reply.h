// How a reply of the zone server is declared: its code, the flags it raises, and then its fields in the
// order of the wire, each named by the state variable that it goes to and as wide as that variable.
//
//   struct TreasureBox : Reply<200, raises<MainView4>, isbox_type, isbox_num> {};
//
// The same declaration writes the reply. There a variable is only a key: nothing but `store` and `derive`
// touches the game state. Values are set and got as they travel, before any conversion.
//
//   reply::TreasureBox box;
//   box.set<state::isbox_num>(5);
//   send(box.body());
//
// A reply that changes more than its fields say has a member `derive`, which runs after `store`.
#pragma once

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <cstring>
#include <span>
#include <type_traits>

#include "core/checked.h"
#include "core/protocol/wire.h"
#include "core/state/flags.h"

namespace reply {

using namespace state;  // The declarations name hardly anything else.

static_assert(std::endian::native == std::endian::little, "Fields are copied in the wire's byte order");

template <auto& Key>
using ValueOf = std::remove_cvref_t<decltype(Key)>;
template <auto& Key>
using ElementOf = typename ValueOf<Key>::value_type;

namespace field {

template <auto& Key>
struct Tag {};

// The bytes from `From` to `From + Size` of a variable, stored as they come.
template <auto& Key, size_t From = 0, size_t Size = sizeof(Key)>
struct Stored {
  static_assert(std::has_unique_object_representations_v<ValueOf<Key>> && From + Size <= sizeof(Key));

  using KeyTag = Tag<Key>;
  static constexpr size_t kFrom = From;
  static constexpr size_t kSize = Size;

  static void store(const uint8_t* bytes, const auto& /*message*/) {
    std::memcpy(reinterpret_cast<std::byte*>(&Key) + From, bytes, Size);
  }
};

template <auto& Key>
struct Carried : Stored<Key> {
  static void store(const uint8_t* /*bytes*/, const auto& /*message*/) {}
};

template <int& Key, int (*Convert)(int)>
struct Converted : Stored<Key> {
  static void store(const uint8_t* /*bytes*/, const auto& message) {
    Key = Convert(message.template get<Key>());
  }
};

template <auto& Key, auto& Index>
struct Indexed : Stored<Key, 0, sizeof(ElementOf<Key>)> {
  template <class Message>
  static void store(const uint8_t* /*bytes*/, const Message& message) {
    int index = Index;
    if constexpr (Message::template has<Index>) index = message.template get<Index>();
    core::store(Key, index, message.template get<Key>().front());
  }
};

template <size_t Size>
struct Skipped {
  using KeyTag = void;
  static constexpr size_t kFrom = 0;
  static constexpr size_t kSize = Size;

  static void store(const uint8_t* /*bytes*/, const auto& /*message*/) {}
};

// A bare variable stands for the whole of itself; anything else in a declaration is a field already.
template <auto& Entry>
using Of = std::conditional_t<std::is_empty_v<ValueOf<Entry>>, ValueOf<Entry>, Stored<Entry>>;

template <Flag&... Flags>
struct Raises {
  static void raise() { ((Flags = true), ...); }
};

// Where the bytes of a variable from `from` on lie in the body.
struct Place {
  size_t offset;
  size_t from;
  size_t size;
};

}  // namespace field

// Conversions.
constexpr int minusOne(int value) { return core::saturatingSub(value, 1); }
constexpr int tileIndex(int position) { return position > 0 ? position - 1 : position; }
template <int Least>
constexpr int atLeast(int value) {
  return std::max(value, Least);
}
template <int Most>
constexpr int upTo(int value) {
  return std::clamp(value, 0, Most);
}
int masked(int value);  // plus the arena's addend

template <Flag&... Flags>
inline constexpr field::Raises<Flags...> raises;

// Bytes that are not read.
template <size_t Size>
inline constexpr field::Skipped<Size> skip;

// The first elements of an array; the rest keep their values.
template <auto& Key, size_t Count>
inline constexpr field::Stored<Key, 0, Count * sizeof(ElementOf<Key>)> first;

// One fixed element.
template <auto& Key, size_t Index>
inline constexpr field::Stored<Key, Index * sizeof(ElementOf<Key>), sizeof(ElementOf<Key>)> element;

// The element chosen by a field of this reply or, failing that, by a state variable. Skipped when out of
// range.
template <auto& Key, auto& Index>
inline constexpr field::Indexed<Key, Index> elementAt;

template <int& Key, int (*Convert)(int)>
inline constexpr field::Converted<Key, Convert> converted;

// A number of rows, kept within the rows that this reply has room for.
template <int& Key, int Rows>
inline constexpr field::Converted<Key, upTo<Rows>> countUpTo;

// Not stored: it serves `derive` or an `elementAt`. Its key may be a constant declared for the purpose.
template <auto& Key>
inline constexpr field::Carried<Key> carried;

template <int32_t Code, auto& Flags, auto&... Fields>
class Reply {
  template <auto& Key, auto& Field>
  static constexpr bool kIsFor = std::is_same_v<typename field::Of<Field>::KeyTag, field::Tag<Key>>;

  template <auto& Key>
  static constexpr size_t kBytesOf = ((kIsFor<Key, Fields> ? field::Of<Fields>::kSize : 0) + ...);

 public:
  static constexpr int32_t kCode = Code;
  static constexpr size_t kSize = (sizeof(kCode) + ... + field::Of<Fields>::kSize);

  template <auto& Key>
  static constexpr bool has = kBytesOf<Key> > 0;

  // How many elements of an array the reply carries.
  template <auto& Key>
  static constexpr int capacity = kBytesOf<Key> / sizeof(ElementOf<Key>);

  Reply() { std::memcpy(bytes_.data(), &kCode, sizeof(kCode)); }

  template <auto& Key>
  requires has<Key>
  void set(const ValueOf<Key>& value) {
    for (const field::Place& place : kPlaces<Key>) {
      std::memcpy(&bytes_[place.offset], reinterpret_cast<const std::byte*>(&value) + place.from, place.size);
    }
  }

  // Sets one element of an array, if the reply carries it.
  template <auto& Key>
  requires has<Key>
  void set(int64_t index, const ElementOf<Key>& value) {
    if (!core::inRange(Key, index)) return;
    const size_t from = index * sizeof(value);
    for (const field::Place& place : kPlaces<Key>) {
      if (from < place.from || from >= place.from + place.size) continue;
      std::memcpy(&bytes_[place.offset + from - place.from], &value, sizeof(value));
    }
  }

  // Sets the only element that the reply carries of an array.
  template <auto& Key>
  requires(kBytesOf<Key> == sizeof(ElementOf<Key>)) void set(const ElementOf<Key>& value) {
    std::memcpy(&bytes_[kPlaces<Key>.front().offset], &value, sizeof(value));
  }

  // Elements that the reply does not carry are zero; that of an `elementAt` comes first.
  template <auto& Key>
  requires has<Key> ValueOf<Key> get()
  const {
    ValueOf<Key> value{};
    for (const field::Place& place : kPlaces<Key>) {
      std::memcpy(reinterpret_cast<std::byte*>(&value) + place.from, &bytes_[place.offset], place.size);
    }
    return value;
  }

  core::wire::Bytes body() const { return {bytes_.begin(), bytes_.end()}; }

  // What a short body lacks is zero; what a long one adds is ignored.
  void read(std::span<const uint8_t> body) {
    const auto end = std::copy_n(body.begin(), std::min(body.size(), kSize), bytes_.begin());
    std::fill(end, bytes_.end(), 0);
  }

  // Copies the fields into the game state and raises the flags.
  void store() const {
    size_t offset = sizeof(kCode);
    ((field::Of<Fields>::store(&bytes_[offset], *this), offset += field::Of<Fields>::kSize), ...);
    Flags.raise();
  }

 private:
  template <auto& Key>
  static constexpr auto placesOf() {
    constexpr bool kMatches[] = {kIsFor<Key, Fields>...};
    constexpr size_t kFroms[] = {field::Of<Fields>::kFrom...};
    constexpr size_t kSizes[] = {field::Of<Fields>::kSize...};
    std::array<field::Place, (size_t{kIsFor<Key, Fields>} + ...)> places{};
    size_t offset = sizeof(kCode);
    for (size_t i = 0, found = 0; i < sizeof...(Fields); offset += kSizes[i++]) {
      if (kMatches[i]) places[found++] = {offset, kFroms[i], kSizes[i]};
    }
    return places;
  }

  // More than one where an array's elements lie apart.
  template <auto& Key>
  static constexpr auto kPlaces = placesOf<Key>();

  std::array<uint8_t, kSize> bytes_{};
};

}  // namespace reply
