/*
 * Draws the cards of the friends screen from the game state and works out how many rows a list
 * needs. A row is split into three slots, and a slot's number against the held and open places
 * decides whether it shows a person, a free place, a locked one or nothing. The search result is
 * the exception: it is a single card that fills its row's first place. The cards change no state
 * themselves; their buttons call the SlotActions that the caller hands in.
 */
#include "screens/social/friends/slots.h"

#include "core/rules/friends.h"
#include "core/state/shared.h"
#include "core/state/social.h"
#include "screens/common/captive_cell.h"
#include "screens/common/panel.h"
#include "screens/social/friends/intimacy_bar.h"
#include "screens/social/friends/people.h"

namespace screens::social {
namespace {

constexpr Place kCardCorner{0, 0, 0, anchor::kBottomLeft};
constexpr Point kPortraitAt{75, 174};
constexpr int32_t kFirstCaptivePortrait = 10'000'000;
constexpr int32_t kFirstPortrait = 21'110'000;

// What tells the captives' places from the brothers'.
struct Vacancy {
  // Indexed by slot: the lord's level at which that place opens. The length is also the greatest
  // number of places the list can have.
  std::span<const int> opening_levels;
  std::string_view words;
  Face button;
};
constexpr Vacancy kForCaptive{core::friendcaptrue_open,
                              "俘虏栏空缺!\n请主公前去抢夺!",
                              {"Button/qiangfuluy.png", "Button/qiangfulul.png"}};
constexpr Vacancy kForBrother{core::friend_friend,
                              "结义栏空缺!\n请主公前去结拜!",
                              {"Button/jiexiongdiy.png", "Button/jiexiongdil.png"}};

// Whatever is not Captives gets the brothers' entry, so ask only for those two lists.
const Vacancy& vacancyOf(FriendList list) { return list == FriendList::Captives ? kForCaptive : kForBrother; }

// One shape for a lord from the candidates' list and for one found by name, so that both get the
// same card.
struct Candidate {
  core::Name name;
  int32_t general;
  int level;
  int power;
  int captives;
};

// The card for the first place that is not open yet; `level` is the one at which it opens.
void addLocked(Node& card, int level) {
  card.addSprites({{"Thing/shop_gray.png", kCardCorner}, {"Handbook/lock1.png", kPortraitAt}});
  card.addSprite("Thing/slot_notice.png", {74, 75});
  card.addLabel(fmt::format("达到{}级时\n\n开启", level), {.color = kBlack, .fit = 126}, {75, 75});
}

void addFree(Node& card, const Vacancy& vacancy, const SlotActions& actions) {
  card.addSprites({{"Thing/shop_blue.png", kCardCorner}, {"Handbook/empty.png", kPortraitAt}});
  card.addSprite("Thing/slot_hint.png", {74, 101});
  card.addLabel(vacancy.words, {.size = 16, .color = kBlack}, {75, 101});
  card.addButton(vacancy.button.normal, vacancy.button.pressed, {75, 37}, actions.fill);
}

// Output that waits to be harvested makes the cell ripe, and its button harvests this slot. With
// an output of 0 the captive is still working, and a press runs `too_early`.
void addCaptive(Node& card, int slot, const SlotActions& actions) {
  using Stage = CaptiveOptions::Stage;
  const Person captive = captiveAt(slot);
  const int output = state::friend_outpot[slot];
  // The ripe handler holds its own copies of `harvest` and the slot, so it does not depend on
  // `actions` after this call.
  card.add<CaptiveCell>({},
                        CaptiveFacts{.name = a2u(captive.name),
                                     .portrait = portraitOf(captive.attack_general, kFirstCaptivePortrait),
                                     .output = output,
                                     .every_out = captive.every_out,
                                     .every_time = captive.every_time,
                                     .surplus = state::friend_surplus[slot]},
                        CaptiveOptions{.stage = output != 0 ? Stage::Ripe : Stage::Working,
                                       .ripe_caption = "Button/shouhuo.png",
                                       .on_ripe = [harvest = actions.harvest, slot] { harvest(slot); },
                                       .on_working = actions.too_early,
                                       .rate_y = 67,
                                       .countdown_size = 16});
}

void addBrother(Node& card, const Person& brother) {
  // The card turns from blue to red once intimacy reaches kFullIntimacy, the exact value included.
  card.addSprites(
      {{brother.intimacy >= core::kFullIntimacy ? "Thing/shop_red.png" : "Thing/shop_blue.png", kCardCorner},
       {portraitOf(brother.attack_general, kFirstPortrait), kPortraitAt},
       {"Thing/thing_lv.png", {30, 115}},
       {"Thing/thing_power.png", {20, 85}},
       {"Thing/qinmidu.png", {68, 53}}});
  addIntimacyBar(card, {75, 25}, brother.intimacy);
  card.addAtlas(brother.level, font::kCounter, {90, 115, 0, anchor::kCentre});
  card.addAtlas(brother.power, font::kPower, {90, 85, 0, anchor::kCentre});
  addCardName(card, a2u(brother.name));
}

void addCandidate(Node& card, const Candidate& lord, const SlotActions& actions) {
  card.addSprites({{"Thing/shop_blue.png", kCardCorner},
                   {portraitOf(lord.general, kFirstPortrait), {57, 174}},
                   {"Thing/6x.png", {123, 174}},
                   {"Thing/thing_lv.png", {30, 116}},
                   {"Thing/thing_power.png", {20, 85}}});
  // The name is copied into the handler, because `lord` is a temporary of the caller and is gone
  // by the time the button is pressed.
  card.add<CaptionedButton>(
      {75, 28}, face::kRow, "Button/jieyi.png",
      [propose = actions.propose, name = lord.name] { propose(name); }, CaptionedButton::kWellRaised);
  addCardName(card, a2u(lord.name));
  card.addAtlas(lord.level, font::kLevel, {90, 112, 0, anchor::kCentre});
  card.addAtlas(lord.power, font::kPower, {90, 83, 0, anchor::kCentre});
  card.addAtlas(lord.captives, font::kLevel, {123, 161, 0, anchor::kCentre});
}

void addListed(Node& card, int slot, const SlotActions& actions) {
  // An empty name marks an unused entry, and its card stays blank.
  if (core::at(state::friendj_name, slot).empty()) return;
  addCandidate(card,
               {state::friendj_name[slot], state::friendj_hero_id[slot], state::friendj_lv[slot],
                state::friendj_power[slot], state::friendj_slavenum[slot]},
               actions);
}

void addFound(Node& card, const core::Name& name, const SlotActions& actions) {
  // A negative level means that there is nobody to show, so the row stays empty.
  if (state::friends_lv < 0) return;
  addCandidate(
      card, {name, state::friends_hero_id, state::friends_lv, state::friends_power, state::friends_slavenum},
      actions);
}

// The order of the tests matters, since each relies on those before it. With 2 held and 4 open,
// slots 0 and 1 show people, 2 and 3 are free, 4 is locked and 5 stays blank.
void addPlace(Node& card, FriendList list, int slot, const SlotActions& actions) {
  const Vacancy& vacancy = vacancyOf(list);
  const auto [held, open] = placesOf(list);
  // The range test also covers the case where the last place is open: the slot after it has no
  // opening level, so no locked card is drawn.
  if (slot > open || !core::inRange(vacancy.opening_levels, slot)) return;
  if (slot == open) return addLocked(card, vacancy.opening_levels[slot]);
  if (slot >= held) return addFree(card, vacancy, actions);
  if (list == FriendList::Captives) return addCaptive(card, slot, actions);
  addBrother(card, brotherAt(slot));
}

// With room for the first place that is locked.
int rowsFor(int open, int most) { return std::clamp(open, 0, most - 1) / kSlotsInRow + 1; }

}  // namespace

Places placesOf(FriendList list) {
  if (list == FriendList::Captives) return {state::friend_slave_curnum, state::friend_slave_numbre};
  return {state::friendf_curnum, state::friendf_numbre};
}

// The place after the open ones needs room too: with 4 open out of 9, the locked card is slot 4,
// and 4 / 3 + 1 gives 2 rows. With all 9 open the figure is held at 8, which gives 3 rows and not
// 4.
int rowsOf(FriendList list) {
  if (list == FriendList::Found) return 1;
  if (list != FriendList::Candidates)
    return rowsFor(placesOf(list).open, std::ssize(vacancyOf(list).opening_levels));
  // The candidates have no stored count: the first empty name ends the list. Five names give 5 / 3
  // + 1 = 2 rows, and a name behind a gap would not be counted.
  const auto& names = state::friendj_name;
  return rowsFor(static_cast<int>(std::ranges::find_if(names, &core::Name::empty) - names.begin()),
                 std::ssize(names));
}

void buildFriendRow(Node& cell, FriendList list, int row, const core::Name& found,
                    const SlotActions& actions) {
  if (list == FriendList::Found) return addFound(cell, found, actions);
  for (int column = 0; column < kSlotsInRow; ++column) {
    Node& card = cell.add({kLordCard.width * static_cast<float>(column), 0});
    // Slots run on from row to row: row 2, column 1 is slot 7.
    const int slot = row * kSlotsInRow + column;
    if (list == FriendList::Candidates) {
      addListed(card, slot, actions);
    } else {
      addPlace(card, list, slot, actions);
    }
  }
}

}  // namespace screens::social
