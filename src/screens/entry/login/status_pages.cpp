/*
 * Loads four short pages from the update server into shared state, then reads them to decide
 * whether the login is closed and what to show in its place. The constructor starts the first
 * fetch and each call of poll() moves the chain on by at most one page. closure(),
 * defaultAccount() and StatusPage look only at the shared buffers, so their answers are complete
 * only after poll() has returned true.
 */
#include "screens/entry/login/status_pages.h"

#include <array>

#include "core/build_settings.h"
#include "core/state/entry.h"
#include "engine/director.h"
#include "engine/http.h"
#include "host/methods.h"
#include "screens/common/panel.h"

namespace screens::entry {
namespace {

using Page = core::GbField<256>;

constexpr int kVersionOfSilentHost = 100;
constexpr size_t kLongestEndTime = 5;

struct Source {
  std::string_view path;
  Page& page;
};

// Each entry holds a reference, so assigning to its page writes straight into the shared state.
const std::array<Source, 4>& sources() {
  static const std::array<Source, 4> all = {{{"/Updata/up.html", state::bufdayin},
                                             {"/Updata/ver.html", state::bufdayin2},
                                             {"/Updata/beiyong.html", state::bufdayin3},
                                             {"/Updata/account.html", state::bufdayin4}}};
  return all;
}

// Only the first byte counts: the character '0' means clear, and any other byte does not.
bool isAllClear(const Page& page) { return page.bytes.front() == '0'; }

void TuiIsPressed() { director().end(); }

}  // namespace

StatusPages::StatusPages() { fetch(); }

void StatusPages::fetch() {
  fetch_.emplace(core::buildSettings().pageUrl(sources()[page_].path), http::Limits{},
                 [] { return director().elapsed(); });
}

bool StatusPages::poll() {
  // Has to come before the dereference below, since fetch_ is empty once the last page is done.
  if (page_ == sources().size()) return true;
  if (!fetch_->poll()) return false;
  if (const auto& body = fetch_->body()) sources()[page_].page = core::Gb::fromBytes(*body);
  fetch_.reset();
  if (++page_ == sources().size()) return true;
  fetch();
  return false;
}

// The first match wins: version, then notice, then maintenance. A host that gives no version
// counts as 100, so a page starting with 101 shuts it out and one starting with 100 does not. The
// test channel passes maintenance, but not the two checks before it.
std::optional<Closure> closure() {
  if (host::openUrl3().value_or(kVersionOfSilentHost) < core::leadingNumber(state::bufdayin2.text().bytes()))
    return Closure::Outdated;
  if (!isAllClear(state::bufdayin3)) return Closure::Notice;
  if (!isAllClear(state::bufdayin) && core::_TERRACE() != core::Channel::Test) return Closure::Maintenance;
  return std::nullopt;
}

std::string defaultAccount() {
  return state::bufdayin4.empty() ? core::buildSettings().testAccount : state::bufdayin4.text().bytes();
}

// Splits at the last 'A' of the first five bytes: "12A30" gives "12" and "30", and "12A" gives
// "12" and "0". For an empty page std::min holds the start at 0, as substr would throw on 1, and
// both parts become "0".
EndTime endOfMaintenance(std::string_view page) {
  page = page.substr(0, kLongestEndTime);
  const size_t mark = page.find('A') == page.npos ? 0 : page.rfind('A');
  const auto orZero = [](std::string_view digits) { return std::string(digits.empty() ? "0" : digits); };
  return {orZero(page.substr(0, mark)), orZero(page.substr(std::min(mark + 1, page.size())))};
}

StatusPage::StatusPage(Closure closure) {
  const std::string group = fmt::format("更多资讯与玩法,请加官方交流群:{}", core::buildSettings().chatGroup);
  if (closure == Closure::Maintenance) {
    addSprite("Background/weihu.png", kScreenCentre);
    const EndTime end = endOfMaintenance(state::bufdayin.text().bytes());
    addAtlas(end.hours, font::kCounter, {337, 621.5, 3, anchor::kCentre});
    addAtlas(end.minutes, font::kCounter, {398.5, 621.5, 3, anchor::kCentre});
    addLine(group, 785, kBlack);
  } else {
    addSprite("Background/enterbg.png", kScreenCentre);
    addLine(closure == Closure::Outdated ? "版本更新,请升级游戏客户端!" : a2u(state::bufdayin3), 160);
    addLine(group, 120);
  }
  add<CaptionedButton>({370, 46}, Face{"Button/bt2_nor.png", "Button/bt2_pre.png"}, "Button/tuichu.png",
                       TuiIsPressed, Point{0, 8});
}

void StatusPage::addLine(std::string_view text, int y, Color color) {
  addSprite("Thing/bag_tou.png", {240, y, 1});
  addLabel(text, {.size = 18, .color = color, .fit = 470}, {240, y, 2});
}

}  // namespace screens::entry
