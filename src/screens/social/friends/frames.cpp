/*
 * Builds the two frames that FriendView shows in turn, one around the captives and brothers, the
 * other around the search. Neither holds a list: presses go out through the callbacks given to the
 * constructors, FriendView says which tab to light and when to print the totals, and it reads the
 * typed name through `namebox`. The totals are taken from the shared state at the moment of the
 * call.
 */
#include "screens/social/friends/frames.h"

#include "screens/social/friends/people.h"

namespace screens::social {
namespace {

constexpr Picture kRelationsLayout[] = {
    {"Background/bg_big474638.png", {240, 400}}, {"Background/bg_big474718_x.png", {240, 200}},
    {"Title/shejiao.png", {240, 686}},           {"Button/thing_x.png", {451, 693}},
    {"Background/newst2.png", {169, 612}},       {"Thing/bag_tou.png", {240, 559}},
};
constexpr Picture kSearchLayout[] = {
    {"Background/bg_big474553.png", {240, 358}}, {"Title/jiexiongdi.png", {240, 602}},
    {"Button/thing_x.png", {451, 608}},          {"Background/fulltalkbg.png", {240, 537}},
    {"Background/search_zf.png", {240, 537}},
};
constexpr TextStyle kTotalsText{.size = 16, .color = kBlack};

}  // namespace

RelationsFrame::RelationsFrame(Callback on_main_button) {
  addSprites(kRelationsLayout);
  addButton("Button/juanzhouliang.png", "Button/juanzhouan.png", {390, 612}, std::move(on_main_button));
  // The tabs and the caption are made without a picture, so one list has to be lit from the start.
  lightTab(FriendList::Captives);
}

void RelationsFrame::lightTab(FriendList list) {
  const bool captives = list == FriendList::Captives;
  captives_tab_.setPicture(captives ? "Button/fulurl.png" : "Button/fulubl.png");
  brothers_tab_.setPicture(captives ? "Button/jieyibl.png" : "Button/jieyirl.png");
  main_caption_.setPicture(captives ? "Button/qiangfulu.png" : "Button/jiexiongdi.png");
}

void RelationsFrame::showTotals(FriendList list) {
  const bool captives = list == FriendList::Captives;
  const auto [held, open] = placesOf(list);
  // The labels are added anew at each call and would pile up if the old ones stayed. With 3 held
  // and 5 places open the counter reads 3/5.
  totals_.removeChildren();
  totals_.addLabel(captives ? "当前可收获总军粮:" : "当前战力协助总值:", kTotalsText,
                   {25, 559, 0, anchor::kLeft});
  totals_.addAtlas(captives ? food_sum() : help_sum(), font::kPower, {165, 559, 0, anchor::kLeft});
  totals_.addLabel(captives ? "俘虏人数:" : "兄弟人数:", kTotalsText, {395, 559, 0, anchor::kRight});
  totals_.addAtlas(fmt::format("{}/{}", held, open), font::kCounter, {405, 559, 0, anchor::kLeft});
}

// The box is a reference and so is made before the pictures; its z of 1 keeps it above them.
SearchFrame::SearchFrame(Callback on_search, Callback on_refresh)
    : namebox_(addInputBox(
          *this, {200, 538, 1},
          {.picture = "Thing/input.png", .size = {178, 30}, .placeholder = "请输入名字", .limit = 7})) {
  addSprites(kSearchLayout);
  addButton("Button/search_nor.png", "Button/search_pre.png", {67, 537}, std::move(on_search));
  add<CaptionedButton>({389, 532}, face::kJade, "Button/shuaxin.png", std::move(on_refresh),
                       CaptionedButton::kWellRaised);
}

}  // namespace screens::social
