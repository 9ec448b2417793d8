/*
 * Shows one general or piece of equipment and drives its strengthening by polling flags. `onShown`
 * sends the first request, and `myUpdate` waits for its answer before `build` adds the menu and
 * the object's facts. Answers to later requests come on three further flags, for the star preview,
 * the experience and the loyalty, and redraw the object and the text on the bar. While
 * `state::isteach` is set, a release goes to the lesson instead of the usual tap handling. On the
 * way out, `state::StrengTag` decides between the army and the bag.
 */
#include "screens/growth/strengthen/strengthen_view.h"

#include <cmath>

#include "core/protocol/requests/growth.h"
#include "core/state/growth.h"
#include "core/state/handover.h"
#include "core/state/lord.h"
#include "core/state/shared.h"
#include "screens/common/facts.h"
#include "screens/growth/strengthen/previews.h"

namespace screens::growth {
namespace {

constexpr Picture kLayout[] = {
    {"Background/bg_big480718.png", {240, 441}},
    {"Background/bg_guangbo.png", {240, 780, 1}},
    {"Background/bg_big474638.png", {240, 400, 1}},
    {"Button/thing_x.png", {451, 693, 2}},
};

constexpr Zone kCloseMark{.left = 420, .top = 78, .bottom = 138};
constexpr Zone kTypeButtons{.left = 408, .top = 154, .bottom = 459};
constexpr float kHoldSlop = 40;
constexpr int kOpenedByBag = -1;

void addFacts(Node& parent, const auto& facts) {
  parent.add<UnitSheet>({150, 469}, facts);
  parent.add<AttributeRow>({40, 318}, facts);
}

}  // namespace

// `subject_` must be bound before `bar_face_`, whose place is read from `subject_.bar_y`. The
// order of the fields in the class sees to that.
StrengthenView::StrengthenView()
    : Screen({.tick = 0.1}), good_(state::Streng), subject_(subjectOf(state::Streng)) {
  initbg();
}

void StrengthenView::initbg() {
  addSprites(kLayout);
  addSprite(subject_.title, {240, 686, 1});
  addBottomBar({.z = 2});
}

void StrengthenView::onShown() {
  // An answer flag still raised from before would be taken by `myUpdate` for a reply to this
  // visit.
  lower(state::StrengthenView2, state::StrengthenView3, state::StrengthenView4);
  if (subject_.equipment) return ask(request::EquipmentToStrengthen{good_.id()}, state::StrengthenView1);
  ask(request::GeneralToStrengthen{good_.id()}, state::StrengthenView1);
}

void StrengthenView::onExit() {
  // `goBack` has copied what it needs from these by the time it leaves, so the next opening starts
  // from the bag's default unless its opener sets a slot.
  state::StrengTag = kOpenedByBag;
  state::Bag_Str[2] = state::Bag_Str[3] = 0;
}

void StrengthenView::myUpdate() {
  if (panelmenu_) panelmenu_->repeat();
  if (answered(state::StrengthenView1) && !viewbuilt_) build();
  if (!viewbuilt_) return;

  if (answered(state::StrengthenView2)) {
    showObject();
    showStarPreview();
  }
  if (answered(state::StrengthenView3)) {
    showGain(fmt::format("经验提升: {}", state::s_exp_up));
    if (state::isteach) endLesson();
  }
  if (answered(state::StrengthenView4)) {
    showGain(fmt::format("{}提升至: {}", subject_.loyalty_word, state::s_sharp));
  }
}

void StrengthenView::build() {
  viewbuilt_ = true;
  if (state::isteach) beginLesson();
  addSprites({{subject_.type_buttons, {438, 492, 3}}, {"Thing/tishi.png", {240, 200, 5}}});

  menu_.add<CaptionedButton>(
      {-130, -281}, face::kJade, "Button/queding2.png", [this] { Bt1IsPressed(); },
      CaptionedButton::kWellRaised);
  menu_.add<CaptionedButton>(
      {130, -281}, face::kJade, "Button/fanhui2.png", [this] { goBack(); }, CaptionedButton::kWellRaised);
  menu_.addButton("Thing/lantiao.png", "Thing/lantiao.png", {0, -123}, [this] { Bt3IsPressed(); });
  menu_.setTouchable(!state::isteach);

  showObject();
  showBar(bar::kEmpty);
  text_.setText(kChooseAType);
  initmarquee();
}

void StrengthenView::showObject() {
  // Set before the header is refreshed, so that the lesson shows no money.
  if (state::isteach) state::money = 0;
  wealth_.refresh();
  object_.removeChildren();
  if (subject_.equipment) return addFacts(object_, selectedEquipment(good_.id()));
  addFacts(object_, selectedGeneral(good_.id()));
}

void StrengthenView::showBar(std::string_view face) {
  bar_face_.setPicture(face);
  // The total belongs to a choice waiting on the bar, and a new face means that choice is gone.
  total_.remove();
}

void StrengthenView::showStarPreview() {
  const StarPreview preview = starPreview(subject_, good_);
  text_.setText(preview.text);
  showBar(preview.affordable ? bar::kEnough : bar::kTooFew);
}

void StrengthenView::showGain(std::string_view text) {
  showObject();
  showBar(bar::kEmpty);
  text_.setText(text);
  // The portions belonged to the request just answered; kept, they would count towards the next
  // one.
  usenum_ = {};
}

Claim StrengthenView::onPress(const Touch& touch) {
  if (state::isteach) return Claim::Share;
  if (panelmenu_) panelmenu_->press(touch.at);
  return Screen::onPress(touch);
}

void StrengthenView::onMove(const Touch& touch) {
  const Point travel = touch.at - touch.start;
  // The larger of the two distances decides: a travel of (30, 35) keeps the hold, while (41, 0)
  // ends it.
  if (panelmenu_ && std::max(std::abs(travel.x), std::abs(travel.y)) > kHoldSlop) panelmenu_->letGo();
}

void StrengthenView::onRelease(const Touch& touch) {
  // The hold ends first, in the lesson too, or the panel would go on repeating after the finger is
  // lifted.
  onCancel();
  state::isteach ? tapLesson(touch.at) : Screen::onRelease(touch);
}

void StrengthenView::onCancel() {
  if (panelmenu_) panelmenu_->letGo();
}

void StrengthenView::onTap(Point at) {
  if (!panelmenu_ && kCloseMark.contains(at)) return goBack();
  // The bottom bar is tried before the other checks, so it gets the tap even while the panel is
  // open or a request is pending.
  if (tapBottomBar(at) || panelmenu_ || busy()) return;
  if (kTypeButtons.contains(at)) tapType(at);
}

void StrengthenView::onBackKey() {
  if (!state::isteach) goBack();
}

void StrengthenView::goBack() {
  if (state::StrengTag != kOpenedByBag) {
    state::choosehero = state::StrengTag;
    return leaveFor(Route::Army);
  }
  // The list and the category that the bag was left on become those that it opens with.
  state::Bag_Str[0] = state::Bag_Str[2];
  state::Bag_Str[1] = state::Bag_Str[3];
  leaveFor(Route::Bag);
}

}  // namespace screens::growth
