/*
 * Copies the server's notices out of shared state and lays them out downwards on a sheet whose
 * height is worked out first. Both the height and the steps between notices are estimated from
 * byte counts, not from the wrapped labels, so heightOf() and addNotices() must be changed
 * together and given the same spacing.
 */
#include "screens/entry/notice_board/notices.h"

#include "core/state/shared.h"
#include "screens/common/shadowed_label.h"

namespace screens::entry {
namespace {

constexpr int kLineHeight = 20;
constexpr int kBytesPerLine = 54;
constexpr int kLinesPerNotice = 6;  // of room, before its text wraps
constexpr int kFirstTitleDepth = 35;
constexpr int kNoticePitch = 100;  // likewise

constexpr TextStyle kTitle{.size = 20, .color = {255, 135, 75}};
constexpr TextStyle kText{.size = 16, .color = {5, 65, 85}, .align = Align::Left, .width = 435};

int bytesOf(const Notice& notice) { return static_cast<int>(notice.text.size()); }

}  // namespace

std::vector<Notice> receivedNotices() {
  std::vector<Notice> notices;
  for (int i = 0; i < core::countIn(state::signin_title, state::signin_num); ++i)
    notices.push_back({state::signin_title[i], state::signin_content[i]});
  return notices;
}

int heightOf(std::span<const Notice> notices, NoticeSpacing spacing) {
  int lines = 0;
  // A text of 120 bytes counts 120 / 54 = 2 lines plus 6, so 8 lines or 160 in height.
  for (const Notice& notice : notices)
    lines += (bytesOf(notice) - spacing.uncounted_bytes) / kBytesPerLine + kLinesPerNotice;
  return kLineHeight * lines;
}

void addNotices(Node& sheet, std::span<const Notice> notices, NoticeSpacing spacing) {
  int y = heightOf(notices, spacing) - kFirstTitleDepth;
  for (const Notice& notice : notices) {
    sheet.addSprite("Thing/signindi.png", {220, y, 1});
    sheet.add<ShadowedLabel>({220, y + 1, 1}, a2u(notice.title), kTitle);
    sheet.addLabel(a2u(notice.text), kText, {5, y - spacing.text_gap, 1, anchor::kTopLeft});
    // The same 120 bytes step down by 100 + 20 * (119 / 54) = 140, within the 160 reserved for
    // them. Exactly 54 bytes still count as one line, hence the - 1.
    y -= kNoticePitch + kLineHeight * (std::max(bytesOf(notice) - 1, 0) / kBytesPerLine);
  }
}

}  // namespace screens::entry
