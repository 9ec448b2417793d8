// The server's notices, one under another on a single sheet.
#pragma once

#include <span>
#include <vector>

#include "screens/common/toolkit.h"

namespace screens::entry {

struct Notice {
  core::Gb title;
  core::Gb text;
};

std::vector<Notice> receivedNotices();

int heightOf(std::span<const Notice> notices);
void addNotices(Node& sheet, std::span<const Notice> notices);

}  // namespace screens::entry
