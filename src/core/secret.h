// Keeps a secret out of the settings file in the clear. The key is this installation's own: a regular file
// of its exact size that is made on first use, and that only its owner can read. A key file that is
// anything else (a link, a device, a folder, a wrong size) is set aside and a new key is made in its place.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "engine/secret_text.h"

namespace core {

// Empty if the key can be neither read nor made.
std::string protect(std::string_view secret, const std::filesystem::path& key_file);

// Empty if the value does not decrypt. One that was stored before secrets were protected comes back as it is.
// The clear text is only ever in guarded memory.
engine::SecretText unprotect(std::string_view stored, const std::filesystem::path& key_file);

}  // namespace core
