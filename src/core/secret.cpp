#include "core/secret.h"

#include <fcntl.h>
#include <sodium.h>
#include <unistd.h>

#include <array>
#include <fstream>
#include <optional>
#include <vector>

namespace core {
namespace {

// Longer than any password, so no plain value begins with it.
constexpr std::string_view kMark = "xsalsa20poly1305:";
constexpr size_t kOverhead = crypto_secretbox_NONCEBYTES + crypto_secretbox_MACBYTES;

using Key = std::array<unsigned char, crypto_secretbox_KEYBYTES>;

std::optional<Key> readKey(const std::filesystem::path& file) {
  Key key;
  if (!std::ifstream(file, std::ios::binary).read(reinterpret_cast<char*>(key.data()), key.size())) return {};
  return key;
}

std::optional<Key> makeKey(const std::filesystem::path& file) {
  Key key;
  crypto_secretbox_keygen(key.data());
  // A damaged file is not written over, as it would keep its mode.
  unlink(file.c_str());
  const int descriptor = open(file.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, S_IRUSR | S_IWUSR);
  if (descriptor < 0) return {};
  const bool written = write(descriptor, key.data(), key.size()) == std::ssize(key) && fsync(descriptor) == 0;
  if (close(descriptor) != 0 || !written) return {};
  return key;
}

}  // namespace

std::string protect(std::string_view secret, const std::filesystem::path& key_file) {
  if (sodium_init() < 0) return "";
  std::optional<Key> key = readKey(key_file);
  if (!key) key = makeKey(key_file);
  if (!key) return "";

  // The nonce, then the box.
  std::vector<unsigned char> sealed(kOverhead + secret.size());
  randombytes_buf(sealed.data(), crypto_secretbox_NONCEBYTES);
  crypto_secretbox_easy(sealed.data() + crypto_secretbox_NONCEBYTES,
                        reinterpret_cast<const unsigned char*>(secret.data()), secret.size(), sealed.data(),
                        key->data());
  std::vector<char> hex(2 * sealed.size() + 1);
  return std::string(kMark) + sodium_bin2hex(hex.data(), hex.size(), sealed.data(), sealed.size());
}

std::string unprotect(std::string_view stored, const std::filesystem::path& key_file) {
  if (!stored.starts_with(kMark)) return std::string(stored);
  const std::string_view hex = stored.substr(kMark.size());
  const std::optional<Key> key = readKey(key_file);
  std::vector<unsigned char> sealed(hex.size() / 2);
  if (!key || sealed.size() < kOverhead || sodium_init() < 0 ||
      sodium_hex2bin(sealed.data(), sealed.size(), hex.data(), hex.size(), nullptr, nullptr, nullptr) != 0) {
    return "";
  }

  std::string secret(sealed.size() - kOverhead, '\0');
  const bool opened = crypto_secretbox_open_easy(reinterpret_cast<unsigned char*>(secret.data()),
                                                 sealed.data() + crypto_secretbox_NONCEBYTES,
                                                 sealed.size() - crypto_secretbox_NONCEBYTES, sealed.data(),
                                                 key->data()) == 0;
  return opened ? secret : "";
}

}  // namespace core
