// The interior's share of the teaching: three visits, which bring a general, his blade and a harvest.
#include "core/rules/teaching.h"

#include "core/protocol/requests/entry.h"
#include "core/state/handover.h"
#include "core/state/lord.h"
#include "core/state/shared.h"
#include "core/tables/good.h"
#include "screens/shop/interior/interior_view.h"

namespace screens::shop {
namespace {

using Stage = request::TeachingProgress::Stage;

// Values of newplayer_teach_step. Within a visit they must be consecutive, because progress is
// made by adding one: 8 chooses the weapons, 9 forges, 10 shows the result. The gaps between
// visits have no lesson here.
enum Step {
  kSeekGeneral = 4,
  kGeneralFound,
  kChooseWeapons = 8,
  kForgeWeapon,
  kWeaponForged,
  kChooseFarming = 12,
  kFarm,
  kHarvested,
};

// The two members measure height in opposite directions: the farming row is pointed at 435 from
// the bottom, while its zone runs from 330 to 400 from the top.
struct Target {
  Point pointer_at;
  Zone zone;
};

constexpr Target kIssueButton{{123, 131}, {.left = 40, .right = 210, .top = 630, .bottom = 720}};
constexpr Target kArmyTab{{277, 42}, {.left = 230, .right = 320, .top = 710}};
constexpr Target kFarmingRow{{70, 435}, {.right = 130, .top = 330, .bottom = 400}};
constexpr Target kWeaponsRow{{70, 376}, {.right = 130, .top = 390, .bottom = 460}};
// These slots are indices into the orders of OrderBoard and have to follow any change of order
// there.
constexpr int kFarmingSlot = 1;
constexpr int kWeaponsSlot = 2;

struct Lesson {
  int step;
  Target target;
  std::string_view words = {};  // {0} is the general, and {1} the weapon
};

constexpr Lesson kLessons[] = {
    {kSeekGeneral, kIssueButton},
    {kGeneralFound, kArmyTab, "恭喜主公!寻访到名将【{0}】,\n请去军队,任命他到攻击阵营!"},
    {kChooseWeapons, kWeaponsRow},
    {kForgeWeapon, kIssueButton},
    {kWeaponForged, kArmyTab, "恭喜主公!工匠打造出神兵【{1}】,\n请去军队,为【{0}】装备上!"},
    {kChooseFarming, kFarmingRow},
    {kFarm, kIssueButton},
    {kHarvested, kArmyTab, "恭喜主公!我军中粮田获得了大丰收,\n军粮增加20000!前去提升将领实力吧!"},
};

// Null outside the teaching, which lets ordinary paths such as showResult call showLesson freely.
const Lesson* currentLesson() { return state::isteach ? screens::currentLesson(kLessons) : nullptr; }

int32_t general() {
  return core::at(core::kTeachingGenerals, state::newplayer_chocity, core::kTeachingGenerals.back());
}

// The report has no reply, so this stands in for one.
void report(Stage stage, int32_t prize, int rations) {
  core::send(request::TeachingProgress{stage});
  state::inter_id1 = prize;
  state::inter_id2 = 0;
  state::inter_numer = rations;
  state::food = core::saturatingAdd(state::food, rations);
  // Raised once the result is in place, so that myUpdate runs showResult as after a real order. A
  // prize id leads to the scroll, and a prize of 0 with rations to the harvest message.
  state::InteriorView2 = true;
}

}  // namespace

void InteriorView::showLesson() {
  const Lesson* lesson = currentLesson();
  if (!lesson) return;
  guide_.point("1", lesson->target.pointer_at, 0, lesson->target.zone);
  if (lesson->words.empty()) return;
  // The text is picked at run time, so the compiler cannot check its placeholders. Both names are
  // passed each time, and a text uses the one it needs.
  guide_.say(fmt::format(fmt::runtime(lesson->words), core::Good(general()).name(),
                         core::Good(core::kTeachingWeapon).name()));
}

void InteriorView::tapLesson(Point at) {
  const Lesson* lesson = currentLesson();
  if (busy() || !board_ || !lesson || !lesson->target.zone.contains(at)) return;
  play(sound::kClick);
  switch (lesson->step) {
    case kSeekGeneral:
    case kForgeWeapon:
    case kFarm: return playOrder();
    case kChooseWeapons:
    case kChooseFarming:
      board_->choose(lesson->step == kChooseWeapons ? kWeaponsSlot : kFarmingSlot);
      // Choosing a row moves the lesson on without a report; only playing an order sends one.
      ++state::newplayer_teach_step;
      return showLesson();
    // The steps left over are 5, 10 and 14, whose target is the army tab.
    default: play(music::kCity); return go(Route::Army);
  }
}

void InteriorView::playOrder() {
  // The switch sees the old step while the state already holds the next: 4 reports the first order
  // and leaves 5, so the lesson shown with the prize is kGeneralFound.
  switch (state::newplayer_teach_step++) {
    case kSeekGeneral: report(Stage::FirstOrder, general(), 0); break;
    case kForgeWeapon: report(Stage::SecondOrder, core::kTeachingWeapon, 0); break;
    default: report(Stage::ThirdOrder, 0, core::kTeachingHarvest);
  }
  spendToken();
  // Makes tapLesson ignore further taps while the result is still to be shown.
  setBusy(true);
  guide_.hidePointer();
}

}  // namespace screens::shop
