/*
 * Shows the posts page by page and confers the chosen one on the general given at the start. Taps
 * change page_, and showPage then draws the list from state::army_pos and compares the chosen post
 * with another. The tap handlers do the refusing; select and confer act without checks of their
 * own. confer writes the new holder into army_pos before the answer comes, so the page shows the
 * change at once.
 */
#include "screens/army/formation/posts_panel.h"

#include "core/protocol/requests/army.h"
#include "core/rules/units.h"
#include "core/state/army.h"
#include "core/state/shared.h"

namespace screens::army {
namespace {

constexpr Picture kFrame[] = {
    {"Background/bg_big474638.png", {240, 400}}, {"Title/shouyuguanzhi.png", {240, 686}},
    {"Thing/banner.png", {68, 620, 2}},          {"Thing/thing_tolpower.png", {140, 165, 2}},
    {"Thing/thing_att.png", {140, 138, 2}},      {"Thing/thing_def.png", {140, 111, 2}},
};

// The same heights as the three pictures at x 140 in kFrame; a row has to be moved in both places.
constexpr float kTroopsY = 165;
constexpr float kAttackY = 138;
constexpr float kDefenceY = 111;

// The entry tells three things apart: below kPostFree the post is not obtained, at kPostFree it is
// obtained but free, and above it the number is the id of the general who holds it.
int holderOf(const core::Post& post) { return post ? core::at(state::army_pos, post.index()) : 0; }
core::Post heldPost() { return core::postById(state::s_he_pos_id); }

std::string nameAndElement(int32_t id) {
  const core::Good general(id);
  return fmt::format("{}({})", general.name(), core::elementName(general.element()));
}

bool obtained(const core::Post& post) { return holderOf(post) >= core::kPostFree; }
bool conferred(const core::Post& post) { return holderOf(post) > core::kPostFree; }

}  // namespace

PostsPanel::PostsPanel(Screen& screen, int32_t general, Callback close)
    : screen_(screen),
      general_(general),
      sheet_(add(onScreen(0, 0))),
      board_(sheet_.add<PostBoard>({0, 0, 1})),
      comparison_(sheet_.add({0, 0, 2})) {
  sheet_.addSprites(kFrame);
  sheet_.addLabel(fmt::format("请为{}选择官职", nameAndElement(general)), {}, {290, 633, 2});
  for (const auto& [caption, y] : {std::pair{"兵力:", kTroopsY}, {"攻击:", kAttackY}, {"防御:", kDefenceY}})
    sheet_.addLabel(caption, {.size = 17, .color = kBlack}, {190, y, 2});
  addCloseButton(sheet_, {451, 693, 2}, std::move(close));
  sheet_.add<CaptionedButton>(
      {370, 136, 2}, face::kWide, "Button/fengguan2.png", [this] { ConferPosPressed(); }, Point{0, 7});
  showPage(heldPost());
}

void PostsPanel::onScreenTap(Point at) {
  if (PostBoard::kSideTabs.contains(at)) return tapSideTabs(at);
  if (const auto tier = PostBoard::tierAt(at)) return tapTier(*tier);
  if (const auto slot = PostBoard::slotAt(at)) tapPost(*slot);
}

void PostsPanel::tapSideTabs(Point at) {
  play(sound::kClick);
  // A tap between the two tabs keeps the side it is on, so the exchange below finds no change and
  // the page stays.
  const core::PostSide side = PostBoard::sideAt(at).value_or(page_.side);
  if (std::exchange(page_.side, side) != side) turnPage();
}

void PostsPanel::tapTier(int tier) {
  if (tier == page_.tier) return;
  // A smaller number is a higher tier. With gzkq at 3, tier 2 is refused while 3 and 4 can be
  // opened.
  if (tier < state::gzkq) return refuse("上一级官职全部获取后开启");
  play(sound::kClick);
  page_.tier = tier;
  turnPage();
}

void PostsPanel::turnPage() {
  turned_ = true;
  // Drops the choice, since the slot would now mean a post of another page. Comparing with an
  // empty post then shows no difference.
  page_.slot = -1;
  showPage({});
}

void PostsPanel::tapPost(int slot) {
  const core::Post post = core::postAt(page_.tier, page_.side, slot);
  if (!post) return;
  // select does not test this, so a tap must be stopped here.
  if (!obtained(post)) return refuse("该官职尚未获取!");
  select(slot);
}

void PostsPanel::select(int slot) {
  play(sound::kClick);
  page_.slot = slot;
  // A post that someone already holds gets a second sound, and showPage names the holder.
  if (conferred(page_.chosen())) play(sound::kLoyalty);
  showPage(heldPost(), holderOf(page_.chosen()));
}

void PostsPanel::ConferPosPressed() {
  if (screen_.busy()) return;
  if (!page_.chosen()) return refuse("请先选择官职");
  // Also keeps confer from freeing and refilling one and the same entry.
  if (page_.chosen().id == state::s_he_pos_id) return refuse("不能授予原官职");
  confer();
}

void PostsPanel::confer() {
  const core::Post post = page_.chosen();
  play(sound::kLevelUp);
  screen_.ask(request::ConferPost{general_, post.id}, state::ArmyView5);
  // s_he_pos_id still names the old post here, which is how its entry is found and freed. The next
  // line replaces whoever held the new one.
  core::store(state::army_pos, heldPost().index(), core::kPostFree);
  core::store(state::army_pos, post.index(), general_);
  // The post is compared with itself, so all three rows go to zero.
  showPage(post, general_);
}

void PostsPanel::showPage(const core::Post& compared_with, int32_t holder) {
  board_.showPage(page_, state::gzkq, [this](const core::Post& post) {
    // With gzkq at 3, a turned page lights all of tier 4 but in tier 3 only the obtained posts.
    // Before the first turn only obtained posts are lit.
    return PostLook{.lit = obtained(post) || (turned_ && post.tier() > state::gzkq),
                    .obtained = obtained(post),
                    .conferred = conferred(post)};
  });
  comparison_.removeChildren();
  const core::Post chosen = page_.chosen();
  addDifference(kTroopsY, compared_with.troops, chosen.troops);
  addDifference(kAttackY, compared_with.attack(), chosen.attack());
  addDifference(kDefenceY, compared_with.defence(), chosen.defence());
  // The default holder of 0 and a free post name nobody.
  if (holder > core::kPostFree) {
    comparison_.addSprite("Thing/post_holder.png", {360, 200});
    comparison_.addLabel("已授予" + nameAndElement(holder), {.color = kRed, .fit = 160},
                         {440, 188, 0, anchor::kBottomRight});
  }
}

void PostsPanel::addDifference(float y, int now, int then) {
  // The arrow carries the sign and the number only the size: going from 300 to 450 shows up and
  // 150, going back shows down and 150.
  comparison_.addSprite(now < then    ? "Thing/a_up.png"
                        : now == then ? "Thing/a_mid.png"
                                      : "Thing/a_down.png",
                        {223, y});
  comparison_.addAtlas(std::abs(then - now), font::kCounter, {238, y - 8});
}

}  // namespace screens::army
