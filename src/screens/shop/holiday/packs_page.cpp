/*
 * Shows one of two supply packs and lets the lord claim it. `kPacks` ties each pack to its own
 * state variables, so drawing, checking and answering share one path and only the request differs.
 * Each change of tab or reply rebuilds the whole page from that state. A claim marks the day as
 * taken before the reply, which `myUpdate` then reports.
 */
#include "screens/shop/holiday/packs_page.h"

#include "core/protocol/requests/shop.h"
#include "core/rules/holiday.h"
#include "core/state/shop.h"
#include "screens/shop/claim_row.h"
#include "screens/shop/holiday/holiday_view.h"

namespace screens::shop {
namespace {

// The references point into the shared state, so the constant table still reads live values.
// `claimed_today` is not a reference to const, which lets `GetIsPressed` write through a `const
// Pack`.
struct Pack {
  int goal;
  Picture tab;
  Zone tab_zone;
  const int& recharged;
  const int& days_left;
  int& claimed_today;
  const std::array<int, 3>& ids;
  const std::array<int, 3>& counts;
  state::Flag& answer;
  const uint8_t& granted;

  bool open() const { return recharged == goal; }
  // Being open is tested first, so the day's mark matters only for an open pack.
  ClaimState claimState() const {
    if (!open()) return ClaimState::NotMet;
    return claimed_today == 0 ? ClaimState::Claimable : ClaimState::Claimed;
  }
  // A closed pack shows its progress: 200 recharged towards a goal of 500 ends in (200/500).
  std::string condition() const {
    return fmt::format("条件:充值{}元宝({})", goal,
                       open() ? "已开启" : fmt::format("{}/{}", recharged, goal));
  }
};

using namespace state;

// The position is the value of `pack_page_`, and `GetIsPressed` picks the request by it, so the
// two packs cannot simply change places.
constexpr std::array<Pack, 2> kPacks{{
    {core::kSupplyPackGoals[0],
     {"Button/junbeibao11.png", {-103, 151}},
     {65, 230, 218, 278},
     hol_bag_money,
     hol_bag_daynum,
     hol_bag_yorn,
     hol_bag_res_id,
     hol_bag_num,
     HolidayView9,
     is_get_yorn},
    {core::kSupplyPackGoals[1],
     {"Button/junbeibao22.png", {108, 151}},
     {270, 440, 218, 278},
     hol_bag_money2,
     hol_bag_daynum2,
     hol_bag_yorn2,
     hol_bag_res_id2,
     hol_bag_num2,
     HolidayView16,
     is_get_yorn2},
}};

constexpr SlotLook kSlotLook{
    .scale = 0.78F, .name_size = 15, .name_width = 80, .name_drop = 45, .badge = {20, -23}};

}  // namespace

// All children go first, the button included, so this can be called again after any change without
// leaving doubles.
void PacksPage::showmenugetbag() {
  const Pack& pack = kPacks[pack_page_];
  removeChildren();
  addSprites({{"Background/junbeibao.png", {0, 13}},
              pack.tab,
              {claimBand(pack.open() ? ClaimState::Claimable : ClaimState::NotMet), {0, -222}},
              {pack.open() ? "Thing/zf_bantour.png" : "Thing/bag_tou.png", {0, -178}},
              {"Thing/thing_money.png", {-185, -177}}});
  addLabel(pack.condition(), {.size = 17, .fit = 250}, {-155, -187, 0, anchor::kBottomLeft});
  addLabel(fmt::format("剩余{}天", pack.days_left), {.size = 17, .fit = 100},
           {100, -187, 0, anchor::kBottomLeft});
  add<ClaimButton>(
      {130, -240}, pack.claimState(), [this] { GetIsPressed(); }, ClaimCaptions{}, Point{0, 10});
  // The three slots stand 82 apart, at x = -142, -60 and 22.
  for (int k = 0; k < std::ssize(pack.ids); ++k)
    addRewardSlot(*this, {-142 + 82 * k, -227}, RewardSlot::of(pack.ids[k], pack.counts[k]), kSlotLook);
}

// Both flags are polled whichever pack is shown, and the redraw is of the shown pack, not
// necessarily the answered one.
void PacksPage::myUpdate() {
  for (const Pack& pack : kPacks) {
    if (!view_.answered(pack.answer)) continue;
    play(sound::kUseItem);
    showtip(pack.granted != 0 ? "领取成功!" : "领取失败,请刷新页面!");
    showmenugetbag();
  }
}

void PacksPage::onScreenTap(Point at) {
  // With two packs this turns 0 into 1 and 1 into 0. Only the other pack's tab is tested, so a tap
  // on the lit one does nothing.
  const int other = 1 - pack_page_;
  if (!kPacks[other].tab_zone.contains(at)) return;
  play(sound::kClick);
  pack_page_ = other;
  showmenugetbag();
}

// The button calls this directly, without passing the `idle()` test that guards screen taps, so it
// checks for a running request itself.
void PacksPage::GetIsPressed() {
  if (view_.busy()) return;
  const Pack& pack = kPacks[pack_page_];
  if (!pack.open()) return refuse("尚未达成领取条件!");
  if (pack.claimed_today != 0) return refuse("今日已领取,请主公明日再来!");
  play(sound::kClick);
  // Set before the request goes out, so the redraw on the reply shows the pack as claimed and a
  // second press is refused.
  pack.claimed_today = 1;
  if (pack_page_ == 0) return view_.ask(request::ClaimFirstSupplyPack{}, pack.answer);
  view_.ask(request::ClaimSecondSupplyPack{}, pack.answer);
}

}  // namespace screens::shop
