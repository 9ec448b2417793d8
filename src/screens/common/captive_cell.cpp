/*
 * Draws a captive's card and keeps its countdown and bar in step with a number in the game state.
 * The constructor sets out the fixed parts once, and after that advance calls showTime whenever
 * the seconds differ from those last shown. The cell holds a reference to that number, so the
 * number must outlive it.
 */
#include "screens/common/captive_cell.h"

#include "core/tables/good.h"
#include "screens/common/panel.h"
#include "screens/common/shadowed_label.h"

namespace screens {
namespace {

using Stage = CaptiveOptions::Stage;

constexpr int kBarLength = 114;
constexpr int kMinute = 60;
constexpr int kHour = 3600;

// Seconds are dropped: a period of 5400 reads as 1 hour 30 minutes, and one of 1800 as 30 minutes
// with no hours.
std::string rateText(int output, int period) {
  const int minutes = period / kMinute % 60;
  return period >= kHour ? fmt::format("{}/{}小时{}分钟", output, period / kHour, minutes)
                         : fmt::format("{}/{}分钟", output, minutes);
}

}  // namespace

void addCardName(Node& card, std::string_view name) {
  card.addSprite("Thing/lord_band.png", {74, 243.5, 1});
  card.add<ShadowedLabel>({74, 247, 1}, name, TextStyle{.size = 17, .color = {175, 250, 255}});
}

std::string portraitOf(int32_t general, int32_t least) {
  const std::string picture = general >= least ? core::Good(general).smallPicture() : "";
  return picture.empty() ? "Handbook/empty.png" : picture;
}

std::string hmstext(int seconds) {
  seconds = std::max(seconds, 0);
  return fmt::format("{}:{}:{}", seconds / kHour, seconds % kHour / kMinute, seconds % kMinute);
}

// With 900 seconds left of 3600 this gives 85, the fraction being cut off. More time left than the
// period gives 0, a negative time 114, and a period of zero returns before the division.
int captiveProgress(int surplus, int period) {
  if (period <= 0) return 0;
  return static_cast<int>(
      std::clamp<int64_t>((int64_t{period} - surplus) * kBarLength / period, 0, kBarLength));
}

CaptiveCell::CaptiveCell(const CaptiveFacts& facts, const CaptiveOptions& options)
    : surplus_(facts.surplus),
      period_(facts.every_time),
      bar_(addSprite("Thing/plan2.png", {17.5, 90, 1, anchor::kLeft})),
      countdown_(addLabel("", {.size = options.countdown_size, .color = kBlack}, {75, 90, 2})) {
  const bool working = options.stage == Stage::Working;
  addSprites({{options.stage == Stage::Ripe ? "Thing/shop_red.png" : "Thing/shop_blue.png",
               {0, 0, 0, anchor::kBottomLeft}},
              {working ? "Thing/thing_food2.png" : "Thing/thing_food.png", {30, 116}},
              {"Thing/shijiantiaodi.png", {75, 90}},
              {facts.portrait, {75, 174}}});
  if (working) addSprite("Handbook/lock_handbook.png", {75, 174});
  addAtlas(facts.output, font::kCounter, {65, 115, 0, anchor::kLeft});
  addSprite("Thing/captive_rate.png", {74, options.rate_y});
  addLabel(rateText(facts.every_out, period_), {.size = 14, .color = kBlack, .fit = 136},
           {74, options.rate_y});
  addCardName(*this, facts.name);
  addAction(options);
  // Needed once here, because shown_ starts at 0 and advance would see no change for a captive
  // with 0 seconds left.
  showTime();
}

void CaptiveCell::addAction(const CaptiveOptions& options) {
  const bool ripe = options.stage == Stage::Ripe;
  // A guarded captive shows the ripe caption, but his button is unlit and disabled.
  const Callback action = ripe ? options.on_ripe : options.on_working;
  add<CaptionedButton>(
      {75, 28}, face::kRow.litIf(ripe),
      options.stage == Stage::Working ? "Button/gongzuozhong.png" : options.ripe_caption,
      action ? action : [] {}, Point{0, 7})
      .setEnabled(options.stage != Stage::Guarded);
}

void CaptiveCell::advance() {
  if (surplus_ != shown_) showTime();
}

void CaptiveCell::showTime() {
  shown_ = surplus_;
  countdown_.setText(hmstext(shown_));
  // The bar is stretched from its left end by 1 to 115, so a sliver shows even at no progress.
  bar_.setScale({captiveProgress(shown_, period_) + 1, 1});
}

}  // namespace screens
