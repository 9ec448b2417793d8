/*
 * Shows the boss event between fights in one of three states: closed, running or counting down.
 * refresh() throws away what hangs under state_ and builds it anew, while the start button stays
 * and just changes its pictures. showHitPoints() and showCountdown() then update a single part
 * without a rebuild, and do nothing when that part isn't there.
 */
#include "screens/events/boss/boss_lobby.h"

#include "core/state/events.h"
#include "screens/common/shadowed_label.h"

namespace screens::events {
namespace {

constexpr int64_t kBarLength = 284;
constexpr int kRowHeight = 29;
constexpr TextStyle kInk{.size = 17, .color = kBlack};

constexpr Place from(int x, int y) { return {x, y, 0, anchor::kLeft}; }

}  // namespace

// The start button is made without pictures; it gets them from the first refresh(), which the
// caller has to make.
BossLobby::BossLobby(Callback on_start, Callback on_exchange)
    : Panel({.dims = false}), start_(addButton("", "", kStartButton, std::move(on_start))) {
  add<CaptionedButton>({-135, -273}, face::kDialog, "Button/zhangongduihuan.png", std::move(on_exchange),
                       CaptionedButton::kWellRaised);
}

void BossLobby::refresh() {
  state_.removeChildren();
  // boss_time has two uses: two of its values name a state, and any other is the number of seconds
  // that the countdown shows.
  switch (state::boss_time) {
    case kBossClosed: return addClosed();
    case kBossRunning: return addRunning();
    default: return addCountdown();
  }
}

void BossLobby::addClosed() {
  // The same picture for both faces means that the button shows no change when pressed.
  start_.setPictures("Button/bt_boss1.png", "Button/bt_boss1.png");
  state_.addSprites({{"Thing/boss_t.png", {0, 237}}, {"Thing/boss_t1.png", {157, 100}}});
}

void BossLobby::addCountdown() {
  start_.setPictures(face::kDialog.pressed, face::kDialog.pressed);
  addRanking("Thing/boss_zhanbao.png", "Thing/boss_c1.png");
  state_.addLabel("13:00与21:00开启!头领被击杀,参战者将获得额外战功!",
                  {.size = 17, .color = kBlack, .fit = 430}, {0, 236});
  state_.addSprite("Thing/boss_djs.png", {135, -255});
  countdown_ = state_.addLabel(core::timetext(state::boss_time), {.size = 16, .color = kBlack}, {135, -280});
  state_.add<ShadowedLabel>(from(-93, -199), a2u(state::boss_nick), kInk, Shadow{kWhite, {-1, 1}});
  state_.addAtlas(state::boss_n_z_g, font::kPower, from(129, -198));
}

void BossLobby::addRunning() {
  if (state::boss_number >= 1) {
    start_.setPictures(face::kDialog.normal, face::kDialog.pressed);
    state_.addSprite("Thing/boss_z.png", {135, -265});
  } else {
    start_.setPictures("Button/bt_boss.png", "Button/bt_boss.png");
  }
  addRanking("Thing/boss_paiming.png", "Thing/boss_c2.png");
  state_.addAtlas(state::boss_hurt, font::kPower, from(-90, -198));
  state_.addAtlas(state::boss_rank, font::kLevel, from(90, -198));
  state_.addSprite("Thing/boss_t2.png", {0, 252});
  // A node of its own, so that showHitPoints() can clear the bar and leave the ranking alone.
  hit_points_ = state_.add();
  showHitPoints(state::boss_s_hp);
}

void BossLobby::addRanking(std::string_view title, std::string_view own_line) {
  state_.addSprites({{"Thing/boss_bg2.png", {0, 158}},
                     {title, {0, 185}},
                     {"Thing/boss_cishu.png", {0, -263}},
                     {"Thing/boss_b1.png", {0, -38}},
                     {own_line, {0, -198}}});
  state_.addAtlas(state::boss_number, font::kPower, {0, -270, 0, anchor::kCentre});
  for (int i = 0; i < std::ssize(state::boss_name); ++i) {
    // Each row's node sits 29 lower than the one before, so the places inside it are the same for
    // all rows.
    Node& row = state_.add({0, -kRowHeight * i});
    // The part of the boss's full hit points that this lord took: 250 of 1000 shows as 25.00%.
    const float share = core::ratio(state::boss_att[i], state::boss_t_hp) * 100;
    row.add<ShadowedLabel>(from(-185, 92), a2u(state::boss_name[i]), kInk, Shadow{kWhite});
    row.addAtlas(state::boss_att[i], font::kGauge, from(-49, 91));
    row.addLabel(fmt::format("({:.2f}%)", share), {.size = 15}, {95, 92, 0, anchor::kRight});
    row.addAtlas(state::boss_zhan_g[i], font::kPower, from(129, 91));
  }
}

void BossLobby::showHitPoints(int left) {
  if (!hit_points_) return;
  hit_points_->removeChildren();
  // The bar is built from slices one unit apart: 500 of 1000 hit points give 142 of 284. The
  // 64-bit length matters, since 284 times more than about 7.5 million would overflow an int. A
  // total of 0 is raised to 1 to avoid dividing by zero, the length is capped at the full bar, and
  // a negative count draws no slices.
  const int64_t length = std::min(kBarLength * left / std::max(state::boss_t_hp, 1), kBarLength);
  for (int k = 0; k < length; ++k) hit_points_->addSprite("Thing/plan2.png", {k - 75, 236});
  hit_points_->addAtlas(fmt::format("{}/{}", left, state::boss_t_hp), font::kGauge,
                        {67, 236, 0, anchor::kCentre});
}

void BossLobby::showCountdown(int seconds) {
  if (countdown_) countdown_->setText(core::timetext(seconds));
}

}  // namespace screens::events
