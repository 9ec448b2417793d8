/*
 * Shows another lord's captives in rows of three and the outcome of a theft from them. The cells
 * are built from parallel arrays in the shared state, where one slot number stands for one captive
 * throughout. A ripe captive's button passes that slot to the owner, which carries out the theft
 * and opens StealPopup with the amount. countCampDown() works on the same timers without touching
 * the panel, so the owner has to rebuild the view itself.
 */
#include "screens/conquest/fight/captive_camp.h"

#include "core/state/conquest.h"
#include "screens/common/captive_cell.h"

namespace screens::conquest {
namespace {

using Stage = CaptiveOptions::Stage;

constexpr int kColumns = 3;
constexpr int kUnguarded = 3;
constexpr int32_t kFirstPortrait = 21110000;

// Counts the names before the first empty one, so captives must be stored without gaps.
int rowCount() {
  const auto captives =
      std::ranges::find_if(state::friendm_name, &core::Name::empty) - state::friendm_name.begin();
  // Rounds up to full rows: 3 captives give 1 row, 4 give 2 and 7 give 3. With none, -1 / 3 is 0
  // in integer division, so one row remains, and buildRow() leaves it blank.
  return static_cast<int>(captives - 1) / kColumns + 1;
}

// Output below the full amount means the captive is still working, whatever the guard. Once it is
// full, the type decides between ripe and guarded.
Stage stageOf(int slot) {
  if (state::friendm_outpot[slot] < state::friendm_every_out[slot]) return Stage::Working;
  return state::friendm_type[slot] == kUnguarded ? Stage::Ripe : Stage::Guarded;
}

}  // namespace

bool countCampDown() {
  bool ended = false;
  // Runs through every slot even after one has ended, because returning early would leave the
  // later timers a second behind.
  for (size_t slot = 0; slot < state::friendm_surplus.size(); ++slot) {
    int& surplus = state::friendm_surplus[slot];
    // A timer at 1 drops to 0 and is reported once. The next call takes it to -1, where it stays,
    // so it is not reported again. Timers of empty slots run too but are not reported.
    if (surplus >= 0 && --surplus == 0 && !state::friendm_name[slot].empty()) ended = true;
  }
  return ended;
}

CaptiveCamp::CaptiveCamp(const Target& target, std::function<void(int)> on_steal)
    : Panel({.dims = false}),
      on_steal_(std::move(on_steal)),
      table_(addTable(
          *this, onScreen(15, 97),
          {.view = {450, 406}, .cell = kLordCard, .count = rowCount, .build = [this](Node& cell, int row) {
             buildRow(cell, row);
           }})) {
  addSprites({{"Thing/bag_tou.png", {0, 155}},
              {"Thing/bag_tou.png", {0, 120}},
              {"Thing/thing_task.png", {14, 120, 0, anchor::kLeft}}});
  addLabel(a2u(target.name), {.size = 16}, {-10, 155, 0, anchor::kRight});
  addLabel("的俘虏营", kNote, {-7, 155, 0, anchor::kLeft});
  addLabel("每次偷调:", kNote, {10, 120, 0, anchor::kRight});
  addSigned(*this, '-', stealCost(target.level), onScreen(285, 520));
}

void CaptiveCamp::buildRow(Node& cell, int row) {
  for (int column = 0; column < kColumns; ++column) {
    // Row 2, column 1 is slot 7. The button captures this number, so it must match the arrays and
    // not the place within the row.
    const int slot = kColumns * row + column;
    // The last row may be only partly filled.
    if (state::friendm_name[slot].empty()) continue;
    cell.add<CaptiveCell>({kLordCard.width * column, 0},
                          CaptiveFacts{.name = a2u(state::friendm_name[slot]),
                                       .portrait = portraitOf(state::friendm_hero_id[slot], kFirstPortrait),
                                       .output = state::friendm_outpot[slot],
                                       .every_out = state::friendm_every_out[slot],
                                       .every_time = state::friendm_every_time[slot],
                                       .surplus = state::friendm_surplus[slot]},
                          CaptiveOptions{.stage = stageOf(slot),
                                         .ripe_caption = "Button/ketoudiao.png",
                                         .on_ripe = [this, slot] { on_steal_(slot); }});
  }
}

// The sign of the amount carries the outcome: above 0 is loot, 0 means caught by the guards, and
// below 0 means that nothing was left to steal.
StealPopup::StealPopup(int rations, const Callback& close) {
  const bool stolen = rations > 0;
  addSprites({{stolen ? "Background/dialogbox440238.png" : "Background/dialogbox440238h.png", {0, 50}},
              {stolen ? "Title/chenggong.png" : "Title/shibai.png", {0, 139}},
              {"Thing/bag_tou.png", {0, 73}},
              {stolen ? "Thing/zf_bantour.png" : "Thing/bag_tou.png", {0, 35}},
              {stolen ? "Thing/thing_food.png" : "Thing/thing_food2.png", {-50, 35}}});
  const std::string_view failure = rations < 0 ? "已无可偷取的余粮!" : "被守备部队发现,我军狼狈逃窜!";
  addLabel(stolen ? "我军悄无声息,偷得军粮,调头就跑!" : failure, kNote, {0, 73});
  // Clamped so that the negative code for an empty store is not shown as an amount.
  addSigned(*this, '+', std::max(rations, 0), onScreen(225, 435));
  addOutcomeCross(*this, stolen, {196, 139}, close);
  addDialogButton(*this, "Button/queding.png", {0, -26}, close);
}

}  // namespace screens::conquest
