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

// The settings space the same notices a little differently.
struct NoticeSpacing {
  int text_gap = 30;        // below the title
  int uncounted_bytes = 0;  // of each text, in the height of the sheet
};
constexpr NoticeSpacing kAnnouncementSpacing{.text_gap = 35, .uncounted_bytes = 1};

int heightOf(std::span<const Notice> notices, NoticeSpacing spacing = {});
void addNotices(Node& sheet, std::span<const Notice> notices, NoticeSpacing spacing = {});

}  // namespace screens::entry
