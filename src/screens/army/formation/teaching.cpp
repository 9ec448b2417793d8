// The army's share of the teaching: placing a general, arming him, raising him and giving him a post. Each
// step waits for one touch, and most play the server's part themselves.
#include "core/rules/teaching.h"

#include "core/protocol/requests/entry.h"
#include "core/state/shared.h"
#include "screens/army/formation/army_view.h"

namespace screens::army {
namespace {

using Stage = request::TeachingProgress::Stage;

// tapLesson moves on by adding one, so the steps of a run must stay consecutive: 5 to 8, 10 to 12,
// 14 to 15 and 25 to 29.
enum Step {
  kOpenCardToChange = 5,
  kChange,
  kPlace,
  kPlaced,
  kOpenWeapons = 10,
  kEquip,
  kEquipped,
  kOpenCardToRaise = 14,
  kRaise,
  kOpenCardToConfer = 25,
  kOpenPosts,
  kChoosePost,
  kConfer,
  kConferred,
};

struct Lesson {
  int step;
  Zone zone;
  std::string_view pointer;
  Point pointer_at;
  float lean = 0;
};

constexpr Zone kGeneral{.right = 370, .top = 385, .bottom = 710};
// Serves both kPlace and kEquip, because offerOnly leaves a single entry to take.
constexpr Zone kFirstRow{.left = 325, .top = 240, .bottom = 345};
constexpr Zone kHubTab{.right = 95, .top = 720};
constexpr float kOffTheWords = 60;

// Zones are measured downwards, top being the smaller number, while pointers are measured upwards:
// the hub tab's zone starts at 720 and its pointer stands at 42. The steps that lean their pointer
// are the ones with closing words.
constexpr Lesson kLessons[] = {
    {kOpenCardToChange, kGeneral, "4", {145, 235}},
    {kChange, {.left = 320, .top = 630, .bottom = 710}, "4", {390, 129}},
    {kPlace, kFirstRow, "4", {388, 512}},
    {kPlaced, kHubTab, "1", {55, 42}, kOffTheWords},
    {kOpenWeapons, {.left = 377, .top = 374, .bottom = 492}, "4", {429, 376}},
    {kEquip, kFirstRow, "4", {388, 512}},
    {kEquipped, kHubTab, "1", {55, 42}, kOffTheWords},
    {kOpenCardToRaise, kGeneral, "4", {145, 235}},
    {kRaise, {.right = 160, .top = 630, .bottom = 710}, "1", {91, 129}},
    {kOpenCardToConfer, kGeneral, "4", {145, 235}},
    {kOpenPosts, {.left = 170, .right = 310, .top = 630, .bottom = 710}, "4", {240, 129}},
    {kChoosePost, {.left = 300, .top = 250, .bottom = 310}, "4", {399, 516}},
    {kConfer, {.left = 300, .top = 610}, "4", {370, 143}},
    {kConferred, kHubTab, "1", {55, 42}, kOffTheWords},
};

constexpr int kRecruitsTroops = 250;

// The last step of each run; the next screen moves the teaching on.
bool leadsOut(int step) {
  return step == kPlaced || step == kEquipped || step == kRaise || step == kConferred;
}

int32_t recruit() { return core::at(core::kTeachingGenerals, state::newplayer_chocity); }

// Fills in the state of a level 1 general in place 0 by hand, so playLesson calls it before it
// raises the reply flag.
void seatRecruit() {
  state::hero[0] = recruit();
  state::s_lv = 1;
  state::s_slv = state::s_cur_exp = state::s_sharp = 0;
  state::s_he_troops = kRecruitsTroops;
  state::s_he_ismain = 1;
}

// A step without words gives an empty string, which endLesson passes over; kRaise leads out in
// this silent way.
std::string closingWords(int step) {
  const std::string general = core::Good(recruit()).name();
  switch (step) {
    case kPlaced: return fmt::format("恭喜主公,{}已入列军阵!良将还需\n利器,请主公任命工匠打造兵器!", general);
    case kEquipped:
      return fmt::format("恭喜主公,{}已装备{}!\n粮草先行,请主公号召百姓征收军粮!", general,
                         core::Good(core::kTeachingWeapon).name());
    case kConferred: return "主公,有友方盟军前来拜会,请前去\n结盟,共成掎角之势!";
    default: return "";
  }
}

}  // namespace

void ArmyView::beginLesson() {
  if (const Lesson* lesson = currentLesson(kLessons))
    guide_.point(lesson->pointer, lesson->pointer_at, lesson->lean, lesson->zone);
}

// The step was moved on before kPlace was played, so the state now says kPlaced, and both the
// pointer and the words belong to the step that leads out.
void ArmyView::endLesson() {
  beginLesson();
  if (const std::string words = closingWords(state::newplayer_teach_step); !words.empty()) guide_.say(words);
}

void ArmyView::tapLesson(Point at) {
  const Lesson* lesson = currentLesson(kLessons);
  // A touch is dropped while a reply is pending, so quick tapping can't run ahead of the lesson.
  if (busy() || !lesson || !lesson->zone.contains(at)) return;
  if (leadsOut(lesson->step)) {
    play(sound::kPage);
    if (lesson->step == kConferred) play(music::kCity);
    if (lesson->step == kRaise) state::Streng = recruit();
    return go(lesson->step == kRaise ? Route::Strengthen : Route::Hub);
  }
  // playLesson gets the old number while the state already holds the next: a touch at 7 plays
  // kPlace with the state at 8, kPlaced.
  playLesson(state::newplayer_teach_step++);
  // The way to the hub is shown only once the reply has been taken in.
  if (!busy() || !leadsOut(state::newplayer_teach_step)) beginLesson();
}

// Steps that lead out don't get here, as tapLesson returns first.
void ArmyView::playLesson(int step) {
  switch (step) {
    case kChange: return offerOnly({core::Kind::General, state::newplayer_chocity}, recruit());
    case kPlace:
      play(sound::kGotGeneral);
      core::send(request::TeachingProgress{Stage::GeneralPlaced});
      seatRecruit();
      return pretend(state::ArmyView10);
    case kOpenWeapons: return offerOnly({core::Kind::Equipment, 0}, core::kTeachingWeapon);
    case kEquip:
      play(sound::kWeapon);
      core::send(request::TeachingProgress{Stage::WeaponEquipped});
      state::army_equip_id[0] = core::kTeachingWeapon;
      closeBackpack();
      return pretend(state::ArmyView7);
    case kOpenPosts:
      play(sound::kClick);
      state::gzkq = core::kLowestTier;
      // Stands in for the server's list of posts: both military slots of the lowest tier are
      // marked free.
      for (const int slot : {0, 1})
        state::army_pos[core::postAt(core::kLowestTier, core::PostSide::Military, slot).index()] =
            core::kPostFree;
      return pretend(state::ArmyView4);
    case kChoosePost:
      if (postmenu_) postmenu_->select(core::postById(core::kTeachingPost).slot());
      return;
    case kConfer:
      if (postmenu_) postmenu_->confer();
      return;
    default:  // Three runs begin with the general's card.
      play(sound::kClick);
      return showhero();
  }
}

// Stocks the backpack with one level 1 entry and passes it off as the server's answer. A general
// is announced through ArmyView8, equipment through ArmyView6.
void ArmyView::offerOnly(Pack pack, int32_t id) {
  play(sound::kClick);
  closeCard();
  pack_ = pack;
  state::bag_num = 1;
  state::bag_id[0] = id;
  state::bag_lv[0] = 1;
  state::bag_slv[0] = 0;
  pretend(pack.kind == core::Kind::General ? state::ArmyView8 : state::ArmyView6);
}

// Raises the flag and marks the view busy, as if a request were under way; tapLesson ignores
// touches until that is cleared.
void ArmyView::pretend(state::Flag& reply) {
  reply = true;
  setBusy(true);
}

}  // namespace screens::army
