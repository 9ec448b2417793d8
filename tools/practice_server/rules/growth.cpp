// Strengthening, skills and composing. What cannot be paid for changes nothing, and is answered all the same.
#include "core/rules/growth.h"

#include "core/checked.h"
#include "core/protocol/replies/growth.h"
#include "core/protocol/requests/growth.h"
#include "practice_server/features.h"
#include "practice_server/zone.h"

namespace practice {
namespace {

// The items that raise one kind of unit.
struct Materials {
  // The small item, then the large one, in the order in which the requests' portions are built.
  std::array<int32_t, 2> experience;
  std::array<int32_t, 4> loyalty;
  int32_t stone;
};

constexpr Materials kForGenerals{{item::kSmallGeneralExp, item::kLargeGeneralExp},
                                 {item::kSilk, item::kJade, item::kAmber, item::kGoldBar},
                                 item::kStarSoulStone};
constexpr Materials kForEquipment{
    {item::kSmallEquipmentExp, item::kLargeEquipmentExp},
    {item::kWindStone, item::kRainStone, item::kThunderStone, item::kHeavenStone},
    item::kDemonSpiritStone};

// Whatever is not a general is treated as equipment.
const Materials& materialsFor(const core::Good& good) {
  return good.isGeneral() ? kForGenerals : kForEquipment;
}

// Pairs the items with the portions by position, so the portions must be at least as many as the
// items. A portion of 0 stays in the price as a reward with a count of 0.
std::vector<Reward> priceOf(std::span<const int32_t> items, const core::Portions& portions) {
  std::vector<Reward> price;
  for (size_t i = 0; i < items.size(); ++i) price.push_back({items[i], portions[i]});
  return price;
}

template <class Reply>
void replyAbout(Session& s, int32_t id, Reply reply = {}) {
  fillSelected(reply, s.lord, id);
  s.reply(reply);
}

// Gives the experience that was gained.
int feed(Session& s, int32_t id, const core::Portions& portions) {
  Unit* unit = s.lord.army.find(id);
  const core::Good good = s.world.catalogue.good(id);
  std::vector<Reward> price = priceOf(materialsFor(good).experience, portions);
  // Feeding costs rations besides the items, and both are paid in a single `spendAll`.
  price.push_back({item::kRations, core::feedingRations(portions)});
  // Paying stands last in the test, so a unit that is missing or at the top level costs nothing.
  // The 0 returned is what the client sees as the gain.
  if (!unit || unit->level == Unit::kTopLevel || !s.lord.spendAll(price)) return 0;

  const core::ValueRange range = core::experienceGain(portions);
  const int gained = s.world.dice.between(range.min, range.max);
  unit->exp = core::saturatingAdd(unit->exp, gained);
  // One feeding can raise several levels. If levels 4 and 5 needed 100 and 120, a unit of level 4
  // with 250 would reach level 6 with 30 left.
  while (unit->level < Unit::kTopLevel &&
         unit->exp >= core::unitExperienceNeeded(good.grade(), unit->level)) {
    // The need is taken at the old level, and the level rises afterwards. Raising it first would
    // charge the price of the next level.
    unit->exp -= core::unitExperienceNeeded(good.grade(), unit->level++);
  }
  // What is left over at the top has no use and is dropped.
  if (unit->level == Unit::kTopLevel) unit->exp = 0;
  return gained;
}

template <class Reply>
void raiseLevel(Session& s, int32_t id, const core::Portions& portions) {
  // `feed` runs while the arguments are being built, so by the time `replyAbout` reads the unit,
  // its new level is there to be shown.
  replyAbout(s, id, with<Reply, state::s_exp_up>(feed(s, id, portions)));
}

template <class Reply>
void raiseLoyalty(Session& s, int32_t id, const core::Portions& portions) {
  Unit* unit = s.lord.army.find(id);
  // The unit is looked for before anything is paid, so an unknown id costs nothing.
  if (unit && s.lord.spendAll(priceOf(materialsFor(s.world.catalogue.good(id)).loyalty, portions))) {
    unit->loyalty =
        std::min(core::saturatingAdd(unit->loyalty, core::loyaltyGain(portions)), Unit::kTopLoyalty);
  }
  replyAbout<Reply>(s, id);
}

// Its own souls go first, as they are good for nothing else.
bool payForStar(Lord& lord, const core::Good& good, int stars) {
  // The soul of a unit has the unit's own id, moved by a fixed offset.
  const int32_t soul = good.id() + core::kSoulOffset;
  const int stones = core::stonesForStar(good.grade(), stars);
  // The need is rounded up to whole souls, then limited to those in hand. Were a soul worth 10
  // stones, a price of 25 would call for 3 souls; with 2 in hand, both go and 5 stones are paid.
  const int souls = std::min(lord.count(soul), (stones + core::kStonesPerSoul - 1) / core::kStonesPerSoul);
  // Because of the rounding, the souls can be worth more than the price: 3 for 25 would leave -5
  // stones, which the maximum turns into 0. Souls and stones are paid together.
  return lord.spendAll(std::array<Reward, 2>{
      {{soul, souls}, {materialsFor(good).stone, std::max(0, stones - core::kStonesPerSoul * souls)}}});
}

template <class Reply>
void raiseStars(Session& s, int32_t id) {
  Unit* unit = s.lord.army.find(id);
  const core::Good good = s.world.catalogue.good(id);
  if (unit && payForStar(s.lord, good, unit->stars)) {
    // A unit already at the top keeps its stars if it is paid for again.
    unit->stars = std::min(unit->stars + 1, Unit::kTopStars);
    // The skill is drawn on reaching the top, and drawn anew by each raise paid for there, which
    // replaces the old one.
    if (unit->stars == Unit::kTopStars) unit->skill = drawSkill({good.kind(), good.subKind()}, s.world.dice);
  }
  replyAbout<Reply>(s, id);
}

// Generals and equipment run through the same templates and differ in the reply. The materials are
// chosen from the good itself, not from the request that came in.
void addStrengthening(Zone& zone) {
  zone.on<request::GeneralToStrengthen>([](Session& s, const request::GeneralToStrengthen& asked) {
    replyAbout<reply::StrengthenGeneral>(s, asked.general);
  });
  zone.on<request::RaiseGeneralLevel>([](Session& s, const request::RaiseGeneralLevel& asked) {
    // The small items go first, as in `Materials::experience`.
    raiseLevel<reply::FeedGeneral>(s, asked.general, {asked.smallItems, asked.largeItems});
  });
  zone.on<request::RaiseLoyalty>([](Session& s, const request::RaiseLoyalty& asked) {
    raiseLoyalty<reply::RaiseLoyalty>(s, asked.general, asked.items);
  });
  zone.on<request::StarUpGeneral>([](Session& s, const request::StarUpGeneral& asked) {
    raiseStars<reply::StarUpGeneral>(s, asked.general);
  });

  zone.on<request::EquipmentToStrengthen>([](Session& s, const request::EquipmentToStrengthen& asked) {
    replyAbout<reply::StrengthenEquipment>(s, asked.equipment);
  });
  zone.on<request::RaiseEquipmentLevel>([](Session& s, const request::RaiseEquipmentLevel& asked) {
    raiseLevel<reply::FeedEquipment>(s, asked.equipment, {asked.smallItems, asked.largeItems});
  });
  zone.on<request::RaiseSpirit>([](Session& s, const request::RaiseSpirit& asked) {
    raiseLoyalty<reply::RaiseSpirit>(s, asked.equipment, asked.items);
  });
  zone.on<request::StarUpEquipment>([](Session& s, const request::StarUpEquipment& asked) {
    raiseStars<reply::StarUpEquipment>(s, asked.equipment);
  });
}

void listSkills(Session& s) {
  reply::ValueOf<state::s_skill_lv> levels{};
  reply::ValueOf<state::s_skill_book> books{};
  for (int skill = 0; skill < core::Skill::kCount; ++skill) {
    // The levels are sent as single bytes, so a level must stay below 256.
    levels[skill] = static_cast<uint8_t>(s.lord.army.skillLevels[skill]);
    books[skill] = s.lord.count(item::skillBook(skill));
  }
  s.reply(with<reply::Skills, state::s_skill_lv, state::s_skill_book>(levels, books));
}

void raiseSkill(Session& s, const request::RaiseSkill& asked) {
  // A skill that does not exist is answered with its own number alone, before it can be used as an
  // index.
  if (!core::inRange(s.lord.army.skillLevels, asked.skill)) {
    return s.reply(with<reply::SkillUp, reply::skill_index>(asked.skill));
  }
  // A reference, so that the increase below reaches the army itself.
  int& level = s.lord.army.skillLevels[asked.skill];
  const int32_t book = item::skillBook(asked.skill);
  // The number of books depends on the level before the raise. The top is tested first, so no
  // books are lost there.
  if (level < core::kTopSkillLevel && s.lord.spend({book, core::booksToRaise(level)})) ++level;
  s.reply(with<reply::SkillUp, state::s_skill_lv, state::s_skill_book, reply::skill_index>(
      static_cast<uint8_t>(level), s.lord.count(book), asked.skill));
}

// The table holds rows, which are turned into item ids here. The recipe must have been checked by
// the caller.
int32_t resultOf(int recipe) { return item::inRow(core::composeresult.at(recipe)); }

void listRecipes(Session& s) {
  std::array<int, core::kRecipes> shards{};
  std::array<int, core::kRecipes> results{};
  for (int recipe = 0; recipe < core::kRecipes; ++recipe) {
    shards[recipe] = s.lord.count(item::shard(recipe));
    results[recipe] = s.lord.count(resultOf(recipe));
  }
  s.reply(with<reply::Recipes, state::com_num, state::com_res_num>(shards, results));
}

void compose(Session& s, const request::Compose& asked) {
  // Checked before `resultOf` and the price are looked up, as both use the recipe as an index.
  if (!core::inRange(core::com_neednum, asked.recipe)) return s.reply(reply::Compose{});
  const int32_t shard = item::shard(asked.recipe);
  const int32_t result = resultOf(asked.recipe);
  if (s.lord.spend({shard, core::com_neednum[asked.recipe]})) {
    s.lord.give({result});
    // Of all the results, the decree is the one that is reported as a deed.
    if (result == item::kDecree) s.lord.did(Deed::ComposeDecree);
  }
  // Both counts are read after the exchange, so the same reply serves for success and refusal.
  s.reply(
      with<reply::Compose, state::com_num, state::com_res_num>(s.lord.count(shard), s.lord.count(result)));
}

}  // namespace

void addGrowthRules(Zone& zone) {
  addStrengthening(zone);
  zone.on<request::Skills>(listSkills);
  zone.on<request::RaiseSkill>(raiseSkill);
  zone.on<request::Recipes>(listRecipes);
  zone.on<request::Compose>(compose);
}

}  // namespace practice
