// Keeps a secret out of the settings file in the clear. The key is this installation's own: a file that is
// made on first use, and that only its owner can read.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace core {

// Empty if the key can be neither read nor made.
std::string protect(std::string_view secret, const std::filesystem::path& key_file);

// Empty if the value does not decrypt. One that was stored before secrets were protected comes back as it is.
std::string unprotect(std::string_view stored, const std::filesystem::path& key_file);

}  // namespace core
