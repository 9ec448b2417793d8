// What the hub hands out: new-player tasks, level rewards and gift codes.
#include "core/rules/hub_rewards.h"

#include <algorithm>

#include "core/checked.h"
#include "core/protocol/replies/entry.h"
#include "core/protocol/requests/entry.h"
#include "practice_server/features.h"
#include "practice_server/zone.h"

namespace practice {
namespace {

// The level is a template argument so that each goal is a plain function, which the table below
// can point to.
template <int Level>
bool reached(Lord& lord) {
  return lord.level >= Level;
}
template <Deed Done>
bool did(Lord& lord) {
  // Counts the deed from any time, so one done before its task came up still fulfils it.
  return lord.timesEver(Done) > 0;
}
bool raisedGeneral(Lord& lord) {
  return std::ranges::count(lord.army.list(core::Kind::General), Unit::kTopLevel, &Unit::level) > 0;
}
bool seatedDeputy(Lord& lord) {
  // A deputy's place holds 0 while it is empty, so a maximum above 0 means that at least one is
  // filled.
  return std::ranges::any_of(lord.army.seats,
                             [](const Seat& seat) { return std::ranges::max(seat.deputies) > 0; });
}
bool seatedDefender(Lord& lord) { return lord.army.leader(Camp::Defence) != 0; }
bool raisedFirstSkill(Lord& lord) { return lord.army.skillLevels.front() > 1; }

// Indexed by the lord's current task, so the order must match that of newPlayerRewards. A missing
// entry at the end would compile as a null pointer, which taskIsDone would then call.
constexpr std::array<bool (*)(Lord&), core::kNewPlayerTasks> kGoals{
    reached<4>,
    did<Deed::Arena>,
    did<Deed::OpenBox>,
    did<Deed::LargePrayer>,
    reached<5>,
    did<Deed::Capture>,
    did<Deed::ViewCaptiveArmy>,
    reached<8>,
    did<Deed::LoginGift>,
    raisedGeneral,
    seatedDeputy,
    reached<10>,
    did<Deed::Lair>,
    reached<12>,
    did<Deed::ViewRanking>,
    reached<16>,
    did<Deed::ViewMarket>,
    reached<20>,
    did<Deed::ComposeDecree>,
    seatedDefender,
    reached<25>,
    raisedFirstSkill,
    did<Deed::Harvest>,
    reached<1>,
};

// Once the last task is claimed, the index lies past the table, and the range test makes this
// false.
bool taskIsDone(Lord& lord) {
  return core::inRange(kGoals, lord.newPlayerTask) && kGoals[lord.newPlayerTask](lord);
}

void newPlayerTask(Session& s, const request::NewPlayerTask& asked) {
  Lord& lord = s.lord;
  // The client must name the current task, so a repeated request finds the lord already one task
  // further and pays nothing.
  if (asked.task == lord.newPlayerTask && taskIsDone(lord)) {
    // The rewards are those of the finished task, and the lord then moves on. The reply below
    // therefore speaks of the next task, which may already be done.
    lord.giveAll(core::newPlayerRewards(lord.newPlayerTask++, lord.channel));
  }
  s.reply(
      with<reply::NewPlayerTask, state::main_tag, state::main_type>(lord.newPlayerTask, taskIsDone(lord)));
}

// The steps are claimed strictly in order, so one number serves both as the count of claimed steps
// and as the index of the next.
struct LevelRush {
  int claimed = 0;

  bool claimable(const Lord& lord) const {
    return core::inRange(core::kLevelSteps, claimed) && lord.level >= core::kLevelSteps[claimed].level;
  }
};

void levelReward(Session& s, const request::LevelReward& asked) {
  LevelRush& rush = s.lord.record<LevelRush>();
  // The client counts steps from 1: with 3 claimed, it has to ask for step 4.
  if (asked.step == rush.claimed + 1 && rush.claimable(s.lord)) {
    s.lord.giveAll(core::kLevelSteps[rush.claimed++].rewards);
  }
  // One number carries both facts. With 3 steps claimed it is 7 if the fourth can be claimed, and
  // 6 if the level is still too low.
  s.reply(with<reply::LevelReward, state::main_isok>(2 * rush.claimed + rush.claimable(s.lord)));
}

// Both codes give the one pack, so that each refusal can be seen.
constexpr std::string_view kGiftCodes[] = {"KINGDOMSPRACTICEGIFT0001", "KINGDOMSPRACTICEGIFT0002"};
constexpr Reward kGiftPack[] = {{item::kIngots, 188}, {item::kRations, 50000},     {item::kMerit, 500},
                                {item::kGoldKey, 1},  {item::kLargeEnergyPill, 2}, {item::kDecree, 2}};

// The order matters, as the value is sent to the client as a number.
enum Redemption { kRedeemed, kCodeUsed, kPackClaimed, kWrongCode };

struct GiftPack {
  // Empty until a code has been accepted. It keeps the code itself, so that redeem can tell the
  // same code from the other one.
  std::string redeemedWith;
};

Redemption redeem(Lord& lord, const std::string& code) {
  // Tested first, so an unknown code is called wrong even after the pack was claimed.
  if (std::ranges::count(kGiftCodes, code) == 0) return kWrongCode;
  std::string& used = lord.record<GiftPack>().redeemedWith;
  // The same code again counts as used, while the other valid one is told that the pack was
  // claimed.
  if (!used.empty()) return used == code ? kCodeUsed : kPackClaimed;
  used = code;
  lord.giveAll(kGiftPack);
  return kRedeemed;
}

void giftCode(Session& s, const request::GiftCode& asked) {
  const Redemption redemption = redeem(s.lord, asked.code.text());
  auto answer = with<reply::GiftCode, state::CDK_yorn>(redemption);
  // The outcome is part of the loop's condition, so a refusal lists no goods.
  for (int i = 0; redemption == kRedeemed && i < std::ssize(kGiftPack); ++i) {
    answer.set<state::CDK_id>(i, kGiftPack[i].id);
    answer.set<state::CDK_num>(i, kGiftPack[i].count);
  }
  s.reply(answer);
}

}  // namespace

void addHubRewardRules(Zone& zone) {
  zone.on<request::NewPlayerTask>(newPlayerTask);
  zone.on<request::LevelReward>(levelReward);
  zone.on<request::GiftCode>(giftCode);
  zone.amend<reply::Hub>([](Session& s, reply::Hub& hub) {
    // The mark goes out once the last task has been claimed.
    hub.set<state::main_isjob>(s.lord.newPlayerTask < core::kNewPlayerTasks);
  });
}

}  // namespace practice
