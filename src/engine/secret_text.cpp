/*
 * Keeps a short text in a block of libsodium's guarded memory. Each change unlocks the block
 * through writable(), edits it in place, and makes it read-only again through sealed(). Bytes that
 * fall out of use are zeroed at once, so what lies past the size holds no old text.
 */
#include "engine/secret_text.h"

#include <sodium.h>

#include <algorithm>
#include <new>
#include <utility>

namespace engine {
namespace {

// Cuts a text to `room` bytes at the start of a UTF-8 character.
size_t fitting(std::string_view text, size_t room) {
  if (text.size() <= room) return text.size();
  // text[end] is the first byte left out. If a three-byte character starts at 255 and the room is
  // 256, that byte is a continuation, so the cut moves back to 255.
  size_t end = room;
  while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) --end;
  return end;
}

}  // namespace

SecretText::SecretText() = default;

SecretText::SecretText(std::string_view text) { assign(text); }

SecretText::SecretText(const SecretText& other) { assign(other.view()); }

SecretText& SecretText::operator=(const SecretText& other) {
  if (this != &other) assign(other.view());
  return *this;
}

SecretText::SecretText(SecretText&& other) noexcept
    : bytes_(std::exchange(other.bytes_, nullptr)), size_(std::exchange(other.size_, 0)) {}

SecretText& SecretText::operator=(SecretText&& other) noexcept {
  // The old text is not wiped here: it passes to `other` and lasts until that is changed or
  // destroyed.
  std::swap(bytes_, other.bytes_);
  std::swap(size_, other.size_);
  return *this;
}

SecretText::~SecretText() {
  // sodium_free wipes the whole region first.
  if (bytes_) sodium_free(bytes_);
}

std::string_view SecretText::view() const { return bytes_ ? std::string_view(bytes_, size_) : ""; }

void SecretText::assign(std::string_view text) {
  writable();
  const size_t kept = fitting(text, kCapacity);
  std::copy_n(text.data(), kept, bytes_);
  sodium_memzero(bytes_ + kept, kCapacity - kept);
  size_ = kept;
  sealed();
}

void SecretText::append(std::string_view text) {
  writable();
  const size_t kept = fitting(text, kCapacity - size_);
  std::copy_n(text.data(), kept, bytes_ + size_);
  size_ += kept;
  sealed();
}

void SecretText::dropBack(size_t count) {
  writable();
  // Asking for more than there is empties the text: 9 off a size of 5 takes 5.
  count = std::min(count, size_);
  sodium_memzero(bytes_ + size_ - count, count);
  size_ -= count;
  sealed();
}

void SecretText::clear() {
  // Without the check, clearing a text never written would allocate its block.
  if (bytes_) dropBack(size_);
}

bool operator==(const SecretText& left, const SecretText& right) { return left.view() == right.view(); }

// The memory is taken at the first write: guard pages on both sides, locked, and left out of core files.
void SecretText::writable() {
  // A new block is already writable, so this branch needs no unlocking.
  if (!bytes_) {
    if (sodium_init() < 0 || !(bytes_ = static_cast<char*>(sodium_malloc(kCapacity)))) throw std::bad_alloc();
    sodium_memzero(bytes_, kCapacity);
    return;
  }
  sodium_mprotect_readwrite(bytes_);
}

void SecretText::sealed() { sodium_mprotect_readonly(bytes_); }

void wipe(void* bytes, size_t size) { sodium_memzero(bytes, size); }

}  // namespace engine
