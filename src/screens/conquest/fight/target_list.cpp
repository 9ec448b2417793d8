/*
 * Shows the lords that can be attacked, three to a row, and hands the index of the chosen one to
 * the screen. The cards are drawn from the shared `figz_` arrays, which hold either a set of
 * proposals or a single search result; onetarget_ remembers which. Searching and refreshing only
 * send requests: FightView receives the answers and calls showSearchResult() or showProposals().
 * The same index, 3 * row + column, is used for drawing and for tapping.
 */
#include "screens/conquest/fight/target_list.h"

#include "core/protocol/requests/conquest.h"
#include "core/state/conquest.h"
#include "core/state/handover.h"
#include "core/state/lord.h"
#include "screens/common/captive_cell.h"
#include "screens/conquest/fight/pieces.h"

namespace screens::conquest {
namespace {

constexpr int kColumns = 3;
constexpr int kRows = 3;
constexpr int32_t kFirstPortrait = 21100000;

std::string_view groundOf(const Target& target) {
  // Checked before the truce, so a master in truce keeps the red ground.
  if (target.is_master) return "Thing/shop_red.png";
  return target.inTruce() ? "Thing/shop_gray.png" : "Thing/shop_blue.png";
}

void buildCard(Node& card, const Target& target) {
  card.addSprite(groundOf(target), {0, 0, 0, anchor::kBottomLeft});
  Sprite& portrait = card.addSprite(portraitOf(target.general, kFirstPortrait), {58, 174});
  card.addSprites(
      {{"Thing/6x.png", {121, 174}}, {"Thing/thing_lv.png", {36, 116}}, {"Thing/thing_power.png", {26, 85}}});
  addCardName(card, a2u(target.name));
  card.addAtlas(target.level, font::kLevel, {66, 116, 0, anchor::kLeft});
  card.addAtlas(target.power, font::kPower, {55, 84, 0, anchor::kLeft});
  card.addAtlas(target.captives, font::kLevel, {121, 161, 0, anchor::kCentre});

  if (target.is_master) {
    card.addSprite("Thing/zhuren.png", {55, 210, 2});
    portrait.run(act::forever(act::sequence({act::scaleTo(0.3, 1.05F), act::scaleTo(0.3, 0.9F)})));
  }
  if (target.inTruce()) {
    card.addSprites({{"Handbook/lock_handbook.png", {58, 174}}, {"Thing/xiuzhantop.png", {71, 36}}});
    // A target in truce cannot be chosen, so its card shows the lock in place of the gains.
    return;
  }
  card.addSprites({{"Thing/thing_exp.png", {26, 53}}, {"Thing/thing_food.png", {26, 21}}});
  // Uses the same estimate as the attack itself, so a worn-out target already shows the reduced
  // experience here.
  addSigned(card, '+', estimateGains(target, state::exp_add).win_experience, {66, 51});
  addSigned(card, '+', target.rations, {66, 21});
}

}  // namespace

// A name already in fight_name turns the entry into a search for that lord. It is left in place
// here, because showSearchResult() still needs it when the answer comes.
void TargetList::askOnEntry(Screen& screen) {
  if (state::fight_name.empty()) return screen.ask(request::ConquestTargets{}, state::FightView1);
  screen.ask(request::FindTarget{state::fight_name}, state::FightView5);
}

TargetList::TargetList(Screen& screen, std::function<void(int)> on_chosen)
    : screen_(screen),
      on_chosen_(std::move(on_chosen)),
      searchmenu_(add<Menu>({240, 395, 1})),
      searchbox_(addInputBox(*this, {200, 538, 2},
                             {.picture = "Thing/input.png",
                              .size = {178, 30},
                              .placeholder = "请输入名字",
                              .limit = 7,
                              .color = {175, 250, 255}})),
      targettable_(addTable(*this, {15, 97},
                            {.view = {450, 406},
                             .cell = kLordCard,
                             .count = [this] { return onetarget_ ? 1 : kRows; },
                             .build = [this](Node& cell, int row) { buildRow(cell, row); },
                             .tapped = [this](int row) { tapRow(row); }})) {
  searchmenu_.addSprites({{"Background/fulltalkbg.png", {0, 142}}, {"Background/search_zf.png", {0, 142}}});
  searchmenu_.addButton("Button/search_nor.png", "Button/search_pre.png", {-173, 142},
                        [this] { SearchthePress(); });
  searchmenu_.add<CaptionedButton>(
      {149, 137}, Face{"Button/bt3_nor.png", "Button/bt3_pre.png"}, "Button/shuaxin.png",
      [this] { NewsPress(); }, CaptionedButton::kWellRaised);
  // In a lesson none of the three takes touches; FightView sends each release to tapLesson()
  // instead.
  searchmenu_.setTouchable(!state::isteach);
  searchbox_.setTouchable(!state::isteach);
  targettable_.setTouchable(!state::isteach);
}

void TargetList::showProposals() {
  onetarget_ = false;
  targettable_.reload();
}

void TargetList::showSearchResult() {
  if (!state::fight_name.empty()) {
    searchbox_.setText(a2u(state::fight_name));
    // Puts the searched name into the first row, where SearchthePress() stores it for a search
    // from the box. Clearing fight_name lets the next entry ask for proposals again.
    state::figz_name[0] = std::exchange(state::fight_name, {});
  }
  // The first row still has three columns, so names left from the proposals would appear beside
  // the result.
  std::fill(state::figz_name.begin() + 1, state::figz_name.end(), core::Name{});
  // A negative level means that nobody was found; Target::exists() is then false and the row stays
  // empty.
  if (state::figz_lv[0] < 0) showtip("没有搜索到!");
  onetarget_ = true;
  targettable_.reload();
}

void TargetList::setChoosing(bool choosing) {
  searchmenu_.setVisible(choosing);
  searchbox_.setVisible(choosing);
  targettable_.setTouchable(choosing && !state::isteach);
  // Changes made while the list was in the background, such as a captive fewer or a master shaken
  // off, have to reach the cards.
  if (choosing) targettable_.refresh();
}

void TargetList::buildRow(Node& cell, int row) const {
  for (int column = 0; column < kColumns; ++column) {
    const Target target = Target::inRow(kColumns * row + column);
    if (target.exists()) buildCard(cell.add({kLordCard.width * column, 0}), target);
  }
}

void TargetList::tapRow(int row) {
  if (screen_.busy()) return;
  // Cleared for every new choice, so that a truce noted for an earlier target does not count for
  // this one.
  state::truce = 0;
  state::df_truce = 0;
  // The table reports only the row, so the column comes from where the finger was lifted: one and
  // a half card widths give column 1, which in row 2 is index 7. The clamp keeps a release at the
  // edge within the three columns.
  const int chosen = kColumns * row + std::clamp<int>(releasex_ / kLordCard.width, 0, kColumns - 1);
  const Target target = Target::inRow(chosen);
  if (!target.exists()) return refuse("当前位置无人可伐!");
  const bool myself = target.name == state::name || searchbox_.text() == a2u(state::name);
  // Only a search can be refused for finding oneself; among proposals, text left in the box must
  // not block a choice.
  if (onetarget_ && myself) return refuse("主公,我们找到的是自己哦,不能征伐!");
  if (target.inTruce()) return refuse("目标休战中,主公请另伐他人");
  on_chosen_(chosen);
}

void TargetList::SearchthePress() {
  if (searchbox_.text().empty() || screen_.busy()) return;
  play(sound::kClick);
  // Stored before the request, since showSearchResult() fills in the name only for a search that
  // began from fight_name.
  state::figz_name[0] = core::u2a(searchbox_.text());
  screen_.ask(request::FindTarget{state::figz_name[0]}, state::FightView5);
}

void TargetList::NewsPress() {
  if (screen_.busy()) return;
  play(sound::kClick);
  // The old search text would not belong to the new proposals.
  searchbox_.setText("");
  screen_.ask(request::ConquestTargets{}, state::FightView1);
}

}  // namespace screens::conquest
