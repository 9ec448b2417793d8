/*
 * Draws a lord's name, level and power on three strips, and on the card also one general for each
 * camp. The name comes from the caller, but the rest is read from the shared `rank_` values while
 * the card is being built. They must therefore be filled in beforehand, and a later change to them
 * does not reach an open card.
 */
#include "screens/social/cards/player_card.h"

#include "core/state/social.h"
#include "core/tables/good.h"

namespace screens::social {
namespace {

constexpr float kRowPitch = 50;
constexpr float kStripScale = 0.9F;  // at full width a strip would touch the portrait or the frame

// An id of 0 means that the camp has no general: a lock and the word for none stand in for his
// picture and name.
void addGeneral(Node& facts, float x, int32_t id, std::string_view caption) {
  const core::Good general(id);
  facts.addSprite("Thing/d10230.png", {x, -22});
  facts.addSprite(id == 0 ? "Handbook/lock.png" : general.smallPicture(), {x, 40});
  facts.addSprite(caption, {x, 90});
  facts.addLabel(id == 0 ? "无" : general.name(), {.color = kBlack, .fit = 94}, {x, -22});
}

}  // namespace

void addLordValues(Node& card, const core::Gb& name, int level, int power, const LordValuesLayout& layout) {
  // Strips and values step down by the same pitch and must stay in step. From 90, the rows lie at
  // 90, 40 and -10, and the values below are placed at the same heights.
  float y = layout.y;
  for (const auto* icon : {"Thing/thing_name.png", "Thing/thing_lv.png", "Thing/thing_power.png"}) {
    card.addSprite("Thing/tou19126.png", {layout.strip_x, y}).setScale({kStripScale, 1});
    card.addSprite(icon, {layout.icon_x, y});
    y -= kRowPitch;
  }
  const Point name_at{layout.value_x, layout.y};
  card.addSprite("Thing/lord_name.png", name_at);
  card.addLabel(a2u(name), {.size = layout.name_size, .color = kBlack, .fit = 116}, name_at);
  card.addAtlas(level, font::kOther, {name_at - Point{0, kRowPitch}, 0, anchor::kCentre});
  card.addAtlas(power, font::kPower, {name_at - Point{0, 2 * kRowPitch}, 0, anchor::kCentre});
}

PlayerCard::PlayerCard(const core::Gb& name, Callback close, float drop) {
  addSprites({{"Background/dialogbox440352.png", {0, 23}}, {"Title/xinxichakan.png", {0, 168}}});
  addCloseButton(*this, {192, 170}, std::move(close));

  // Values and generals hang on one node, so a drop of 10 lowers them together by 10, while the
  // frame, title and close button stay put.
  Node& facts = add({0, -drop});
  addLordValues(facts, name, state::rank_lv, state::rank_power,
                {.y = 90, .strip_x = 110, .icon_x = 45, .value_x = 133, .name_size = 20});
  addGeneral(facts, -135, state::rank_hero_id_att, "Thing/main_ah.png");
  addGeneral(facts, -32, state::rank_hero_id_def, "Thing/main_dh.png");
}

void PlayerCard::addHeading(std::string_view text, int size, float y, float text_x) {
  // The strip stays centred even when `text_x` shifts the words.
  addSprite("Thing/bag_tou.png", {0, y});
  addLabel(text, {.size = size, .color = kBlack}, {text_x, y});
}

}  // namespace screens::social
