// The conquest screen's dealings with captives: taking one after a victory, and stealing from a camp.
#include "core/state/conquest.h"
#include "core/state/lord.h"
#include "core/state/shared.h"
#include "screens/common/result_scroll.h"
#include "screens/conquest/fight/fight_view.h"

namespace screens::conquest {
namespace {

constexpr int kScrollZ = 50;

// The values of state::figf_win that onCapture() tells apart; with any other value, such as 2,
// nothing is shown.
enum CaptureResult { kEscaped = 0, kTaken = 1, kAlreadyOurs = 3 };

}  // namespace

// Against the lord's own master it sends a revolt and returns to the list at once; otherwise it
// asks for the captives, and the FightView8 answer leads to captrue().
void FightView::UpIsPressed3() {
  if (!idleIn(Mode::Result)) return;
  stopEffects();
  if (target().is_master) {
    play(sound::kClick);
    core::send(request::Revolt{target().name});
    showtip("恭喜主公,我军反抗成功并带走了辛苦劳作的粮草!");
    // is_master compares the row with figf_tag, so the tag may change only after the check above;
    // from here no row of the list counts as the master.
    state::figf_tag = -1;
    list_->rewind();
    return returnToList();
  }
  if (capturedone_) return refuse("已抓过对方的俘虏啦,暂时不能继续抓哦!");
  if (state::friend_slave_curnum >= state::friend_slave_numbre) {
    return refuse("俘虏数已经满啦,咱们要不要考虑释放几个呢!");
  }
  play(sound::kClick);
  ask(request::BeatenLordsCaptives{target().name}, state::FightView8);
}

// An answer that arrives after the result has closed is dropped. capture_ refers to the same panel
// as panel_, with the type that onCapture() needs.
void FightView::captrue() {
  if (!result_ || !heedsTarget()) return;
  capture_ = openPanel<CapturePanel>(Mode::Capture, pressing(&FightView::SureIsPressed));
}

void FightView::tapCandidate(Point at) {
  if (capturedone_) return refuse("我们已经俘虏过啦,继续攻击我们可以再次俘虏哦!");
  const std::optional<int> row = CapturePanel::rowAt(at);
  if (!row) return;
  play(sound::kClick);
  capturerow_ = *row;
  // Set before the answer comes, so a second tap is refused at once; an escape does not clear it.
  capturedone_ = true;
  ask(request::SeizeCaptive{target().name, state::figf_name[*row]}, state::FightView9);
}

void FightView::onCapture() {
  if (!capture_) return;
  switch (state::figf_win) {
    case kTaken:
      play(sound::kFeed);
      // 3 captives become 2, while a stored 0 stays 0 instead of turning negative.
      core::store(state::figz_slavenum, chosentarget_, std::max(target().captives, 1) - 1);
      showtip("恭喜主公,我们快去俘虏营看看吧!");
      showScroll(*this, Scroll::Captured, kScrollZ);
      return capture_->showTaken(capturerow_);
    case kAlreadyOurs: return refuse("主公,对方已经是我军的俘虏啦!");
    case kEscaped:
      play(sound::kBadLuck);
      showtip("很遗憾,敌人垂死反扑,我们没能抓到俘虏!");
      return capture_->showFailure();
    default: return;
  }
}

void FightView::UpIsPressed5() {
  if (!idleIn(Mode::Card)) return;
  if (state::df_truce) return showtip("对方已经免战了,我们还是不要去了吧!");
  stopEffects();
  askForCamp();
}

void FightView::askForCamp() { ask(request::CaptiveCamp{target().name}, state::FightView6); }

void FightView::finghtsteal() {
  refreshHeader();
  if (!heedsTarget()) return;
  // An empty first name means an empty camp: after a theft the card comes back, from the card
  // nothing opens, and a camp already open is rebuilt.
  if (state::friendm_name[0].empty()) {
    refuse("对方当前没有俘虏!");
    if (fightmode_ == Mode::Steal) return reopenCard();
    if (!camp_) return;
  } else {
    play(sound::kPage);
  }
  camp_.remove();
  camp_ = open<CaptiveCamp>(kPanelZ - 1, target(), [this](int slot) { ButUpIsPressed(slot); });
  // setMode() would remove the open pill dialog, so here only the new camp's scrolls are stopped.
  if (fightmode_ == Mode::EnergyPills) return camp_->setScrolls(false);
  setMode(Mode::Camp);
}

void FightView::countDown() {
  since_count_ += ScreenOptions{}.tick;
  // since_count_ also grows in the other modes, so after a second spent elsewhere the first tick
  // in the camp counts at once.
  if (fightmode_ != Mode::Camp || since_count_ < 1 - kInstant) return;
  since_count_ = 0;
  if (countCampDown()) askForCamp();
}

void FightView::ButUpIsPressed(int slot) {
  if (!idleIn(Mode::Camp)) return;
  if (state::task < stealCost(target().level)) {
    play(sound::kError);
    return askForPills(*this, PillKind::Energy);
  }
  play(sound::kClick);
  ask(request::StealRations{target().name, state::friendm_name[slot]}, state::FightView7);
  // Mode::Steal keeps camp_ but makes idleIn(Mode::Camp) false, so further taps on slots are
  // ignored.
  setMode(Mode::Steal);
}

void FightView::finghtsteale() {
  refreshHeader();
  if (!heedsTarget()) return;
  // Hidden, not removed: setMode() keeps the target list out of sight for as long as camp_ is set.
  if (camp_) camp_->hide();
  play(state::gett_food > 0 ? sound::kVictory : sound::kDefeat);
  if (state::gett_food < 0) showtip("主公,对方的粮食已被收获了!");
  openPanel<StealPopup>(Mode::Steal, state::gett_food, pressing(&FightView::SureIsPressed));
}

}  // namespace screens::conquest
