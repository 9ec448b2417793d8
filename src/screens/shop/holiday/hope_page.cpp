/*
 * Serves two events with one page, told apart by a `HopeEvent` that holds their pictures, texts,
 * request and reply flag. A tap changes only the local `choice_`; the button sends it, and the
 * reply makes `myUpdate` move the shared `state::hope_` values on and redraw. Both events read and
 * write those same values. The board is built once, while all that changes hangs on `progress_`,
 * which is emptied and refilled at each redraw.
 */
#include "screens/shop/holiday/hope_page.h"

#include "core/protocol/requests/shop.h"
#include "core/state/shared.h"
#include "core/state/shop.h"
#include "screens/shop/holiday/holiday_view.h"

namespace screens::shop {

// Scenery and sending are functions because the events differ in kind there: one adds a sprite and
// the other an armature, and their requests are different types.
struct HopeEvent {
  std::string_view title;
  std::string_view choices;
  std::string_view caption;
  void (*add_scenery)(Node& page, Point at);
  void (*send)(int choice);
  state::Flag& answer;
  std::string_view done_today;
  std::string_view nothing_chosen;
  std::string_view out_of_hours;
  std::string_view success;
};

// The `extern` declaration in the header gives this constant external linkage, which `constexpr`
// alone would not. The tab table in another source file relies on it.
constexpr HopeEvent kHunt{
    .title = "Title/tanbaomidong.png",
    .choices = "Thing/hope_country2.png",
    .caption = "Button/tanbao.png",
    .add_scenery = [](Node& page, Point at) { page.addSprite("Background/tanbaodong.png", at); },
    .send = [](int choice) { core::send(request::HuntTreasure{choice}); },
    .answer = state::HolidayView15,
    .done_today = "今天已经探过宝了,明天再来吧!",
    .nothing_chosen = "请选择心仪的装备!",
    .out_of_hours = "当前时间不能探宝,请在12:00~13:00探宝!",
    .success = "探宝成功!",
};

constexpr HopeEvent kWish{
    .title = "Title/xuyuangushu.png",
    .choices = "Thing/hope_country.png",
    .caption = "Button/xuyuan.png",
    .add_scenery = [](Node& page, Point at) { page.addArmature("xuyuanshu1", "1", at); },
    .send = [](int choice) { core::send(request::MakeWish{choice}); },
    .answer = state::HolidayView7,
    .done_today = "今天已经许过愿望了,明天再来吧!",
    .nothing_chosen = "请选择心仪的国家!",
    .out_of_hours = "当前时间不能许愿,请在18:00~19:00许愿!",
    .success = "许愿成功!",
};

namespace {

using namespace core::hope;

constexpr int kColumn = 90;
// No right edge is given here; `onScreenTap` turns away columns past the last one through
// `isChoice`.
constexpr Zone kChoiceRow{.left = 60, .top = 540, .bottom = 600};
constexpr float kFirstChoiceX = 40;
constexpr Face kButton{"Button/bt_purple1.png", "Button/bt2_pre.png"};
constexpr std::array<std::string_view, kDays> kDayNames{"第一天", "第二天", "第三天"};

constexpr bool isChoice(int number) { return number >= 0 && number < kChoices; }
// These are places on the page, 90 apart, so `boxOf(2)` is {25, -168}. Taps are measured from
// `kFirstChoiceX` instead, and both must keep the same `kColumn`.
constexpr Point boxOf(int choice) { return {-155 + kColumn * choice, -168}; }
constexpr Point markOf(int day) { return {-177 + kColumn * day, -254}; }

bool doneToday() { return state::hope_ishope == kDoneToday; }
bool choiceIsFixed() { return state::hope_country != kNoChoice; }

}  // namespace

void HopePage::addBoard() {
  addSprites({{"Background/bg_402398.png", {0, -11}},
              {event_.title, {0, 170}},
              {"Thing/xuyuan_bg.png", {-87, -253}},
              {event_.choices, {21, -168}}});
  event_.add_scenery(*this, {0, 5});
  for (int choice = 0; choice < kChoices; ++choice) addSprite("Button/chono.png", boxOf(choice));
  for (int day = 0; day < kDays; ++day)
    addLabel(kDayNames[day], {.size = 18, .color = kBlack}, {markOf(day).x, -295});
  progress_ = add({0, 0, 1});
}

// Drops a pick that was never sent: `choice_` goes back to the fixed one, or to none.
void HopePage::showState() {
  choice_ = state::hope_country;
  showmenuhope();
}

// `progress_` doubles as the sign that the board exists, so `addBoard` runs only on the first
// call.
void HopePage::showmenuhope() {
  if (!progress_) addBoard();
  progress_->removeChildren();
  progress_->add<CaptionedButton>(
      {134, -265}, kButton.litIf(!doneToday()), event_.caption, [this] { HopeIsPressed(); }, Point{0, 7});
  // The tick follows the local pick and the lock only the fixed one, so before the first success a
  // tick can stand alone. A number outside the range draws neither.
  if (isChoice(choice_)) progress_->addSprite("Button/choyes.png", boxOf(choice_));
  if (isChoice(state::hope_country))
    progress_->addSprite("Thing/suo.png", boxOf(state::hope_country) + Point{18, 10});
  // With `hope_day` at 2, days 0 and 1 get a mark, and one link is drawn to the left of day 1. The
  // cap keeps a larger count within the three named days.
  for (int day = 0; day < std::min(state::hope_day, kDays); ++day) {
    progress_->addSprite("Thing/hope2.png", {markOf(day), 1});
    if (day > 0) progress_->addSprite("Thing/hope1.png", markOf(day) - Point{43, 0});
  }
}

// `inter_id1` carries two meanings: `kOutOfHours` is a refusal that leaves the state as it was,
// and a positive value opens the prize card.
void HopePage::myUpdate() {
  if (!view_.answered(event_.answer)) return;
  if (state::inter_id1 == kOutOfHours) return refuse(event_.out_of_hours);
  play(sound::kUseItem);
  showtip(event_.success);
  // The state is moved on here because the tab's own state is not asked for again. It must happen
  // before the redraw, which reads all three values.
  state::hope_country = choice_;
  state::hope_ishope = kDoneToday;
  state::hope_day = core::saturatingAdd(state::hope_day, 1);
  showmenuhope();
  if (state::inter_id1 > 0) view_.showmenu();
}

void HopePage::onScreenTap(Point at) {
  if (doneToday() || choiceIsFixed() || !kChoiceRow.contains(at)) return;
  play(sound::kClick);
  // A tap at x = 220 gives (220 - 40) / 90 = 2, the third kind. At x = 400 the result is 4, which
  // is one past the last of the four and is dropped.
  const int choice = core::toInt((at.x - kFirstChoiceX) / kColumn);
  if (!isChoice(choice)) return;
  choice_ = choice;
  showmenuhope();
}

// Once the pick is fixed, `choice_` already equals it, since `showState` or the first success set
// both and taps no longer change it. Hence only an unfixed pick needs the test for nothing chosen.
void HopePage::HopeIsPressed() {
  if (view_.busy()) return;
  if (doneToday()) return refuse(event_.done_today);
  if (!choiceIsFixed()) {
    if (choice_ == kNoChoice) return refuse(event_.nothing_chosen);
    play(sound::kClick);
  }
  // Lowered before sending, so that an earlier answer cannot pass for this one.
  event_.answer = false;
  event_.send(choice_);
  view_.setBusy(true);
}

}  // namespace screens::shop
