/*
 * Runs the world chat on a screen of its own. `onShown` asks for the log, and `myUpdate` then
 * watches for the log, for single new lines and for a speaker's card. Lines that arrive before the
 * log wait in `early_`; once `table_` is set, the log is in and new lines go straight to it.
 * Tapping a name sets `card_wanted_`, which holds back sending and further name taps until
 * `closeCard` clears it.
 */
#include "screens/social/chat/full_screen_talk.h"

#include "core/protocol/requests/social.h"
#include "core/state/handover.h"
#include "core/state/lord.h"
#include "core/state/social.h"
#include "screens/common/shadowed_label.h"

namespace screens::social {
namespace {

constexpr Picture kLayout[] = {
    {"Background/bg_big480718.png", {240, 441}},
    {"Background/bg_guangbo.png", {240, 780, 1}},
    {"Background/fuscreentalk.png", {240, 422, 2}},
};
constexpr Zone kCloseCorner{.left = 360, .bottom = 90};

constexpr int kLevelToSpeak = 5;
constexpr int kMostCharacters = 32;
constexpr int kLineWidth = 400;
constexpr int kLineHeight = 22;

constexpr Color kOwnName{255, 255, 0};
constexpr Color kUnderOwnName{140, 40, 30};
constexpr Color kOtherName{155, 55, 215};

bool isOwn(const core::Gb& name) { return name == state::name.text(); }
bool isSystem(const core::Gb& name) { return name == "系统"_gb; }

}  // namespace

// The log and single new lines arrive in the same shared arrays, a single line in row 0.
FullScreenTalk::Entry FullScreenTalk::Entry::received(size_t row) {
  return {state::talkinfo2name[row], state::talkinfo2[row]};
}

FullScreenTalk::FullScreenTalk()
    : Screen({.exit = Exit::FromTop}),
      input_(addInputBox(*this, {280, 682, 1},
                         {.picture = "Thing/input.png",
                          .size = {310, 30},
                          .placeholder = "(最多32字,点击回车完成输入)",
                          .limit = kMostCharacters,
                          .color = {175, 250, 255}})) {
  addSprites(kLayout);
  // The ground behind the frame's window, narrowed so as not to stick out of the frame.
  addSprite("Background/fulltalkbg.png", {290, 682}).setScale({0.75, 1});
  addBottomBar({.z = 6, .own_tab = Route::Hub});
  addButton("Button/send_nor.png", "Button/send_pre.png", {78, 681, 6}, [this] { SendIsPressed(); });
}

void FullScreenTalk::onShown() {
  // Lowered before the request, so that a flag left from earlier is not mistaken for a new line or
  // card.
  lower(state::FullScreenTalk2, state::FullScreenTalk3);
  ask(request::ChatLog{}, state::FullScreenTalk1);
}

void FullScreenTalk::myUpdate() {
  if (answered(state::FullScreenTalk1)) takeLog();
  if (take(state::FullScreenTalk2)) takeLine();
  // A card opens only over an existing table and only while one is wanted.
  if (table_ && answered(state::FullScreenTalk3) && card_wanted_) showd();
}

void FullScreenTalk::onTap(Point at) {
  tapReturn(at, kCloseCorner);
  // The city's tab is lit, but still leads there.
  if (const std::optional<Route> tab = tabAt(at)) leaveFor(*tab);
}

void FullScreenTalk::takeLog() {
  for (size_t row = 0; row < state::talkinfo2.size(); ++row) {
    const Entry entry = Entry::received(row);
    log_.addtalkline(entry.name, entry.text);
    // A line that overtook the log may be in it as well.
    if (const auto same = std::ranges::find(early_, entry); same != early_.end()) early_.erase(same);
  }
  // What is left is newer than the log and so goes after it. The exchange empties `early_` in the
  // same step, so nothing is added twice.
  for (const Entry& entry : std::exchange(early_, {})) log_.addtalkline(entry.name, entry.text);

  // The table is built on the first log only; a later one just redraws it.
  if (table_) return table_->refresh();
  initdrag();
  initmarquee();
}

void FullScreenTalk::takeLine() {
  const Entry entry = Entry::received(0);
  // Without the table the log has not come yet, and adding the line now would put it above older
  // ones.
  if (!table_) return early_.push_back(entry);
  log_.addtalkline(entry.name, entry.text);
  table_->refresh();
}

// The row count never changes, as the log is padded with blank lines. Row i is line i, with the
// newest at the bottom, which is why the table opens at its end.
void FullScreenTalk::initdrag() {
  table_ = addTable(*this, {40, 95, 2},
                    {.view = {kLineWidth, 540},
                     .cell = {kLineWidth, kLineHeight},
                     .count = [] { return ChatLog::kLines; },
                     .build = [this](Node& cell, int i) { buildLine(cell, log_.line(i)); },
                     .tapped = [this](int i) { tapLine(log_.line(i)); }});
  table_->reloadAtEnd();
}

void FullScreenTalk::buildLine(Node& cell, const ChatLog::Line& line) {
  if (line.text.empty()) return;
  const Place corner{0, 0, 1, anchor::kBottomLeft};
  if (!line.isname) {
    cell.addLabel(a2u(line.text), {.size = 19, .color = kBlack, .fit = kLineWidth}, corner);
    return;
  }
  const std::string text = a2u(line.text) + ":";
  if (isOwn(line.text)) {
    // Yellow cannot be read on paper: it stands on a band of lacquer.
    const Label& name = cell.addLabel(text, {.size = 19, .color = kOwnName}, corner);
    // The name is built first because the band takes its width from it, plus 4. The band has depth
    // 0 against the name's 1, so it lies behind.
    cell.add<ColorBox>({0, kLineHeight / 2, 0, anchor::kLeft}, Size{name.size().width + 4, kLineHeight},
                       kUnderOwnName);
    return;
  }
  // The system's red by an ink edge, and the others' purple by a white one.
  const bool system = isSystem(line.text);
  cell.add<ShadowedLabel>(corner, text, TextStyle{.size = 19, .color = system ? kRed : kOtherName},
                          edge(system ? kBlack : kWhite));
}

void FullScreenTalk::tapLine(const ChatLog::Line& line) {
  // Only names respond, not spoken text or the blank rows of a log that is not yet full.
  if (!line.isname || line.text.empty() || card_wanted_ || busy()) return;
  if (isOwn(line.text) || isSystem(line.text)) return;
  play(sound::kClick);
  // The name is copied at once, since new lines can push this one along or out of the log before
  // the card arrives. `showd` and `BtIsPressed` read the copy.
  state::savename = line.text;
  // Set already at the request and not when the card opens, so a second tap during the wait cannot
  // ask for another.
  card_wanted_ = true;
  input_.blur();
  input_.setTouchable(false);
  ask(request::LordCard{.source = request::LordCard::kFromChat, .name = state::savename},
      state::FullScreenTalk3);
}

void FullScreenTalk::SendIsPressed() {
  if (card_wanted_) return;
  // Level 5 itself may speak; level 4 is refused, and his text stays in the input.
  if (state::level < kLevelToSpeak) return refuse("发言失败,达到5级后开启发言功能!");
  if (input_.text().empty()) return;
  play(sound::kClick);
  // The message is not added to the log here. Lines enter it only through `takeLog` and
  // `takeLine`.
  core::send(request::Chat{core::u2a(input_.text())});
  input_.setText("");
}

void FullScreenTalk::showd() {
  card_.remove();
  card_ = open<PlayerCard>(10, state::savename, [this] { Bt2IsPressed(); });
  card_->add<CaptionedButton>(
      {0, -103}, Face{"Button/bt_purple2.png", "Button/bt_purple2.png"}, "Button/yijiejinlan.png",
      [this] { BtIsPressed(); }, CaptionedButton::kWellRaised);
}

void FullScreenTalk::BtIsPressed() {
  // The card closes whether or not the request goes out. `state::savename` outlives it, so the
  // name can still be used below.
  closeCard();
  if (isOwn(state::savename)) return refuse("不能添加自己!");
  play(sound::kClick);
  core::send(request::ProposeBrotherhood{state::savename});
  showtip("结义请求已发送!");
}

void FullScreenTalk::Bt2IsPressed() {
  play(sound::kClick);
  closeCard();
}

// Undoes what `tapLine` set up. Every way of closing the card must pass through here, or the input
// would stay dead and sending and name taps blocked.
void FullScreenTalk::closeCard() {
  card_.remove();
  card_wanted_ = false;
  input_.setTouchable(true);
}

}  // namespace screens::social
