// The coding of message bodies: base64 as in RFC 4648. There is no key.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace core {

// How many bytes of text `savapassword_data` makes of so many bytes.
constexpr size_t base64Size(size_t bytes) { return (bytes + 2) / 3 * 4; }

// Appends the text for `bytes`, padded to a multiple of four characters.
void savapassword_data(std::span<const uint8_t> bytes, std::vector<uint8_t>& text);

// Decodes up to the padding, the first foreign character or the end of `bytes`. Gives the count of bytes.
size_t parsepassword(std::span<const uint8_t> text, std::span<uint8_t> bytes);

}  // namespace core
