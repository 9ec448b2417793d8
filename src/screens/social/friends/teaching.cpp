// The lesson of the friends screen: swear brotherhood with a made-up partner, and give him a gold bar.
// It is played in the game state alone; the server hears nothing of it.
#include "core/rules/friends.h"
#include "core/state/handover.h"
#include "core/state/lord.h"
#include "core/state/social.h"
#include "screens/social/friends/friend_view.h"

namespace screens::social {
namespace {

// Steps 29 to 35 match the seven entries of kSteps, one tap each. At 36 the lesson only waits for
// the tasks tab, so a new entry in the table must move kLastStep as well.
constexpr int kFirstStep = 29;
constexpr int kLastStep = 36;
constexpr Zone kTasksTab{.left = 90, .right = 170, .top = 710};
constexpr Zone kOfferButton{.left = 307, .top = 142, .bottom = 235};

constexpr std::string_view kAtButton = "4";
constexpr std::string_view kAtSlot = "1";

constexpr std::string_view kPartner = "玄德";
constexpr int32_t kPartnersGeneral = 21130010;
constexpr int kPartnersPower = 429;
// Indexes both the counts in `frienda_num` and the intimacy table `frienda_f_valuen`.
constexpr int kGoldBar = 3;  // among the treasures

}  // namespace

// Overwrites the lord's own figures. No brother and one open place make slot 0 a free card, whose
// button is the first thing to tap.
void FriendView::beginLesson() {
  state::money = 0;
  state::friendf_curnum = 0;
  state::friendf_numbre = 1;
  turnTo(FriendList::Brothers);
  guide_.point(kAtButton, {388, 615}, 0, kOfferButton);
}

// Lets through a tap that falls in the current step's zone and ignores the others, then moves the
// pointer on.
void FriendView::tapLesson(Point at) {
  // An entry's zone and effect belong to its own tap, but its pointer already shows the way to the
  // next one. Moving an entry therefore means mending the pointer of the one before it.
  static constexpr struct {
    Zone zone;
    void (FriendView::*effect)();  // with none, the tap goes to the open panel
    std::string_view next_pointer;
    Point next_at;
    float lean = 0;
  } kSteps[] = {
      {kOfferButton, &FriendView::offerPartner, kAtSlot, {91, 273}},
      {{.right = 160, .top = 500, .bottom = 560}, &FriendView::invitePartner, kAtButton, {454, 610}},
      {{.left = 420, .top = 160, .bottom = 230}, &FriendView::swearToPartner, kAtSlot, {91, 347}},
      {{.right = 160, .top = 400, .bottom = 560}, &FriendView::selectPartner, kAtButton, {240, 380}},
      {{.left = 160, .right = 320, .top = 390, .bottom = 455},
       &FriendView::offerGoldBar,
       kAtButton,
       {432, 473}},
      {{.left = 410, .right = 455, .top = 305, .bottom = 350}, nullptr, kAtButton, {380, 565}},
      {{.left = 323, .right = 437, .top = 207, .bottom = 261},
       &FriendView::giveGoldBar,
       kAtButton,
       {136, 42},
       /*lean=*/-50},
  };
  if (busy() || !listtable_) return;
  // Tested before the table is consulted, because 36 - 29 = 7 lies past its last entry.
  if (state::newplayer_teach_step == kLastStep && kTasksTab.contains(at)) return leave(Route::Tasks);

  // Step 31 gives index 2. Steps outside the lesson fall out of range and are ignored below.
  const int index = core::saturatingSub(state::newplayer_teach_step, kFirstStep);
  if (!core::inRange(kSteps, index) || !kSteps[index].zone.contains(at)) return;
  const auto& step = kSteps[index];
  // Counted before the effect runs, so that whatever the effect calls already finds the new step.
  ++state::newplayer_teach_step;
  if (step.effect) {
    (this->*step.effect)();
  } else if (panel_) {
    panel_->onScreenTap(at);
  }
  // After the last entry there is no next zone, and the tasks tab takes its place.
  const size_t next = static_cast<size_t>(index) + 1;
  guide_.point(step.next_pointer, step.next_at, step.lean,
               next < std::size(kSteps) ? kSteps[next].zone : kTasksTab);
}

void FriendView::offerPartner() {
  play(sound::kClick);
  // Replaces the whole list of names, so that the partner is the sole candidate and entry 0 is
  // enough in the other lists.
  state::friendj_name = {core::u2a(kPartner)};
  state::friendj_hero_id[0] = kPartnersGeneral;
  state::friendj_lv[0] = 1;
  state::friendj_power[0] = kPartnersPower;
  state::friendj_slavenum[0] = 0;
  turnTo(FriendList::Candidates);
  reloadList();
}

void FriendView::invitePartner() {
  play(sound::kClick);
  showtip("已发送邀请!");
}

// Fills slot 0 as an accepted proposal would, with one place held of one open. Later steps read
// the partner from there.
void FriendView::swearToPartner() {
  state::friendf_curnum = 1;
  state::friendf_numbre = 1;
  state::friendf_name[0] = core::u2a(kPartner);
  state::friendf_hero[0] = kPartnersGeneral;
  state::friendf_lv[0] = 1;
  state::friendf_power[0] = kPartnersPower;
  state::friendf_f_value[0] = 0;
  turnTo(FriendList::Brothers);
  takeList(FriendList::Brothers);
  guide_.say(fmt::format("恭喜主公与【{0}】义结金兰!\n请主公赠予【{0}】金条,以提升亲密度!", kPartner));
}

void FriendView::selectPartner() {
  play(sound::kClick);
  // Relies on swearToPartner having filled slot 0.
  selected_ = brotherAt(0);
  showOperations();
}

void FriendView::offerGoldBar() {
  play(sound::kClick);
  state::frienda_power = 0;
  state::frienda_f_value = 0;
  // Clears the other treasures, so that a single gold bar is on offer.
  state::frienda_num = {};
  state::frienda_num[kGoldBar] = 1;
  overtures();
}

void FriendView::giveGoldBar() {
  play(sound::kClick);
  state::frienda_num[kGoldBar] = 0;
  // Must come before the power, which is worked out from this intimacy and the partner's 429.
  state::frienda_f_value = core::frienda_f_valuen[kGoldBar];
  state::frienda_power = core::toInt(core::assistance(state::frienda_f_value, kPartnersPower));
  overtures();
  play(sound::kUseItem);
  guide_.say("亲密度成功提升,我军实力大大提高!\n请主公前往【壶关】处理日常事务!");
}

}  // namespace screens::social
