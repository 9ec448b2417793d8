// Every reply that goes into the game state, by its code.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

namespace reply {

struct Entry {
  int32_t code;
  size_t size;  // of the whole layout, with the code
  void (*store)(std::span<const uint8_t> body);
};

// In the order of the codes.
std::span<const Entry> registry();

// Stores a reply with its derived values and raises its flags. An unknown code changes nothing and gives
// false.
bool store(std::span<const uint8_t> body);

}  // namespace reply
