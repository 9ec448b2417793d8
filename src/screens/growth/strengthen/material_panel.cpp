/*
 * Builds a panel with one row per kind of item and counts how many of each are to be used. A press
 * steps the count of the row it hits and starts a hold, which repeat carries on at each call until
 * letGo clears it. chosen_ and rows_ share their index, so a row's count, label and stock belong
 * together. The confirm and cancel callbacks are the caller's, which reads the result through
 * chosen().
 */
#include "screens/growth/strengthen/material_panel.h"

namespace screens::growth {

// The frame, buttons and caption are placed relative to the panel, but the zones are in the
// coordinates of the touch. The plus picture at x 170 answers to the zone from 390 to 430, so a
// picture and its zone must be moved together.
struct MaterialLayout {
  Picture frame;
  int buttons_y;
  Point caption_offset;
  Zone plus;
  Zone minus;
  std::array<Zone, 4> rows;
};

namespace {

// Only the first two rows are given zones here; the loop in press is bounded by the rows that were
// added.
constexpr MaterialLayout kExperienceLayout{
    .frame = {"Background/bg_big474553.png", {0, 45}},
    .buttons_y = -176,
    .caption_offset = CaptionedButton::kWellRaised,
    .plus = {.left = 390, .right = 430},
    .minus = {.left = 265, .right = 305},
    .rows = {{{.top = 215, .bottom = 260}, {.top = 327, .bottom = 372}}},
};

constexpr MaterialLayout kLoyaltyLayout{
    .frame = {"Background/bg_big474638.png", {0, 2}},
    .buttons_y = -270,
    .caption_offset = CaptionedButton::kRaised,
    .plus = {.left = 370, .right = 450},
    .minus = {.left = 260, .right = 320},
    .rows = {{{.top = 210, .bottom = 270},
              {.top = 320, .bottom = 380},
              {.top = 430, .bottom = 490},
              {.top = 545, .bottom = 600}}},
};

constexpr int kFirstRowY = 162;
constexpr int kRowHeight = 112;
// From the name's left edge to a clear gap before the minus button.
constexpr int kEffectWidth = 110;

}  // namespace

MaterialPanel::MaterialPanel(const Options& options)
    : layout_(options.kind == Kind::Experience ? kExperienceLayout : kLoyaltyLayout),
      chosen_(options.chosen) {
  addSprites({layout_.frame, {"Title/xuanzewupin.png", {0, 290}}, {"Thing/bag_tou.png", {0, 237}}});
  addLabel(options.head, {.size = 16, .color = kBlack, .fit = 410}, {0, 237});
  add<CaptionedButton>({-130, layout_.buttons_y, 1}, face::kWide, "Button/queding.png", options.confirm,
                       layout_.caption_offset);
  add<CaptionedButton>({130, layout_.buttons_y, 1}, face::kWide, "Button/fanhui.png", options.cancel,
                       layout_.caption_offset);
  addCloseButton(*this, {210, 295}, options.cancel);

  const Subject& subject = options.subject;
  if (options.kind == Kind::Experience) {
    // The gains and the subject's items are paired by position, so both must be in the same order.
    for (size_t i = 0; const core::ValueRange gain : core::kExperienceOfItem) {
      addRow(subject.experience_items[i++], fmt::format("经验+{}~{}", gain.min, gain.max));
    }
  } else {
    for (size_t i = 0; const int gain : core::kLoyaltyOfItem) {
      addRow(subject.loyalty_items[i++], fmt::format("{}+{}", subject.loyalty_word, gain));
    }
  }
}

void MaterialPanel::addRow(const Material& material, std::string_view effect) {
  // Each row takes its height from the number already added: 162, 50, -62, -174.
  Node& row = add({0, kFirstRowY - kRowHeight * std::ssize(rows_)});
  row.addSprite("Background/task_b.png", {});
  row.addSprite(fmt::format("Handbook/Equip_Small/Things/{}", material.picture), {-145, 0});
  row.addSprites({{"Thing/num_b.png", {-115, -30}},
                  {"Thing/jian.png", {45, 0}},
                  {"Thing/shuzhitiaozheng.png", {107, 0}},
                  {"Thing/jia.png", {170, 0}}});
  row.addLabel(fmt::format("{}\n{}", material.name, effect),
               {.size = 16, .align = Align::Left, .fit = kEffectWidth}, {-98, 35, 0, anchor::kTopLeft});
  row.addAtlas(*material.held, font::kCounter, {-114, -31, 0, anchor::kCentre});
  // rows_.size() is the index of the row being built, so the push must come after this line.
  AtlasLabel& count = row.addAtlas(chosen_[rows_.size()], font::kCounter, {107, -1, 0, anchor::kCentre});
  rows_.push_back({material.held, &count});
}

// Sets the count and its label together. Only the row is checked; keeping the count within the
// stock is up to the caller.
void MaterialPanel::choose(size_t row, int count) {
  if (row >= rows_.size()) return;
  chosen_[row] = count;
  rows_[row].count->setNumber(count);
}

void MaterialPanel::press(Point at) {
  const int step = layout_.plus.contains(at) ? 1 : layout_.minus.contains(at) ? -1 : 0;
  for (size_t row = 0; step != 0 && row < rows_.size(); ++row) {
    if (!layout_.rows[row].contains(at)) continue;
    play(sound::kCheck);
    // The first step is taken at once. If the row is already at its limit, no hold begins.
    if (const Hold hold{row, step}; apply(hold)) hold_ = hold;
  }
}

void MaterialPanel::repeat() {
  if (!hold_) return;
  // With a wait of 2, the first two calls only count down and the third takes the next step, then
  // each call takes one. A short press therefore counts once.
  if (hold_->ticks_to_wait > 0) {
    --hold_->ticks_to_wait;
  } else {
    apply(*hold_);
  }
}

bool MaterialPanel::apply(const Hold& hold) {
  const int count = chosen_[hold.row];
  // held is a pointer, so the limit is the stock at this moment. With 3 held, plus stops at 3 and
  // minus at 0.
  if (hold.step > 0 ? count >= *rows_[hold.row].held : count <= 0) return false;
  choose(hold.row, count + hold.step);
  return true;
}

}  // namespace screens::growth
