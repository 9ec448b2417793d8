/*
 * Equips the lords that a world begins with and those made at a first login. The rivals come
 * first, since the veteran takes captives, brothers and the senders of his messages from among
 * them. In each case the level is set before a Quartermaster is made, because his dice, the number
 * of seats and the quality of every unit follow from it. Nothing here throws the world's own dice,
 * so the outcome is the same for every seed.
 */
#include "practice_server/world/starting.h"

#include <algorithm>
#include <string_view>

#include "core/rules/hub_rewards.h"
#include "practice_server/world/world.h"

namespace practice {
namespace {

using core::Grade;
using core::Slot;
using namespace core::literals;

struct Rival {
  std::string_view name;
  int level;
};
// The places matter as much as the levels: captures, brothers and messages below name a rival by
// his index here.
constexpr Rival kRivalList[kRivals] = {
    {"山野樵夫", 2},   {"江东小霸王", 6}, {"卧龙岗主", 14},    {"西凉铁骑", 25},
    {"常山赵四", 40},  {"月下貂蝉", 58},  {"煮酒论英雄", 76},  {"锦帆游侠", 95},
    {"铜雀春深", 112}, {"赤壁东风", 128}, {"虎牢关守将", 170}, {"天下归心", 490},
};

// Raises units to what a lord of his level would have.
class Quartermaster {
 public:
  // Seeded with the level, so two lords of one level get the same throws.
  explicit Quartermaster(Lord& lord) : lord_(lord), dice_(lord.level) {}

  Unit& recruit(Wanted wanted) {
    // The catalogue lists each unit once, and here it is spread over its elements: 12340 becomes
    // 12340 to 12344.
    std::vector<int32_t> choice;
    for (const int32_t id : lord_.world.catalogue.all(wanted)) {
      for (int element = 0; element < kElements; ++element) choice.push_back(withElement(id, element));
    }
    std::erase_if(choice, [this](int32_t id) { return lord_.army.find(id); });
    // A unit can be owned once, so those he has were dropped above. When none is left, at() throws
    // std::out_of_range.
    return lord_.army.add(choice.at(dice_.below(std::ssize(choice))));
  }

  int32_t trained(Wanted wanted, int percent) {
    Unit& unit = recruit(wanted);
    // At 0 per cent a unit still has level 1, while loyalty and stars may be 0.
    unit.level = std::max(1, Unit::kTopLevel * percent / 100);
    unit.loyalty = Unit::kTopLoyalty * percent / 100;
    unit.stars = Unit::kTopStars * percent / 100;
    unit.skill = drawSkill(wanted, dice_);
    return unit.id;
  }

  // The first seat of a camp is the best. A general who is fully raised has deputies.
  void fill(int index) {
    // Indexes run through the attack camp first and then the defence camp, and the place is
    // counted anew in each.
    const bool attacks = index < Army::kCampSeats;
    const int place = index % Army::kCampSeats;
    // Each place is 25 per cent behind the one before. At level 120 the first five places would
    // get 100, 95, 70, 45 and 20, so the first four have famous generals and the fifth a fine one.
    const int percent = std::clamp(lord_.level - 25 * place, 0, 100);
    const Grade grade = percent > 40 ? Grade::Famous : percent > 10 ? Grade::Fine : Grade::Common;
    Seat& seat = lord_.army.seats[index];
    seat.general = trained(generals(grade), percent);
    const int post = Army::kFirstPost + (attacks ? 0 : 1000) + place;
    // The general's own post and the army's set of posts must agree, so one assignment feeds both.
    lord_.army.posts.insert(lord_.army.find(seat.general)->post = post);
    if (percent == 100)
      seat.deputies = {trained(generals(Grade::Fine), 60), trained(generals(Grade::Fine), 40)};
    if (percent < 25) return;
    // Calls within braces run from left to right, which keeps the order of the throws, and so the
    // units drawn, fixed.
    seat.equipment = {trained(equipment(grade, attacks ? Slot::Weapon : Slot::Armour), percent),
                      trained(equipment({}, Slot::Mount), percent / 2),
                      trained(equipment({}, Slot::Jewel), percent / 2)};
  }

  void fillSeats(int attackers) {
    // Attack seats are filled as far as asked, defence seats as far as the level has opened them.
    for (int i = 0; i < attackers; ++i) fill(i);
    for (int i = Army::kCampSeats; i < lord_.seatLimit(); ++i) fill(i);
  }

 private:
  Lord& lord_;
  Dice dice_;
};

void setLevel(Lord& lord, int level) {
  // The level goes first, since the experience needed and the most energy are worked out from it.
  // A third of the need leaves no level waiting to be gained.
  lord.level = level;
  lord.exp = lord.expNeeded() / 3;
  lord.task = lord.mostEnergy();
  lord.attacks = {.fights = 9 * level, .wins = 6 * level, .rations = 4200 * level, .merit = 150 * level};
  lord.defences = {.fights = 4 * level, .wins = 2 * level + 1, .rations = 900 * level};
}

// Something idle of every sub-kind and grade, a soul of each kind, and some of every item.
void fillBag(Lord& lord, Quartermaster& quartermaster) {
  for (int sub_kind = 1; sub_kind <= 4; ++sub_kind) {
    for (const Grade grade : {Grade::Famous, Grade::Fine, Grade::Common}) {
      // The four sub-kinds are raised to 0, 10, 20 and 30 per cent, so the bag shows units at
      // several stages.
      quartermaster.trained({core::Kind::General, sub_kind, grade}, 10 * sub_kind - 10);
      quartermaster.trained({core::Kind::Equipment, sub_kind, grade}, 10 * sub_kind - 10);
    }
  }
  quartermaster.recruit(generals({}, core::Faction::Special));
  // The seats must be filled by now, and the second one well enough to have equipment, since its
  // ids become souls here.
  const Seat& second = lord.army.seats[1];
  lord.give({second.general + core::kSoulOffset, 2});
  lord.give({second.equipment[0] + core::kSoulOffset, 2});
  for (int row = 0; row < item::kCount; ++row) lord.give({item::inRow(row), 12});
  for (const int32_t plenty :
       {item::kSmallGeneralExp, item::kSmallEquipmentExp, item::kStarSoulStone, item::kDemonSpiritStone}) {
    lord.give({plenty, 108});
  }
}

// A message of every kind, the oldest first.
void fillMessageBox(Lord& lord) {
  using enum core::MessageKind;
  static constexpr struct {
    Message::Kind kind;
    int rival;
    int age;
    std::string_view deed;
  } kMessages[] = {
      {Report, 8, 2 * kDay + 3 * kHour, "偷走了主公俘虏的军粮1200石。"},
      {Notice, 6, kDay + kHour, "同意了主公的结义请求。"},
      {Attacked, 9, 9 * kHour, "的兵马在主公城外出没,来者不善。"},
      {Proposal, 2, 5 * kHour + 20 * kMinute, "想与主公义结金兰。"},
      {Lost, 11, 3 * kHour + 5 * kMinute, "前来攻城,我军不敌,损失军粮3600石。"},
      {Whisper, 7, 48 * kMinute, ":兄长,今晚同去定军山如何?"},
      {Won, 5, 26 * kMinute, "前来攻城,被我军杀得大败而归。"},
      {Proposal, 8, 4 * kMinute + 30, "想与主公义结金兰。"},
  };
  for (const auto& message : kMessages) {
    const core::Gb& sender = lord.world.rivals()[message.rival]->name;
    lord.tell(message.kind, sender, sender + core::u2a(message.deed));
    // tell() stamps the present time on the message it puts in front, so that one is moved back.
    // The ages shrink down the table, which keeps the box in order of time.
    lord.messages.front().time -= message.age;
  }
  lord.tell(System, "系统"_gb, "欢迎主公归来,众将已在帐前听令。"_gb);
}

}  // namespace

void startRivals(std::span<Lord* const> rivals) {
  for (int i = 0; i < kRivals; ++i) {
    Lord& rival = *rivals[i];
    rival.name = core::u2a(kRivalList[i].name);
    rival.faction = core::Faction{i % 4 + 1};
    setLevel(rival, kRivalList[i].level);
    rival.food = 3000 * rival.level;
    rival.exploit = 40 * rival.level;
    // Level 2 sends one attacker and level 14 three, up to a full camp.
    Quartermaster(rival).fillSeats(std::min(1 + rival.level / 5, Army::kCampSeats));
  }
  // These two must be captured in this order, as the first is the one whose time is moved back
  // below. At level 6 he yields 560, so two full periods leave 1120 rations.
  rivals[8]->capture(*rivals[1]);
  rivals[8]->capture(*rivals[2]);
  rivals[9]->capture(*rivals[5]);
  // Each camp has something ripe to steal.
  for (Lord* master : {rivals[8], rivals[9]}) master->captives.front().since -= 5 * Captive::kPeriod / 2;
  rivals[10]->extendTruce(30 * kDay);
}

void startVeteran(Lord& lord) {
  lord.name = "云中老将"_gb;
  setLevel(lord, 120);
  lord.newPlayerTask = core::kNewPlayerTasks;
  lord.money = 8800;
  lord.food = 500'000;
  lord.exploit = 20'000;
  lord.invited = 3;

  // The last attack seat stays empty, to be filled.
  Quartermaster quartermaster(lord);
  quartermaster.fillSeats(Army::kCampSeats - 1);
  fillBag(lord, quartermaster);
  lord.army.posts.insert(Army::kFirstPost + 4);

  const auto& rivals = lord.world.rivals();
  // The order decides which captive the indexes below mean. The first is of level 25 and yields
  // 750 a period, so 2250 rations wait.
  lord.capture(*rivals[3]);
  lord.capture(*rivals[4]);
  // One harvest has waited three periods, and the other is two minutes away.
  lord.captives[0].since -= 3 * Captive::kPeriod + 20 * kMinute;
  lord.captives[1].since -= Captive::kPeriod - 2 * kMinute;
  lord.swear(*rivals[6], 45);
  lord.swear(*rivals[7], 10);
  fillMessageBox(lord);
}

void startNewLord(Lord& lord) {
  lord.inTeaching = true;
  lord.daysToMainCity = 7;
  // The lord already has a default faction, so he has a general before he makes his choice.
  chooseFaction(lord, lord.faction);
}

void chooseFaction(Lord& lord, core::Faction faction) {
  lord.faction = faction;
  Seat& first = lord.army.seats.front();
  // The old general leaves the collection too, so a faction tried and given up leaves no trace.
  // Both calls need his id before it is replaced.
  lord.army.collected.erase(first.general);
  lord.army.remove(first.general);
  // The first in the tables, with no dice, so one faction always gives the same general.
  first.general = lord.world.catalogue.all(generals(Grade::Common, faction)).at(0);
  lord.army.add(first.general).post = Army::kFirstPost;
}

}  // namespace practice
