/*
 * Draws the candidates from the shared `figf_` arrays and turns a tap back into an index of those
 * arrays. The panel handles no taps on its rows itself: FightView passes the point to rowAt(),
 * sends the request, and reports the outcome through showTaken() or showFailure().
 */
#include "screens/conquest/fight/capture_panel.h"

#include <array>

#include "core/state/conquest.h"

namespace screens::conquest {
namespace {

// The first zone has no top and the last no bottom, because the caller has already checked the tap
// against kRows. Where two zones overlap the upper row wins: 292.25 is row 0.
constexpr std::array<Zone, 5> kRowZones{{{.bottom = 292.5},
                                         {.top = 292, .bottom = 337},
                                         {.top = 337, .bottom = 382},
                                         {.top = 382, .bottom = 427},
                                         {.top = 427}}};
constexpr int kRowHeight = 48;

void buildRow(Node& row, int index) {
  // In seconds: 5400 is shown as 1 hour and 30 minutes.
  const int period = state::figf_every_time[index];
  row.add<NineSlice>({}, "Thing/kuantiaol.png", Size{432, 42});
  row.addSprites({{"Thing/thing_lv.png", {-45, 0}}, {"Thing/thing_food.png", {50, 0}}});
  row.addLabel(a2u(state::figf_name[index]), {.color = kBlack}, {-205, 0, 0, anchor::kLeft});
  row.addAtlas(state::figf_slave_lv[index], font::kCounter, {-10, 0, 0, anchor::kLeft});
  row.addLabel(fmt::format("{}/{}小时{}分钟", state::figf_every_out[index], period / 3600, period / 60 % 60),
               {.size = 16, .fit = 130}, {80, 0, 0, anchor::kLeft});
}

}  // namespace

std::optional<int> CapturePanel::rowAt(Point at) {
  for (int row = 0; row < std::ssize(kRowZones); ++row) {
    if (kRowZones[row].contains(at)) return state::figf_name[row].empty() ? std::nullopt : std::optional(row);
  }
  return std::nullopt;
}

CapturePanel::CapturePanel(const Callback& close) {
  addSprites({{"Background/bg_big474553.png", {0, 50}},
              {"Title/qiangduofunu.png", {0, 293}},
              {"Thing/bag_tou.png", {0, 238}},
              {"Thing/fuluchanliang.png", {0, 175}}});
  addCloseButton(*this, {210, 303}, close);
  addDialogButton(*this, "Button/fanhui.png", {0, -155}, close);
  listCandidates(std::nullopt);
}

void CapturePanel::showTaken(int row) {
  headline_.setPicture("Thing/captruetop2.png");
  listCandidates(row);
}

// With nullopt no index matches and nobody is left out. A taken row is skipped before y moves, so
// with row 1 taken, row 2 rises from 34 to 82; an empty name keeps its gap. The arrays stay as
// they were, so rowAt() no longer fits the picture after that, and FightView refuses such taps
// through capturedone_.
void CapturePanel::listCandidates(std::optional<int> taken) {
  rows_.removeChildren();
  for (int index = 0, y = 130; index < std::ssize(state::figf_name); ++index) {
    if (index == taken) continue;
    if (!state::figf_name[index].empty()) buildRow(rows_.add({0, y}), index);
    y -= kRowHeight;
  }
}

}  // namespace screens::conquest
