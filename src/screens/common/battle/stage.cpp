/*
 * Plays a Plan as a chain of timed steps. The constructor sets out bars and cards, prepares the
 * effects and opens a scroll, whose callback starts Fight. Each Fight takes the next turn, shows
 * its move and damage, and goes through Fight1 and Fight2 back to Fight; when no turns are left,
 * showEnding closes the show and removes the stage. The chain shares next_turn_, the troops still
 * standing in hosts_, and manned_, which decides whom an effect reaches.
 */
#include "screens/common/battle/stage.h"

#include <cmath>
#include <set>
#include <utility>

#include "core/state/lord.h"
#include "screens/common/result_scroll.h"

namespace screens::battle {
namespace {

enum Layer { kBars, kGround, kCards, kActor, kEffects, kSkillName, kNumbers };

// Indexed by place. On both sides the first three stand in the row nearest the middle and the last
// two behind them; place 5 + c has the x of place c.
constexpr std::array<Point, kPlaces> kPlaceAt{{
    {85, 265},
    {240, 265},
    {395, 265},
    {145, 105},
    {335, 105},
    {85, 490},
    {240, 490},
    {395, 490},
    {145, 650},
    {335, 650},
}};
constexpr Point kBannerAt{240, 380};
constexpr float kPortraitWidth = 130;
constexpr float kBarLength = 190;

struct SideLayout {
  Point bar;
  float drains_to;  // -1 is to the left
  Place name;
  Point number;
  Point damage;
  float advance;  // of a general who acts
  float emblem;   // how far before him his swords or his shield appear
};

// Indexed by Side. The signs of advance and emblem point at the other side: the lord's generals
// step 20 up, the enemy's 20 down.
constexpr std::array<SideLayout, 2> kSides{{
    {{117, 744}, -1, {55, 766, kCards, anchor::kBottomLeft}, {105, 735}, {240, 185}, 20, 100},
    {{363, 744}, 1, {425, 766, kCards, anchor::kBottomRight}, {350, 735}, {240, 571}, -20, -90},
}};

// The skills of a family share an armature, which has a movement for each.
struct SkillFamily {
  int first;
  std::string_view skill_name;
  Sound skill_music2;
};

// Must stay in ascending order of first and begin at 0, as effectOf takes the last entry not above
// the skill. A family runs up to the next one's first, so the entry for 7 covers 7 to 11.
constexpr SkillFamily kSkillFamilies[] = {
    {0, "meirenji", {"music/music_ogg/skill1.ogg"}},
    {1, "zhuhunzhan", {"music/music_ogg/skill5_huayuejue.ogg"}},
    {2, "qingtianji", {"music/music_ogg/skill2_qingtianji.ogg"}},
    {3, "bajiuxiao", {"music/music_ogg/skill3_bajiuxiao.ogg"}},
    {7, "zhenjiutian", {"music/music_ogg/skill13_zhenjiuxiao.ogg"}},
    {12, "miehunzhan", {"music/music_ogg/skill12_miepozhan.ogg"}},
    {13, "leidianji", {"music/music_ogg/skill10_leidianji.ogg"}},
    {14, "dangbahuang", {"music/music_ogg/skill9_yaorijue.ogg"}},
    {18, "duanbaguan1", {"music/music_ogg/skill6_duanbagua.ogg"}},
    {23, "fenglingzhan", {"music/music_ogg/skill7_fenglingzhan.ogg"}},
    {24, "huoyunji", {"music/music_ogg/skill4_huoyunji.ogg"}},
    {25, "meisixiang", {"music/music_ogg/skill11_miesixiang.ogg"}},
    {29, "zhansifang", {"music/music_ogg/skill8_zhansifang.ogg"}},
};

// What is seen and heard on each general whom a turn reaches.
struct Effect {
  std::string_view armature;
  Sound sound;
  int movement = 1;
};

Effect effectOf(const Turn& turn, Plan::Kind kind) {
  if (turn.move == Turn::Move::Attack) return {"attack", sound::kAttack};
  if (turn.move == Turn::Move::Guard) return {"defense", sound::kDefend};
  const SkillFamily* family = kSkillFamilies;
  for (const SkillFamily& later : kSkillFamilies) {
    if (later.first <= turn.skill) family = &later;
  }
  // Movements count from 1: skill 9 is movement 3 of the family that starts at 7. A recorded
  // battle plays movement 1 for each skill of a family.
  const int skill_name2 = turn.skill - family->first + 1;
  return {family->skill_name, family->skill_music2, kind == Plan::Kind::Staged ? skill_name2 : 1};
}

Action shake() {
  std::vector<Action> steps{act::delay(0.3)};
  // The offsets cancel out, so the card ends where it stood. With the delay this takes 0.9
  // seconds, less than the 1.3 of a turn.
  for (const int by : {30, -30, 10, -10, 5, -5}) steps.push_back(act::moveBy(0.1, {by, 0}));
  return act::sequence(std::move(steps));
}

}  // namespace

Stage::Stage(Plan plan, StageOptions options) : plan_(std::move(plan)), options_(std::move(options)) {
  addSprite("Background/zhandou2.png", {kScreenCentre, kGround});
  addHost(kOwn, a2u(state::name));
  addHost(kEnemy, options_.enemy_name);
  for (int place = 0; place < kPlaces; ++place) {
    cards_[place] = &add({kPlaceAt[place], kCards});
    portraits_[place] = &cards_[place]->addSprite("", {});
    cards_[place]->addSprite("Background/zhandouk.png", {});
  }
  // Needs the cards and portraits made by the loop above, whose pictures are still empty.
  lineUp(plan_.lineup, 1);
  // The effects of the turns, and the reliefs' portraits, are decoded behind the transition, not in the turn
  // that first shows them.
  std::set<std::pair<std::string_view, std::string>> effects;
  // The names and movements gathered here must match what showMove asks for, or the wrong effects
  // are prepared. The set keeps one copy of an effect that several turns use.
  for (const Turn& turn : plan_.turns) {
    const Effect effect = effectOf(turn, plan_.kind);
    effects.emplace(effect.armature, std::to_string(effect.movement));
    if (turn.move == Turn::Move::Skill) {
      effects.emplace("jinengzi", std::to_string(turn.skill));
    } else {
      effects.emplace("zhandou-jiandun", turn.move == Turn::Move::Guard ? "2" : "1");
    }
  }
  if (plan_.ending == Ending::Rout) effects.emplace("miaosha", "1");
  for (const auto& [armature, movement] : effects) {
    Armature& ahead = addArmature(armature, movement, {});
    ahead.hide();
    ahead.removeWhenDone();
  }
  for (const Turn& turn : plan_.turns) {
    if (!turn.relief) continue;
    for (const std::string& portrait : *turn.relief) {
      if (!portrait.empty()) askAhead(portrait);
    }
  }
  if (options_.hint) {
    addSprite("Thing/bag_tou.png", {240, 18, kCards}).setColor({70, 60, 60});
    addLabel("可在设置中关闭战斗动画", {.size = 18, .color = {166, 166, 166}}, {240, 18, kCards});
  }

  showScroll(*this, plan_.kind == Plan::Kind::Staged ? Scroll::BanditsAppear : Scroll::BattleBegins, kEffects,
             [this] { Fight(); });
}

void Stage::addHost(Side side, std::string_view name) {
  const SideLayout& layout = kSides[side];
  addSprite("Thing/blood_empty.png", {layout.bar, kBars});
  addLabel(name, {.size = 18, .color = kBlack}, layout.name);
  hosts_[side] = {.troops = plan_.troops[side],
                  .bar = &addSprite("Thing/blood_full.png", {layout.bar, kBars}),
                  .number = &addAtlas(plan_.troops[side], font::kPower, {layout.number, kCards})};
  // A side that starts with no troops would otherwise show a full bar, since the bar moves just
  // when damage is shown.
  hosts_[side].bar->setVisible(plan_.troops[side] > 0);
}

// Serves the opening and the relief. manned_ changes at once, however long the fade, so the next
// turn already strikes the new generals.
void Stage::lineUp(const Lineup& lineup, Seconds fade) {
  for (int place = 0; place < kPlaces; ++place) {
    cards_[place]->setVisible(!lineup[place].empty());
    cards_[place]->setOpacity(0);
    cards_[place]->run(act::fadeIn(fade));
    manned_[place] = !lineup[place].empty() && lineup[place] != kNoGeneral;
    Sprite& portrait = *portraits_[place];
    portrait.setPicture(lineup[place]);
    // Brings a portrait to a width of 130: one 260 wide is halved. The picture must be set first,
    // and the floor of 1 avoids dividing by zero when there is none.
    portrait.setScale(kPortraitWidth / std::max(portrait.size().width, 1.0F));
  }
}

void Stage::addEffect(std::string_view name, std::string_view movement, Place place) {
  addArmature(name, movement, place).removeWhenDone();
}

void Stage::Fight() {
  if (next_turn_ == plan_.turns.size()) return showEnding();
  // The reference stays good through the delayed calls, as plan_ is const and its turns don't
  // move.
  const Turn& turn = plan_.turns[next_turn_++];
  const float advance = kSides[sideOf(turn.place)].advance;
  cards_[turn.place]->setZ(kActor);
  // The jump ends one advance ahead of the card's place, and Fight2 takes the same distance back.
  // Effects and damage start together with the jump, not after it.
  cards_[turn.place]->run(act::sequence(
      {act::jumpBy(0.8, {0, advance}, advance, 3), act::call([this, &turn] { Fight1(turn); })}));
  showMove(turn);
  if (turn.damage) showDamage(opposite(sideOf(turn.place)), *turn.damage);
}

void Stage::Fight1(const Turn& turn) {
  cards_[turn.place]->run(act::rotateBy(0.3, 360));
  Fight2(turn);
}

void Stage::Fight2(const Turn& turn) {
  Node& card = *cards_[turn.place];
  card.run(act::moveBy(0.3, {0, -kSides[sideOf(turn.place)].advance}));
  if (turn.relief) lineUp(*turn.relief, 2);
  // Half a second outlasts the step back of 0.3, so the card is home before it drops to its layer
  // and the next turn begins.
  after(0.5, [this, &card] {
    card.setZ(kCards);
    Fight();
  });
}

void Stage::showMove(const Turn& turn) {
  const Side side = sideOf(turn.place);
  const bool guards = turn.move == Turn::Move::Guard;
  const Effect effect = effectOf(turn, plan_.kind);
  for (int place = 0; place < kPlaces; ++place) {
    // A guard is shown on his own side, an attack or skill on the opposing one.
    if (sideOf(place) != (guards ? side : opposite(side)) || !manned_[place]) continue;
    play(effect.sound);
    addEffect(effect.armature, std::to_string(effect.movement), {kPlaceAt[place], kEffects});
    if (!guards) cards_[place]->run(shake());
  }
  if (turn.move == Turn::Move::Skill) {
    addEffect("jinengzi", std::to_string(turn.skill), {kBannerAt, kSkillName});
  } else {
    addEffect("zhandou-jiandun", guards ? "2" : "1",
              {kPlaceAt[turn.place] + Point{0, kSides[side].emblem}, kEffects});
  }
}

void Stage::showDamage(Side struck, int damage) {
  const SideLayout& layout = kSides[struck];
  Host& host = hosts_[struck];
  host.troops = core::saturatingSub(host.troops, damage);
  host.number->setNumber(host.troops);
  // The bar slides instead of shrinking: with 700 of 1000 troops left, 133 of its 190 remain and
  // it moves 57 from its layout position. The product is taken in 64 bits, as troops times 190
  // could overflow an int.
  const float left = core::ratio(int64_t{host.troops} * static_cast<int>(kBarLength), plan_.troops[struck]);
  host.bar->setX(layout.bar.x +
                 layout.drains_to * (kBarLength - std::trunc(std::clamp(left, 0.0F, kBarLength))));

  addAtlas(fmt::format("-{}", damage), font::kDamage, {layout.damage, kNumbers, anchor::kCentre})
      .run(act::sequence({act::moveBy(0.2, {0, 60}), act::scaleBy(0.2, 1.5), act::scaleBy(0.2, 0.75),
                          act::fadeOut(0.5), act::remove()}));
}

// A rout by either side gets the same effect in place of a scroll; the sound goes by won and so
// tells the two apart.
void Stage::showEnding() {
  if (plan_.ending == Ending::Rout) {
    addEffect("miaosha", "1", {kBannerAt, kNumbers});
  } else {
    showScroll(*this, plan_.ending == Ending::Victory ? Scroll::Victory : Scroll::Defeat, kNumbers)
        .setPosition(kBannerAt);
  }
  play(plan_.won ? sound::kVictory : sound::kDefeat);
  if (options_.on_ending) options_.on_ending();
  after(2, [this] {
    remove();
    if (options_.closefight) options_.closefight();
  });
}

}  // namespace screens::battle
