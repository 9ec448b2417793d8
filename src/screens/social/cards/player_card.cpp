#include "screens/social/cards/player_card.h"

#include "core/state/social.h"
#include "core/tables/good.h"

namespace screens::social {
namespace {

constexpr Picture kFacts[] = {
    {"Thing/tou19126.png", {110, 90}},    {"Thing/tou19126.png", {110, 40}},
    {"Thing/tou19126.png", {110, -10}},   {"Thing/thing_name.png", {45, 90}},
    {"Thing/thing_lv.png", {45, 40}},     {"Thing/thing_power.png", {45, -10}},
    {"Thing/main_ah.png", {-135, 90, 1}}, {"Thing/main_dh.png", {-32, 90, 1}},
};

void addGeneral(Node& facts, float x, int32_t id) {
  const core::Good general(id);
  facts.addSprite("Thing/d10230.png", {x, -22});
  facts.addSprite(id == 0 ? "Handbook/lock.png" : general.smallPicture(), {x, 40});
  facts.addLabel(id == 0 ? "无" : general.name(), {.color = kBlack, .fit = 94}, {x, -22});
}

}  // namespace

PlayerCard::PlayerCard(const core::Gb& name, Callback close, float drop) {
  addSprites({{"Background/dialogbox440352.png", {0, 23}}, {"Title/xinxichakan.png", {0, 168}}});
  addCloseButton(*this, {192, 170}, std::move(close));

  Node& facts = add({0, -drop});
  facts.addSprites(kFacts);
  facts.addSprite("Thing/card_name.png", {134, 90});
  facts.addLabel(a2u(name), {.color = kBlack, .fit = 128}, {134, 89});
  facts.addAtlas(state::rank_lv, font::kOther, {133, 39, 0, anchor::kCentre});
  facts.addAtlas(state::rank_power, font::kPower, {133, -10, 0, anchor::kCentre});
  addGeneral(facts, -135, state::rank_hero_id_att);
  addGeneral(facts, -32, state::rank_hero_id_def);
}

void PlayerCard::addHeading(std::string_view text, int size, float y, float text_x) {
  addSprite("Thing/bag_tou.png", {0, y});
  addLabel(text, {.size = size, .color = kBlack}, {text_x, y});
}

}  // namespace screens::social
