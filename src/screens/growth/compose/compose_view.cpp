/*
 * Lists the recipes, sends the one that is pressed, and finds out from the item counts whether it
 * worked. The first reply builds the table, and each later compose reply goes to showResult.
 * Between request and reply `state::re_tag` holds the recipe and `results_before_` the counts to
 * compare with.
 */
#include "screens/growth/compose/compose_view.h"

#include "core/protocol/requests/growth.h"
#include "core/state/growth.h"
#include "core/state/handover.h"
#include "screens/common/panel.h"
#include "screens/common/result_scroll.h"

namespace screens::growth {
namespace {

constexpr Picture kLayout[] = {
    {"Background/bg_big480718.png", {240, 441}},    {"Background/bg_guangbo.png", {240, 780, 19}},
    {"Background/bg_big474678.png", {240, 420, 1}}, {"Title/hecheng.png", {240, 728, 1}},
    {"Button/thing_x.png", {451, 733, 21}},
};

// The shards of the recipes lie one after another in the item table: recipe 0 uses row 27 and
// recipe 3 row 30.
constexpr int kFirstShardRow = 27;

bool hasShardsFor(int recipe) { return state::com_num[recipe] >= core::com_neednum[recipe]; }

// Where the parts of one side of a recipe stand along its row.
struct StockLayout {
  int picture;
  int badge;
  int count;
  int name;
};

constexpr StockLayout kShards{.picture = 17, .badge = 65, .count = 87, .name = 62};
constexpr StockLayout kResult{.picture = 193, .badge = 242, .count = 265, .name = 240};

// An item's picture, how many of it the lord has, and its name.
void addStock(Node& cell, const StockLayout& x, int item_row, int count) {
  const core::Entry item(item_row, core::kItemColumn);
  cell.addSprite(item.smallPicture(), {x.picture, 30, 0, anchor::kBottomLeft});
  cell.addSprite("Thing/num_b.png", {x.badge, 35, 0, anchor::kBottomLeft});
  cell.addAtlas(count, font::kCounter, {x.count, 46, 0, anchor::kCentre});
  cell.addLabel(item.name(), {.size = 18, .color = {185, 245, 255}, .fit = 114}, {x.name, 22});
}

}  // namespace

ComposeView::ComposeView() : Screen({.touch_priority = kBeforeMenus}) {
  addSprites(kLayout);
  addBottomBar({.z = 20, .edge = 712});
}

void ComposeView::onShown() {
  // A compose flag still raised from before would otherwise be taken for a reply to this visit.
  lower(state::ComposeView2);
  ask(request::Recipes{}, state::ComposeView1);
}

void ComposeView::myUpdate() {
  // The table also serves as the sign that the recipes have arrived, so it is built once.
  // showResult refreshes it and so has to wait for it.
  if (answered(state::ComposeView1) && !composetable_) initdrag();
  if (composetable_ && answered(state::ComposeView2)) showResult();
}

void ComposeView::initdrag() {
  initmarquee();
  results_before_ = state::com_res_num;
  composetable_ = addTable(*this, {31, 90, 4},
                           {.view = {416, 595},
                            .cell = {416, 140},
                            .count = [] { return core::kRecipes; },
                            .build = [this](Node& cell, int recipe) { buildRecipe(cell, recipe); }});
}

void ComposeView::buildRecipe(Node& cell, int recipe) {
  cell.addSprites({{"Background/bag_bg.png", {0, 0, 0, anchor::kBottomLeft}},
                   {"Thing/xiaohao.png", {108, 60, 0, anchor::kBottomLeft}}});
  addStock(cell, kShards, kFirstShardRow + recipe, state::com_num[recipe]);
  // The result's item row comes from `composeresult`, while the lord's count of it is kept by
  // recipe number.
  addStock(cell, kResult, core::composeresult[recipe], state::com_res_num[recipe]);
  cell.addAtlas(core::com_neednum[recipe], font::kCounter, {170, 77, 0, anchor::kCentre});
  // The face only shows whether the shards suffice; GoIsPressed makes the same test again before
  // it sends anything.
  cell.add<CaptionedButton>(
      {342, 66}, face::kRow.litIf(hasShardsFor(recipe)), "Button/hecheng1.png",
      [this, recipe] { GoIsPressed(recipe); }, CaptionedButton::kWellRaised);
}

void ComposeView::GoIsPressed(int recipe) {
  // Nothing new is sent while a request is under way or the result scroll is set.
  if (busy() || resultanim_) return;
  if (!hasShardsFor(recipe)) return refuse("碎片数量不足,无法合成!");
  play(sound::kClick);
  state::re_tag = recipe;
  // The counts are noted before the request goes out, so that the reply has something to be
  // measured against.
  results_before_ = state::com_res_num;
  ask(request::Compose{recipe}, state::ComposeView2);
}

void ComposeView::showResult() {
  // A count that goes from 4 to 5 is a success and shows the scroll. One that stays at 4 is a
  // refusal, and only the table is refreshed.
  if (core::at(state::com_res_num, state::re_tag) > core::at(results_before_, state::re_tag)) {
    resultanim_ = showScroll(*this, Scroll::Composed, 25);
    play(sound::kUseItem);
  }
  results_before_ = state::com_res_num;
  composetable_->refresh();
}

void ComposeView::onTap(Point at) {
  // While the scroll is set the return corner is not tried, but the bottom bar still is.
  if (!resultanim_ && tapReturn(at)) return;
  // Once the bar has taken the tap, busy keeps GoIsPressed from sending a request.
  if (tapBottomBar(at)) setBusy(true);
}

}  // namespace screens::growth
