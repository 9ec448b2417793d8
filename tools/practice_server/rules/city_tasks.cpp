// The city tasks. Each brings its experience and rations, and one throw of luck.
#include "practice_server/rules/city_tasks.h"

#include "core/checked.h"
#include "core/protocol/replies/conquest.h"
#include "core/protocol/requests/conquest.h"
#include "practice_server/features.h"
#include "practice_server/world/battle.h"
#include "practice_server/zone.h"

namespace practice {
namespace {

using namespace core::literals;

constexpr int kLuckyAmount = 100;

enum class Luck { Nothing, Experience, Rations, Item, FightWon, FightLost };
// The repeats are the weights: Nothing and FightLost hold one place in ten each, the other four
// kinds two each.
constexpr std::array kLuck{Luck::Nothing,  Luck::Experience, Luck::Experience, Luck::Rations,
                           Luck::Rations,  Luck::Item,       Luck::Item,       Luck::FightWon,
                           Luck::FightWon, Luck::FightLost};

template <class Reply>
void answerWithProgress(Session& s, Reply answer) {
  const CityCampaign& campaign = s.lord.record<CityCampaign>();
  // The campaign counts cities from zero, the reply from one.
  fill<state::task_id>(answer, campaign.city + 1);
  fill<state::difficulty>(answer, campaign.difficulty);
  fill<state::task_num>(answer, campaign.done);
  s.reply(answer);
}

bool isOpen(const CityCampaign& campaign, int task) {
  // The range is checked first because the task comes from the client and is used as an index
  // right after.
  return core::inRange(campaign.done, task) && campaign.done[task] < core::kTaskRepeats[task] &&
         (task != core::kFinalStage || core::finalTaskOpen(campaign.done));
}

void advance(CityCampaign& campaign, int task) {
  ++campaign.done[task];
  // Only the final task wins the city. The counts then start again from zero for the next one.
  if (task != core::kFinalStage) return;
  campaign.done = {};
  campaign.city = (campaign.city + 1) % core::kCities;
  // The city is back at 0 only after the last one was won, so the difficulty rises once a round.
  if (campaign.city == 0) ++campaign.difficulty;
}

// Gives the experience that it adds.
int grant(Session& s, Luck luck, reply::DoCityTask& answer) {
  // Experience is returned, not given here, so that runTask can add it to the task's own in a
  // single gain. All other kinds are given at once and return 0.
  switch (luck) {
    case Luck::Nothing: break;
    case Luck::Experience:
      // The client is shown the plain 100, while the lord's bonus goes into what he really gains.
      answer.set<state::task_exp>(kLuckyAmount);
      return s.lord.withBonus(kLuckyAmount, Bonus::Experience);
    case Luck::Rations:
      answer.set<state::task_food>(kLuckyAmount);
      s.lord.give({item::kRations, s.lord.withBonus(kLuckyAmount, Bonus::Rations)});
      break;
    case Luck::Item: answer.set<state::task_res>(s.lord.give({s.world.drawItems().id}).id); break;
    case Luck::FightWon: {
      const Prize prize = s.lord.give({s.world.draw(generals())});
      answer.set<state::task_hero>(prize.id);
      answer.set<state::task_res>(prize.insteadId);
      break;
    }
    // No general was won; -1 stands in the place of his id.
    case Luck::FightLost: answer.set<state::task_hero>(-1); break;
  }
  return 0;
}

void endTeaching(Lord& lord) {
  const Catalogue& catalogue = lord.world.catalogue;
  lord.inTeaching = false;
  lord.giveAll(std::array<Reward, 3>{
      {{item::kIngots, 100}, {catalogue.named("的卢"_gb)}, {catalogue.named("龙慕护心镜"_gb)}}});
}

void runTask(Session& s, const request::RunCityTask& asked) {
  Lord& lord = s.lord;
  CityCampaign& campaign = lord.record<CityCampaign>();
  reply::DoCityTask answer;
  // A refused task changes nothing and still gets an answer with the current progress.
  if (!isOpen(campaign, asked.task)) return answerWithProgress(s, answer);
  const int energy = core::taskEnergy(campaign.difficulty, campaign.city, asked.task);
  if (lord.task < energy) return answerWithProgress(s, answer);

  lord.task -= energy;
  lord.give({item::kRations, core::kTaskRations});
  // The teaching task always brings rations, without a throw of the dice.
  const int lucky_experience = grant(s, lord.inTeaching ? Luck::Rations : s.world.dice.pick(kLuck), answer);
  if (lord.gainExp(core::taskExperience(campaign.difficulty, campaign.city, asked.task) + lucky_experience)) {
    answer.set<state::isup>(1);
    // A rise in level fills the stamina, but the maximum leaves a higher stock as it is.
    lord.battle = std::max(lord.battle, Lord::kMostStamina);
  }
  // Must follow the grant above, which still needs the mark. Clearing it makes these gifts come
  // only once.
  if (lord.inTeaching) endTeaching(lord);
  // Comes after the energy and the experience have been worked out, since a final task moves the
  // campaign on to another city.
  advance(campaign, asked.task);
  answer.set<state::fight_power>(attackPowers(lord.army));
  answerWithProgress(s, answer);
}

}  // namespace

// The veteran is a few tasks short of winning a city.
CityCampaign::CityCampaign(Lord& lord) {
  // Everyone else keeps the zeros set in the struct: first city, lowest difficulty, nothing done.
  if (!lord.isVeteran()) return;
  city = 3;
  done = {27, 25, 18, 14, 10, 0};
}

void addCityTaskRules(Zone& zone) {
  zone.on<request::CityTasks>([](Session& s) { answerWithProgress(s, reply::CityTasks{}); });
  zone.on<request::RunCityTask>(runTask);
}

}  // namespace practice
