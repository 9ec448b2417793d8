/*
 * Runs the handbook as three layers: the summary, the list of a category over it, and the card of
 * an entry on top. Which of the three references are set tells what is open, and taps are handed
 * out accordingly. The first reply builds the summary; after that each request for a list goes
 * through askForList, and myUpdate shows the tab in `cursub_` when the category's flag reports the
 * reply.
 */
#include "screens/growth/handbook/handbook_view.h"

#include "core/protocol/requests/growth.h"
#include "core/state/growth.h"

namespace screens::growth {
namespace {

constexpr Picture kLayout[] = {
    {"Background/bg_big480718.png", {240, 441}},
    {"Background/bg_guangbo.png", {240, 780, 1}},
    {"Background/bg_big474678.png", {240, 420, 1}},
    {"Button/thing_x.png", {451, 733, 1}},
    {"Title/tujian.png", {240, 728, 1}},
};

constexpr std::array<std::string_view, kCategories> kCategoryKeys{"jiangling", "zhuangbei", "wupin",
                                                                  "jineng"};

// One flag for each category, in the order of Category, since askForList picks the flag by the
// category's value.
constexpr std::array kListFlags{&state::HandbookView2, &state::HandbookView3, &state::HandbookView4,
                                &state::HandbookView5};

}  // namespace

HandbookView::HandbookView() {
  addSprites(kLayout);
  addBottomBar();
}

void HandbookView::onShown() {
  // A list flag left raised from before would otherwise count as a reply to this visit.
  for (state::Flag* flag : kListFlags) *flag = false;
  ask(request::Handbook{}, state::HandbookView1);
}

void HandbookView::myUpdate() {
  // The test of `summary_` makes sure that it is built only once.
  if (answered(state::HandbookView1) && !summary_) initvariable();
  if (!summary_) return;
  for (state::Flag* flag : kListFlags) {
    // A list reply has nowhere to go when no list is open, so it is passed over.
    if (!answered(*flag) || !list_) continue;
    play(sound::kPage);
    list_->showTab(cursub_);
  }
}

void HandbookView::initvariable() {
  summary_ = add<Menu>({0, 0, 2});
  for (int i = 0; i < kCategories; ++i) {
    // The rows go down in steps of 142: 606, 464, 322 and 180.
    Node& row = summary_->add({0, 606 - 142 * i});
    row.addSprite("Background/bag_bg.png", {240, 0});
    row.addSprite(fmt::format("Thing/icon_{}.png", kCategoryKeys[i]), {90, 0});
    row.addSprite(fmt::format("Thing/font_{}tujian.png", kCategoryKeys[i]), {140, 0, 0, anchor::kBottomLeft});
    row.add<ShadowedLabel>({140, -30, 0, anchor::kBottomLeft},
                           fmt::format("数量:{}/{}", state::h_handbook[i], state::t_h_handbook[i]),
                           TextStyle{.size = 18});
    row.add<CaptionedButton>(
        {365, -2}, face::kWide, "Button/chakan.png", [this, i] { openCategory(Category{i}); }, Point{0, 7});
  }
  initmarquee();
}

void HandbookView::openCategory(Category category) {
  if (busy()) return;
  play(sound::kClick);
  // The summary is hidden and not removed, so closeList can bring it back without asking the
  // server again.
  summary_->hide();
  // The page is made before the request, because myUpdate needs it when the reply comes. Until
  // then its tabs and grid stay hidden.
  list_ = add<ListPage>({0, 0, 5}, category, [this](int tab) { chooseTab(tab); });
  askForList(category, 0);
}

void HandbookView::chooseTab(int tab) {
  if (busy()) return;
  play(sound::kCheck);
  askForList(list_->shelf().category, tab);
}

void HandbookView::askForList(Category category, int tab) {
  // The tab is noted here because myUpdate reads it, and not the reply, to learn what to show.
  cursub_ = tab;
  state::Flag& flag = *kListFlags[static_cast<int>(category)];
  switch (category) {
    case Category::Generals: return ask(request::HandbookGenerals{tab}, flag);
    case Category::Equipment: return ask(request::HandbookEquipment{tab}, flag);
    case Category::Items: return ask(request::HandbookItems{tab}, flag);
    case Category::Skills: return ask(request::HandbookSkills{tab}, flag);
  }
}

void HandbookView::onRelease(const Touch& touch) {
  // The pick is taken before any return. A row left by a drag, or by a tap while busy, is thus
  // forgotten and cannot open a card on a later touch.
  const std::optional<int> picked = list_ ? list_->takePick(touch.at.x) : std::nullopt;
  if (!isTap(touch)) return;
  // Returning here keeps the touch that opens a card from reaching onTap as well.
  if (picked && !busy()) return showmenu(*picked);
  onTap(touch.at);
}

void HandbookView::onTap(Point at) {
  // Only on the summary does the return corner leave the screen; with a list open, the last test
  // here closes the list.
  if (!list_ && tapReturn(at)) return;
  if (tapBottomBar(at) || busy()) return;
  // An open card takes every tap the bottom bar did not, so the corner cannot close the list
  // beneath it.
  if (cardmenu_) return cardmenu_->tap(at);
  if (list_ && kReturnCorner.contains(at)) closeList();
}

void HandbookView::closeList() {
  play(sound::kClick);
  list_.remove();
  summary_->show();
}

void HandbookView::showmenu(int index) {
  play(sound::kClick);
  // The list stays in sight under the card, so its tabs and grid must not answer touches until
  // SureIsPressed turns them on again.
  list_->setLive(false);
  cardmenu_ = open<DetailCard>(9, list_->shelf(), index, list_->entry(index), [this] { SureIsPressed(); });
}

void HandbookView::SureIsPressed() {
  play(sound::kClick);
  cardmenu_.remove();
  list_->setLive(true);
}

}  // namespace screens::growth
