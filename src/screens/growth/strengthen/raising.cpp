// From the choice of what to raise, through the choice of materials, to the request.
#include "core/protocol/requests/growth.h"
#include "core/state/growth.h"
#include "core/state/handover.h"
#include "core/state/lord.h"
#include "core/state/shared.h"
#include "screens/common/result_scroll.h"
#include "screens/growth/strengthen/previews.h"
#include "screens/growth/strengthen/strengthen_view.h"

namespace screens::growth {
namespace {

// Touch heights grow downward and picture heights upward. Experience is the band with the smallest
// y, though its marker is drawn highest, at 589.
constexpr float kLoyaltyBandTop = 263;
constexpr float kStarBandTop = 358;
constexpr int kPanelZ = 9;
constexpr int kEffectZ = 15;

constexpr std::string_view kChooseItems = "请选择强化道具进行强化!";

void showEffect(Node& screen, std::string_view movement, Point at) {
  screen.addArmature("chongxing", movement, {at, kEffectZ}).removeWhenDone();
}

}  // namespace

void StrengthenView::tapType(Point at) {
  const Raising type = at.y < kLoyaltyBandTop ? Raising::Experience
                       : at.y < kStarBandTop  ? Raising::Loyalty
                                              : Raising::Stars;
  // Refused before chooseType, so the earlier choice and its items stay as they were.
  if (refusedAtTop(type)) return;
  play(sound::kClick);
  chooseType(type);
  if (type != Raising::Stars) openPanel();
}

// Gives the message itself and returns whether it did, so callers just stop. Stars are not refused
// here, because at the top a star draws the skill again.
bool StrengthenView::refusedAtTop(Raising type) {
  const bool level = type == Raising::Experience && state::s_lv == core::kTopLevel;
  const bool loyalty = type == Raising::Loyalty && state::s_sharp == core::kTopLoyalty;
  if (level || loyalty) refuse(level ? kAtTopLevel : "已提升至最大值!");
  return level || loyalty;
}

void StrengthenView::chooseType(Raising type) {
  uptype_ = type;
  const auto mark = [this](std::string_view picture, int y) {
    marker_.setPicture(picture);
    marker_.setPosition({434, y});
  };
  // Stars take no counted items, so this path skips the reset of usenum_ and shows the price at
  // once.
  if (type == Raising::Stars) {
    mark("Button/chongxing.png", 395);
    return showStarPreview();
  }
  type == Raising::Experience ? mark("Button/shengji.png", 589) : mark(subject_.loyalty_marker, 492);
  // Portions index different items for each type, so counts made for one must not carry over to
  // the other.
  usenum_ = {};
  showBar(bar::kEmpty);
  text_.setText("请点击上方按钮选择提升所需消耗的物品!");
}

// The material bar.
void StrengthenView::Bt3IsPressed() {
  if (busy() || uptype_ == Raising::Stars) return;
  if (uptype_ == Raising::None) return refuse(kChooseAType);
  if (refusedAtTop(uptype_)) return;
  play(sound::kClick);
  openPanel();
}

// The panel opens with the counts in usenum_. From the material bar that resumes an accepted
// choice; from tapType it starts at zero, as chooseType has just cleared them.
void StrengthenView::openPanel() {
  const bool experience = uptype_ == Raising::Experience;
  const auto confirm = [this] {
    // With nothing counted, the panel stays open after the refusal.
    core::itemCount(panelmenu_->chosen()) == 0 ? refuse(kChooseItems) : acceptPanel();
  };
  panelmenu_ = open<MaterialPanel>(
      kPanelZ, MaterialPanel::Options{
                   .kind = experience ? MaterialPanel::Kind::Experience : MaterialPanel::Kind::Loyalty,
                   .subject = subject_,
                   .head = experience ? recommendation(subject_, good_.grade())
                                      : fmt::format("当前{}{}!", subject_.loyalty_word, state::s_sharp),
                   .chosen = usenum_,
                   .confirm = confirm,
                   .cancel = [this] { cancelPanel(); }});
  panelmenu_->setTouchable(!state::isteach);
  // The menu is off while the panel is open, and closePanel turns it on again unless the teaching
  // runs.
  menu_.setTouchable(false);
  total_.remove();
}

void StrengthenView::closePanel() {
  play(sound::kClick);
  panelmenu_.remove();
  menu_.setTouchable(!state::isteach);
}

void StrengthenView::acceptPanel() {
  // The counts must be copied before closePanel removes the panel that holds them.
  usenum_ = panelmenu_->chosen();
  closePanel();
  showBar(bar::kFilled);
  total_ = addAtlas(core::itemCount(usenum_), font::kCounter, {240, 277, 8, anchor::kCentre});
  text_.setText(uptype_ == Raising::Experience ? experiencePreview(good_.grade(), usenum_)
                                               : loyaltyPreview(subject_, usenum_));
}

void StrengthenView::cancelPanel() {
  // Cancelling also drops counts accepted earlier, so the bar goes back to empty and Bt1IsPressed
  // asks for items again.
  usenum_ = {};
  closePanel();
  showBar(bar::kEmpty);
}

// The confirm button.
void StrengthenView::Bt1IsPressed() {
  if (busy()) return;
  if (uptype_ == Raising::None) return refuse(kChooseAType);
  if (uptype_ == Raising::Stars) {
    const bool affordable =
        core::affordsStar(good_.grade(), state::s_slv, *subject_.stones, state::s_slv_max);
    return affordable ? sendStar() : refuse("不满足条件!");
  }
  // The type alone isn't enough: after chooseType or a cancelled panel the counts are zero.
  if (core::itemCount(usenum_) <= 0) return refuse(kChooseItems);
  if (uptype_ == Raising::Loyalty) return sendLoyalty();
  // Only experience costs rations, so loyalty has already branched off above. Food equal to the
  // cost is enough.
  if (state::food < core::feedingRations(usenum_)) return refuse("军粮不足!");
  sendExperience();
}

// The sound and scroll start with the request and don't wait for the reply.
void StrengthenView::sendExperience() {
  play(sound::kLevelUp);
  showScroll(*this, Scroll::Strengthened, kEffectZ);
  if (subject_.equipment) {
    // Experience uses only the first two portions, while the loyalty requests take the whole
    // array.
    ask(request::RaiseEquipmentLevel{good_.id(), usenum_[0], usenum_[1]}, state::StrengthenView3);
  } else {
    ask(request::RaiseGeneralLevel{good_.id(), usenum_[0], usenum_[1]}, state::StrengthenView3);
  }
}

void StrengthenView::sendLoyalty() {
  play(sound::kLoyalty);
  showEffect(*this, subject_.tempering, subject_.tempering_at);
  // Equipment and generals differ in the request but share the reply flag. Experience, loyalty and
  // stars each have a flag of their own.
  if (subject_.equipment) return ask(request::RaiseSpirit{good_.id(), usenum_}, state::StrengthenView4);
  ask(request::RaiseLoyalty{good_.id(), usenum_}, state::StrengthenView4);
}

void StrengthenView::sendStar() {
  // The flash falls on the star about to be won: with two stars, x is 98 + 62 = 160, the third
  // place. The clamp keeps it on the row of stars whatever s_slv holds.
  play(sound::kStarUp);
  // With five stars it draws the skill again, and the last star flashes.
  showEffect(*this, "1", {98 + 31 * std::clamp(state::s_slv, 0, core::kTopStars - 1), 627});
  if (subject_.equipment) return ask(request::StarUpEquipment{good_.id()}, state::StrengthenView2);
  ask(request::StarUpGeneral{good_.id()}, state::StrengthenView2);
}

}  // namespace screens::growth
