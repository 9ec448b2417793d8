// Text that must not outlive its use: a password while it is typed, stored and sent. It lives in memory of
// its own, locked out of swap, kept out of core files, read-only between changes and wiped when it goes.
// It never grows: text past its capacity is cut (at a character's start).
#pragma once

#include <cstddef>
#include <string_view>

namespace engine {

class SecretText {
 public:
  static constexpr size_t kCapacity = 256;

  SecretText();
  SecretText(std::string_view text);  // NOLINT(google-explicit-constructor): a secret is made from text
  SecretText(const SecretText& other);
  SecretText& operator=(const SecretText& other);
  SecretText(SecretText&& other) noexcept;
  SecretText& operator=(SecretText&& other) noexcept;
  ~SecretText();

  std::string_view view() const;
  size_t size() const { return size_; }
  bool empty() const { return size_ == 0; }

  void assign(std::string_view text);
  void append(std::string_view text);
  // Takes off the last `count` bytes.
  void dropBack(size_t count);
  void clear();

  // Fills the text in place through `fill(bytes, capacity)`, which answers how many it wrote, so that
  // the clear text need never be elsewhere.
  template <class Fill>
  void fillWith(Fill fill) {
    writable();
    size_ = fill(bytes_, kCapacity);
    sealed();
  }

  friend bool operator==(const SecretText& left, const SecretText& right);

 private:
  void writable();
  void sealed();

  char* bytes_ = nullptr;
  size_t size_ = 0;
};

// Overwrites memory that held a secret, in a way that the compiler does not leave out.
void wipe(void* bytes, size_t size);

}  // namespace engine
