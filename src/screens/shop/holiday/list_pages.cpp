/*
 * Draws three lists of claims on one base, `ListPage`, whose table asks the derived page for each
 * row's state and contents. A touch passes through two steps: the table notes the row, then
 * `onScreenTap` checks the button column and claims or refuses by the row's state. Claims change
 * the shared state at once, before any reply. The tasks and the exchange then read their replies
 * in `myUpdate`, while the logins have none.
 */
#include "screens/shop/holiday/list_pages.h"

#include "core/protocol/requests/shop.h"
#include "core/rules/holiday.h"
#include "core/state/lord.h"
#include "core/state/shared.h"
#include "core/state/shop.h"
#include "screens/shop/holiday/holiday_view.h"

namespace screens::shop {
namespace {

using anchor::kBottomLeft;
using core::gbkcopy2;

// Only the sides are given, because the height is settled by the row that the table reports.
constexpr Zone kButtonColumn{.left = 308, .right = 422};
// The state arrays hold plain numbers, so a claimed row is written back as this one.
constexpr int kClaimed = static_cast<int>(ClaimState::Claimed);
constexpr int kTopDifficulty = 5;

void announceClaim() {
  play(sound::kGotGeneral);
  showtip("领取成功!");
}

}  // namespace

// The callbacks reach pure virtual methods, which must not be called before the derived part
// exists. `rows_` is declared ahead of `list_table_`, so it is already 0 should the table ask for
// its count while being made.
ListPage::ListPage(HolidayView& view)
    : Page(view),
      list_table_(addTable(*this, onScreen(32, 96),
                           {.view = {416, 500},
                            .cell = kClaimRowSize,
                            .count = [this] { return rows_; },
                            .build =
                                [this](Node& cell, int row) {
                                  addClaimBand(cell, stateOf(row));
                                  buildRow(cell, row);
                                },
                            .tapped =
                                [this](int row) {
                                  // The row is only noted here. The table does not say where in
                                  // the row the touch fell, so `onScreenTap` decides, and this has
                                  // to run before it.
                                  if (view_.idle()) touched_row_ = row;
                                }})) {}

// `rows_` is set nowhere else. `refresh` redraws the rows under the old count, so a list that
// grows or shrinks needs its state to arrive again.
void ListPage::showState() {
  rows_ = rowCount();
  list_table_.reload();
}

void ListPage::onScreenTap(Point at) {
  // Taking the row out empties `touched_row_`, so one touch can claim at most once.
  const std::optional<int> row = std::exchange(touched_row_, {});
  if (!row || *row >= rows_ || !kButtonColumn.contains(at)) return;
  switch (stateOf(*row)) {
    case ClaimState::NotMet: return refuse("尚未达成领取条件!");
    case ClaimState::Claimable: return claim(*row);
    case ClaimState::Claimed: return refuse("已领取!");
  }
}

// The month's logins.

int LoginPage::rowCount() const { return std::ssize(core::kLoginMilestones); }

// Any value other than the two named ones counts as not yet met.
ClaimState LoginPage::stateOf(int row) const {
  if (state::land_num[row] == core::kLoginClaimed) return ClaimState::Claimed;
  return state::land_num[row] == core::kLoginClaimable ? ClaimState::Claimable : ClaimState::NotMet;
}

void LoginPage::buildRow(Node& cell, int row) const {
  const auto& [days, reward, rations] = core::kLoginMilestones[row];
  const SlotLook look{.scale = 1,
                      .name_size = 18,
                      .name_width = 110,
                      .name_drop = 55,
                      .badge = {26, -30},
                      .bright = stateOf(row) != ClaimState::Claimed};
  addRewardSlot(cell, {72, 77}, RewardSlot::of(reward.id, reward.count), look);
  addRewardSlot(cell, {187, 77}, RewardSlot::of(core::item::kRations, rations), look);
  // The button gets no handler, here and in the other lists, because `onScreenTap` takes touches
  // for the whole column.
  cell.add<ClaimButton>({333, 47}, stateOf(row), nullptr, ClaimCaptions{.not_met = "Button/lingqu.png"});
  cell.addSprite("Thing/d10230.png", {333, 100});
  cell.addLabel(fmt::format("登陆{}天", days), {.size = 18, .color = kBlack}, {333, 101});
}

// It has no reply.
void LoginPage::claim(int row) {
  // The mark must be set before `refresh`, which redraws the row from it. With no reply to wait
  // for, success is announced straight away.
  state::land_num[row] = core::kLoginClaimed;
  core::send(request::ClaimLoginReward{row});
  announceClaim();
  refresh();
}

// The day's tasks.

int TasksPage::rowCount() const { return std::ssize(state::day_type); }

ClaimState TasksPage::stateOf(int row) const { return claimStateOf(state::day_type[row]); }

void TasksPage::buildRow(Node& cell, int row) const {
  cell.addSprite("Thing/nandu.png", {53, 110});
  const int difficulty = state::day_difficulty[row];
  // Difficulty 3 gives three yellow stars at x = 98, 126 and 154; difficulty 5 gives five red
  // ones.
  for (int k = 0; k < std::min(difficulty, kTopDifficulty); ++k)
    cell.addSprite(difficulty == kTopDifficulty ? "Thing/star_r.png" : "Thing/star_y.png",
                   {98 + 28 * k, 110});

  constexpr TextStyle kLine{.size = 18, .fit = 252};
  cell.addLabel(gbkcopy2(state::day_gain[row]), kLine, {25, 72, 0, kBottomLeft});
  cell.addLabel(gbkcopy2(state::day_award[row]), kLine, {25, 50, 0, kBottomLeft});
  cell.addSprite("Thing/task_tou.png", {153, 30});
  cell.addLabel("当前完成度:", kLine, {25, 20, 0, kBottomLeft});
  cell.addAtlas(fmt::format("{}:", state::day_degree[row]), font::kCounter, {122, 22});
  cell.add<ClaimButton>({333, 62}, claimStateOf(state::day_type[row], ClaimState::Claimed), nullptr);
}

// Marking the row before the reply makes another tap on it a refusal.
void TasksPage::claim(int row) {
  state::day_type[row] = kClaimed;
  view_.ask(request::ClaimHolidayTask{row}, state::HolidayView5);
}

// A failed claim leaves the row marked. The message therefore sends the lord back into the page,
// which asks for the tasks afresh.
void TasksPage::myUpdate() {
  if (!view_.answered(state::HolidayView5)) return;
  if (state::day_win == 1) {
    announceClaim();
  } else {
    refuse("领取失败,请重新进入此页面重试!");
  }
  refresh();
}

// The exchange.

int ExchangePage::rowCount() const { return core::countIn(state::free_type, state::huodongnum); }

ClaimState ExchangePage::stateOf(int row) const { return claimStateOf(state::free_type[row]); }

void ExchangePage::buildRow(Node& cell, int row) const {
  using namespace state;
  const bool done = stateOf(row) == ClaimState::Claimed;
  // Yellow singles out the rows that can be exchanged now; locked and finished ones stay white.
  const Color title = stateOf(row) == ClaimState::Claimable ? Color{255, 255, 45} : kWhite;
  cell.addSprite("Thing/tou41226.png", {208, 115});
  cell.addLabel(gbkcopy2(free_name[row]), {.size = 18, .color = title, .fit = 140},
                {25, 105, 0, kBottomLeft});
  cell.addLabel(fmt::format("兑换截至时间:{},8点", gbkcopy2(free_time[row])), {.size = 18, .fit = 216},
                {386, 105, 0, anchor::kBottomRight});

  cell.addLabel("消耗:", {.size = 19}, {262, 18, 0, kBottomLeft});
  // The little ear of wheat stands between the word and the number.
  cell.addSprite(done ? "Thing/thing_food2.png" : "Thing/thing_food.png", {324, 28});
  cell.addAtlas(free_food[row], font::kCounter, {343, 19});

  // The count of 0 is only a filler for the text set next. That text is the price over the stock:
  // 5 needed with 12 held reads "5/12".
  RewardSlot wanted = RewardSlot::of(free_want_id[row], 0);
  wanted.count = fmt::format("{}/{}", free_want_num1[row], free_want_num2[row]);
  RewardSlot offered = RewardSlot::of(free_res_id[row], free_num[row]);
  // Every id from the first treasure box up shares one picture and one name. Only the count is
  // kept from the slot made above.
  if (free_res_id[row] >= core::kFirstTreasureBox)
    offered = {"Thing/valuable_box.png", "珍宝箱", offered.count};
  cell.addSprite(done ? "Thing/duihuan2.png" : "Thing/duihuan1.png", {127, 65});
  addRewardSlot(cell, {56, 65}, wanted,
                {.badge = {16, -20}, .bright = !done, .claimed = done, .locked = free_type[row] == 0});
  addRewardSlot(cell, {196, 65}, offered, {.bright = !done, .claimed = done});
  cell.add<ClaimButton>({333, 66}, claimStateOf(free_type[row], ClaimState::Claimed), nullptr,
                        ClaimCaptions{.claimable = "Button/duihuan.png", .claimed = "Button/yiduihuan.png"});
}

// The price is taken locally before the reply: 12 held at a price of 5 becomes 7, and the food
// falls likewise. Saturating subtraction keeps a stale figure from wrapping round.
void ExchangePage::claim(int row) {
  using namespace state;
  free_want_num2[row] = core::saturatingSub(free_want_num2[row], free_want_num1[row]);
  free_type[row] = kClaimed;
  food = core::saturatingSub(food, free_food[row]);
  view_.ask(request::HolidayExchange{row}, HolidayView6);
}

void ExchangePage::myUpdate() {
  if (!view_.answered(state::HolidayView6)) return;
  // The redraw comes before the result is judged, so the price paid shows even when nothing was
  // won.
  refresh();
  // Widening the first term makes the whole sum 64-bit, so three large values cannot overflow. A
  // sum below 1 means that nothing was won.
  if (int64_t{state::inter_id1} + state::inter_id2 + state::inter_numer < 1)
    return refuse("主公,运气不好,什么都没有得到!");
  announceClaim();
  if (state::inter_id1 != 0) view_.showmenu();
  // The reply raises the tab's own flag, so `HolidayView::myUpdate` calls `showState`, which
  // counts the rows anew and replaces the figures guessed in `claim`.
  view_.ask(request::HolidayExchanges{}, state::HolidayView3);
}

}  // namespace screens::shop
