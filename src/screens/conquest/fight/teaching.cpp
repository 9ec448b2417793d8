// The conquest screen's share of the teaching: a battle that is lost, and later one that is won.
// Neither is fought on the server, which is only told that it has been shown.
#include <algorithm>

#include "core/protocol/requests/entry.h"
#include "core/state/conquest.h"
#include "core/state/lord.h"
#include "core/tables/items.h"
#include "screens/conquest/fight/fight_view.h"

namespace screens::conquest {
namespace {

using Stage = request::TeachingProgress::Stage;

// tapLesson() moves through each lesson by adding one, so the three steps of a lesson must stay
// consecutive: 1, 2, 3 for the defeat and 20, 21, 22 for the victory.
enum Step { kChooseFirst = 1, kLose, kLost, kChooseAgain = 20, kWin, kWon };

constexpr Zone kFirstCard{.left = 20, .right = 160, .top = 300, .bottom = 560};
constexpr Zone kAttackButton{.left = 35, .right = 160, .top = 448, .bottom = 500};
constexpr Zone kHubTab{.right = 95, .top = 720};

// Nothing checks the length: `from` plus the number of values must not exceed Size. Five values
// put at 10 fill places 10 to 14, and the other places keep what they held.
template <size_t Size>
void put(std::array<int, Size>& record, int from, std::initializer_list<int> values) {
  std::ranges::copy(values, record.begin() + from);
}

// Writes a ready-made outcome into the shared battle state. Both lessons share the line-up, and
// the branch below sets the result. The amounts are assigned, not added, so a victory leaves food
// at exactly 22200 whatever it was before, while a defeat touches neither food nor exploit.
void storeBattle(bool won) {
  using namespace state;
  constexpr int kEnemy = 10;
  truce = 0;
  isup = 0;
  figd_troops = {1250, 1500};
  put(use_skill, 0, {-1, -1, -1, -1, -1});
  put(figd_hero_id, 0, {21130010, 21110020, 21110030, 21110040, 21110050});
  put(figd_power, 0, {453, 231, 231, 211, 200});
  put(figd_power, kEnemy, {351, 542, 571, 833, 113});
  if (won) {
    _exp = 6;
    battle = 8;
    food = 22200;
    exploit = 500;
    figq_equip_id = core::item::kGoldBar;
    figq_p_food = 2500;
    // The beaten side has 0 here: {120, 0} goes with the victory and {0, 680} with the defeat.
    figd_troops_l = {120, 0};
    put(use_skill, kEnemy, {0, 1, 3, 23, 28});
  } else {
    _exp = 1;
    battle = 9;
    figq_equip_id = -1;
    figq_p_food = 0;
    figd_troops_l = {0, 680};
    put(use_skill, kEnemy, {7, 13, 14, 18, 24});
  }
}

}  // namespace

void FightView::beginLesson() {
  using namespace state;
  figz_name[0] = "百夫长"_gb;
  figz_hero_id[0] = 21110020;
  figz_lv[0] = 1;
  figz_power[0] = 220;
  figz_p_food[0] = 2500;
  figz_slavenum[0] = 0;
  figz_truce[0] = 0;
  if (newplayer_teach_step == kChooseFirst || newplayer_teach_step == kChooseAgain)
    guide_.point("1", {75, 408}, 0, kFirstCard);
}

void FightView::tapLesson(Point at) {
  if (busy()) return;
  int& step = state::newplayer_teach_step;
  if ((step == kChooseFirst || step == kChooseAgain) && kFirstCard.contains(at)) {
    // Step 1 becomes 2 and step 20 becomes 21. On the second round the truce mark has to be set
    // before choose(0), because beginLesson() had cleared it.
    if (++step == kWin) state::figz_truce[0] = 1;
    choose(0);
    guide_.point("1", {97, 325}, 0, kAttackButton);
  } else if ((step == kLose || step == kWin) && kAttackButton.contains(at)) {
    // Step 2 becomes 3, which is the defeat, and step 21 becomes 22, the victory.
    const bool won = ++step == kWon;
    play(sound::kClick);
    core::send(request::TeachingProgress{won ? Stage::BattleWon : Stage::BattleLost});
    storeBattle(won);
    // The progress request names no flag for an answer, so the flag is raised by hand, after
    // storeBattle() has filled in the figures. The screen then stays busy, and tapLesson() deaf,
    // until concludeLesson() ends that.
    state::FightView2 = true;
    guide_.hidePointer();
    setBusy(true);
  } else if ((step == kLost || step == kWon) && kHubTab.contains(at)) {
    // After the defeat step 3 becomes 4, which no branch here matches. After the victory the step
    // stays at 22.
    if (step == kLost) ++step;
    leaveFor(Route::Hub);
  }
}

void FightView::concludeLesson() {
  setBusy(false);
  guide_.point("1", {55, 42}, /*lean=*/60, kHubTab);
  guide_.say(state::newplayer_teach_step == kLost
                 ? "敌军势力过于强大,我军寡不敌众,请\n主公政令内臣,寻访城中贤能之士!"
                 : "恭喜主公,我军大获全胜,获得大量功\n勋,并缴获战利品【金条】!请主公禀\n奏汉帝,获取官职!");
}

}  // namespace screens::conquest
