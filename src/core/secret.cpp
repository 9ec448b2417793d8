#include "core/secret.h"

#include <fcntl.h>
#include <sodium.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <optional>
#include <vector>

namespace core {
namespace {

// Longer than any password, so no plain value begins with it.
constexpr std::string_view kMark = "xsalsa20poly1305:";
constexpr size_t kOverhead = crypto_secretbox_NONCEBYTES + crypto_secretbox_MACBYTES;
constexpr mode_t kOwnerOnly = S_IRUSR | S_IWUSR;

// Wiped when it goes.
struct Key {
  std::array<unsigned char, crypto_secretbox_KEYBYTES> bytes;
  Key() = default;
  Key(const Key&) = delete;
  Key& operator=(const Key&) = delete;
  ~Key() { sodium_memzero(bytes.data(), bytes.size()); }
};

class Descriptor {
 public:
  explicit Descriptor(int number) : number_(number) {}
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
  ~Descriptor() {
    if (number_ >= 0) close(number_);
  }
  int get() const { return number_; }

 private:
  int number_;
};

// Only a regular file of the key's size and of one name, opened without following a link and without waiting
// on a pipe: a second name, a hard link, may lie outside the home. A key that others may read is made the
// owner's alone.
bool readKey(const std::filesystem::path& file, Key& key) {
  const Descriptor descriptor(open(file.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
  struct stat status {};
  if (descriptor.get() < 0 || fstat(descriptor.get(), &status) != 0 || !S_ISREG(status.st_mode) ||
      status.st_nlink != 1 || status.st_size != std::ssize(key.bytes)) {
    return false;
  }
  if ((status.st_mode & 07777) != kOwnerOnly && fchmod(descriptor.get(), kOwnerOnly) != 0) return false;
  return read(descriptor.get(), key.bytes.data(), key.bytes.size()) == std::ssize(key.bytes);
}

// What stands in the key's place is moved aside, not written over (it would keep its mode, or write
// through a link).
bool makeKey(const std::filesystem::path& file, Key& key) {
  crypto_secretbox_keygen(key.bytes.data());
  const std::string aside = file.string() + ".corrupt";
  if (rename(file.c_str(), aside.c_str()) != 0 && errno != ENOENT) {
    std::error_code error;
    std::filesystem::remove_all(aside, error);
    if (rename(file.c_str(), aside.c_str()) != 0) return false;
  }
  const Descriptor descriptor(
      open(file.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, kOwnerOnly));
  return descriptor.get() >= 0 &&
         write(descriptor.get(), key.bytes.data(), key.bytes.size()) == std::ssize(key.bytes) &&
         fsync(descriptor.get()) == 0;
}

}  // namespace

std::string protect(std::string_view secret, const std::filesystem::path& key_file) {
  if (sodium_init() < 0) return "";
  Key key;
  if (!readKey(key_file, key) && !makeKey(key_file, key)) return "";

  // The nonce, then the box.
  std::vector<unsigned char> sealed(kOverhead + secret.size());
  randombytes_buf(sealed.data(), crypto_secretbox_NONCEBYTES);
  crypto_secretbox_easy(sealed.data() + crypto_secretbox_NONCEBYTES,
                        reinterpret_cast<const unsigned char*>(secret.data()), secret.size(), sealed.data(),
                        key.bytes.data());
  std::vector<char> hex(2 * sealed.size() + 1);
  return std::string(kMark) + sodium_bin2hex(hex.data(), hex.size(), sealed.data(), sealed.size());
}

engine::SecretText unprotect(std::string_view stored, const std::filesystem::path& key_file) {
  if (!stored.starts_with(kMark)) return stored;
  const std::string_view hex = stored.substr(kMark.size());
  Key key;
  std::vector<unsigned char> sealed(hex.size() / 2);
  if (sodium_init() < 0 || !readKey(key_file, key) || sealed.size() < kOverhead ||
      sealed.size() - kOverhead > engine::SecretText::kCapacity ||
      sodium_hex2bin(sealed.data(), sealed.size(), hex.data(), hex.size(), nullptr, nullptr, nullptr) != 0) {
    return {};
  }

  engine::SecretText secret;
  secret.fillWith([&](char* bytes, size_t) -> size_t {
    const bool opened = crypto_secretbox_open_easy(reinterpret_cast<unsigned char*>(bytes),
                                                   sealed.data() + crypto_secretbox_NONCEBYTES,
                                                   sealed.size() - crypto_secretbox_NONCEBYTES, sealed.data(),
                                                   key.bytes.data()) == 0;
    return opened ? sealed.size() - kOverhead : 0;
  });
  return secret;
}

}  // namespace core
