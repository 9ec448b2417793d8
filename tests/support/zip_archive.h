// Zip archives made in memory, for packages good and bad.
#pragma once

#include <sys/stat.h>
#include <zip.h>

#include <memory>
#include <string>
#include <vector>

namespace support {

struct ZipEntry {
  std::string name;
  std::string bytes;
  // The file type bits of a Unix mode; S_IFLNK would make the entry a symbolic link with `bytes`
  // as its target.
  zip_uint32_t type = S_IFREG;
};

inline std::string zipOf(const std::vector<ZipEntry>& entries, zip_int32_t method = ZIP_CM_DEFLATE) {
  const std::unique_ptr<zip_source_t, decltype(&zip_source_free)> buffer(
      zip_source_buffer_create(nullptr, 0, 0, nullptr), zip_source_free);
  zip_source_keep(buffer.get());  // The archive lets go of it when it is closed.
  zip_t* archive = zip_open_from_source(buffer.get(), ZIP_TRUNCATE, nullptr);
  for (const auto& [name, bytes, type] : entries) {
    // The archive keeps a pointer to the bytes and reads them in zip_close, so `entries` must stay
    // unchanged until then.
    const auto index =
        zip_file_add(archive, name.c_str(), zip_source_buffer(archive, bytes.data(), bytes.size(), 0), 0);
    // The Unix mode belongs in the upper 16 bits: a regular file gives 0100644, shifted to
    // 0x81A40000.
    zip_file_set_external_attributes(archive, index, 0, ZIP_OPSYS_UNIX, (type | 0644) << 16);
    zip_set_file_compression(archive, index, method, 0);
  }
  // The archive is written to the buffer here, so its size is known only afterwards. Failure gives
  // an empty string.
  if (zip_close(archive) != 0) return {};

  zip_stat_t stat;
  zip_source_stat(buffer.get(), &stat);
  std::string bytes(stat.size, '\0');
  zip_source_open(buffer.get());
  zip_source_read(buffer.get(), bytes.data(), bytes.size());
  zip_source_close(buffer.get());
  return bytes;
}

}  // namespace support
