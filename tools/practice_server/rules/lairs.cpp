// The bandit lairs. Marches take seconds here, and the one that completes a step brings its gift.
#include "core/checked.h"
#include "core/protocol/replies/conquest.h"
#include "core/protocol/requests/conquest.h"
#include "core/rules/campaign.h"
#include "practice_server/features.h"
#include "practice_server/world/battle.h"
#include "practice_server/zone.h"

namespace practice {
namespace {

using core::kFinalStage;
using core::kStepClaimed;
using enum core::LairState;

// The time for the first step. takeStep multiplies it by the step's place, so the third takes 15
// seconds.
constexpr int kMarchSeconds = 5;

// A lair goes from Free to FreeUnderWay, to Paid once it is cleared, then to PaidUnderWay and
// Spent. When refreshAt has passed, list sets it back to Free.
struct Lair {
  core::LairState state = Free;
  int64_t refreshAt = 0;
  // The marches made in each step, or kStepClaimed once its gift has been taken.
  core::StageCounts done{};
  std::array<int64_t, kFinalStage> backAt{};

  bool underWay() const { return state == FreeUnderWay || state == PaidUnderWay; }
};

// The veteran has a lair in every state, and is close to two of the chiefs.
struct Lairs {
  explicit Lairs(Lord& lord) {
    if (!lord.isVeteran()) return;
    const int64_t later = lord.world.now() + 2 * kDay;
    // These rows put one lair in each state beyond Free, and those not named here stay Free.
    all[0] = {FreeUnderWay, later, {27, 13, 10, kStepClaimed, 4, 0}};
    all[2] = {Paid, later};
    all[3] = {Spent, later};
    all[4] = {PaidUnderWay, later, {kStepClaimed, kStepClaimed, kStepClaimed, kStepClaimed, 10, 0}};
  }

  std::array<Lair, core::kLairs> all;
};

// Null for a lair that does not exist, or that the lord's level has not opened.
Lair* openLair(Session& s, int index) {
  // The range test must come first, as the index is sent by the client.
  if (!core::inRange(core::openlv, index) || s.lord.level < core::openlv[index]) return nullptr;
  return &s.lord.record<Lairs>().all[index];
}

// A time that has passed gives 0, never a negative number.
int secondsUntil(const Session& s, int64_t time) {
  return static_cast<int>(std::max<int64_t>(0, time - s.world.now()));
}

template <class Reply>
void answerWithSteps(Session& s, Reply answer, const Lair& lair) {
  // The final step has a count but no return time, so the loop stops before it.
  answer.template set<state::band_guanqia>(lair.done);
  for (int step = 0; step < kFinalStage; ++step)
    answer.template set<state::band_guanqiatime>(step, secondsUntil(s, lair.backAt[step]));
  s.reply(answer);
}

void list(Session& s) {
  reply::Lairs answer;
  for (int index = 0; index < core::kLairs; ++index) {
    Lair* lair = openLair(s, index);
    // Refreshing happens when the list is asked for, and it wipes the marches too. A free lair has
    // refreshAt 0, so resetting it changes nothing.
    if (lair && lair->refreshAt <= s.world.now()) *lair = {};
    answer.set<state::band_status>(index, static_cast<uint8_t>(lair ? lair->state : Locked));
    answer.set<state::band_time>(index, lair ? secondsUntil(s, lair->refreshAt) : 0);
  }
  s.reply(answer);
}

void enter(Session& s, const request::EnterLair& asked) {
  Lair* lair = openLair(s, asked.lair);
  if (!lair) return s.reply(reply::EnterLair{});
  // The first entry is free and sets the time of the refresh. The second is paid for and keeps
  // that time, so it gains no extra days. Both start with no marches made. A lair already under
  // way is only shown again.
  if (lair->state == Free) {
    *lair = {FreeUnderWay, s.world.now() + core::kLairRefreshDays[asked.lair] * kDay};
  } else if (lair->state == Paid && s.lord.spend({item::kRations, core::reentryCost(asked.lair)})) {
    *lair = {PaidUnderWay, lair->refreshAt};
  }
  answerWithSteps(s, with<reply::EnterLair, state::band_yorn>(lair->underWay()), *lair);
}

Prize giveItem(Session& s) {
  return {.insteadId = s.lord.give({s.world.drawItems().id}).id, .insteadCount = 1};
}

// Expects a step whose marches are all made and whose gift is still due, which takeStep checks.
Prize claim(Session& s, Lair& lair, int step) {
  lair.done[step] = kStepClaimed;
  // backAt has no entry for the final step.
  if (step != kFinalStage) lair.backAt[step] = 0;
  // This reads the mark set above, so it cannot come earlier. Clearing the free round opens the
  // paid one, and clearing that ends the lair until its refresh.
  if (core::lairCleared(lair.done)) lair.state = lair.state == FreeUnderWay ? Paid : Spent;
  return step == kFinalStage ? s.lord.give({s.world.draw(equipment(core::Grade::Famous))}) : giveItem(s);
}

Prize loot(Session& s) {
  // The second roll is made only if this one fails, so the chances are 20% for equipment, 28% for
  // an item and 52% for rations.
  if (s.world.dice.percent(20)) return s.lord.give({s.world.draw(equipment())});
  if (s.world.dice.percent(35)) return giveItem(s);
  s.lord.give({item::kRations, s.lord.withBonus(core::kMarchBonus, Bonus::Rations)});
  return {.insteadCount = core::kMarchBonus};
}

// Nothing comes of a refusal, nor of the march that makes a step's gift due.
Prize takeStep(Session& s, Lair& lair, const request::LairStep& asked) {
  const int step = asked.step;
  if (!lair.underWay() || !core::inRange(lair.done, step) || lair.done[step] == kStepClaimed) return {};
  const int required = core::band_cishu[asked.lair][step];
  // The gift takes a request of its own and costs no rations: a step that needs 3 marches is
  // claimed by the fourth request.
  if (lair.done[step] == required) return claim(s, lair, step);

  // Waiting for the army to return is left to the client, whose clock may be a second ahead.
  if (step == kFinalStage && !core::leaderExposed(asked.lair, lair.done)) return {};
  // Paid after every other check, so a refused march costs nothing.
  if (!s.lord.spend({item::kRations, core::marchCost(asked.lair)})) return {};
  s.lord.did(Deed::Lair);
  core::store(lair.backAt, step, s.world.now() + kMarchSeconds * (step + 1));
  return ++lair.done[step] == required ? Prize{} : loot(s);
}

void march(Session& s, const request::LairStep& asked) {
  auto answer = with<reply::March, state::fight_power>(attackPowers(s.lord.army));
  Lair* lair = openLair(s, asked.lair);
  if (!lair) return s.reply(answer);
  // The step is taken before the reply is completed, because answerWithSteps reads the counts and
  // times that it changes.
  fillPrize(answer, takeStep(s, *lair, asked));
  answerWithSteps(s, answer, *lair);
}

}  // namespace

void addLairRules(Zone& zone) {
  zone.on<request::BanditLairs>(list);
  zone.on<request::EnterLair>(enter);
  zone.on<request::LairStep>(march);
  zone.on<request::UseGranary>([](Session& s) {
    // Rations come only if a granary could be spent, but the reply is the same either way.
    if (s.lord.spend({item::kGranary})) s.lord.give({item::kRations, core::kGranaryRations});
    s.reply(reply::UseGranary{});
  });
}

}  // namespace practice
