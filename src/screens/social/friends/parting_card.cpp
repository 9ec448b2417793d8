/*
 * Asks the player to confirm before a captive is released or a brotherhood is broken off. The card
 * sends nothing itself: `confirm` and `close` come from the caller, and `close` serves both the
 * corner and the back button. The relation picks the question, and whoever is not a captive is
 * treated as a brother.
 */
#include "screens/social/friends/parting_card.h"

#include "core/tables/good.h"
#include "screens/common/captive_cell.h"
#include "screens/social/cards/player_card.h"

namespace screens::social {
namespace {

constexpr Picture kLayout[] = {
    {"Background/dialogbox440352.png", {0, 80}},
    {"Thing/bag_tou.png", {0, 180}},
    {"Thing/zf_bantour.png", {0, 151}},
};
// The lowest id taken for a general; anything below it counts as an empty post.
constexpr int32_t kFirstGeneral = 20'000'000;

}  // namespace

PartingCard::PartingCard(const Person& person, const Callback& confirm, const Callback& close) {
  addSprites(kLayout);
  if (person.relation == Relation::Captive) {
    // The time is in seconds, and a rest of less than a minute is dropped: 5459 gives 1 hour, and
    // 90 whole minutes less that hour leave 30.
    addQuestion("Title/caozuoqueren.png", "主公确定要释放掉这名俘虏?",
                fmt::format("俘虏产出: {}/{}小时{}分钟", person.every_out, person.every_time / 3600,
                            person.every_time / 60 % 60));
  } else {
    addQuestion("Title/gepaoduanyi.png",
                fmt::format("确定要与这位好友割袍断义?(当前亲密度:{})", person.intimacy),
                "割袍断义后亲密度将清零!");
  }
  addGeneral(-135, person.attack_general, "Thing/main_ah.png");
  addGeneral(-35, person.defence_general, "Thing/main_dh.png");
  addLordValues(*this, person.name, person.level, person.power,
                {.y = 123, .strip_x = 125, .icon_x = 55, .value_x = 138, .name_size = 17});

  addCloseButton(*this, {195, 230}, close);
  addDialogButton(*this, "Button/queding.png", {-120, -51}, confirm);
  addDialogButton(*this, "Button/fanhui.png", {120, -51}, close);
}

void PartingCard::addQuestion(std::string_view title, std::string_view question, std::string_view remark) {
  addSprite(title, {0, 225});
  addLabel(question, {.size = 16, .color = kBlack}, {0, 180});
  addLabel(remark, {.size = 16, .color = kBlack}, {0, 151});
}

void PartingCard::addGeneral(float x, int32_t id, std::string_view caption) {
  addSprites({{portraitOf(id, kFirstGeneral), {x, 70}}, {caption, {x, 115}}, {"Thing/d10230.png", {x, 10}}});
  // The name is looked up only for an id in the generals' range, so a post with id 0 shows the
  // word for none.
  addLabel(id >= kFirstGeneral ? core::Good(id).name() : "无", {.color = kBlack, .fit = 94}, {x, 10});
}

}  // namespace screens::social
