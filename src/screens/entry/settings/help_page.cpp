/*
 * Shows a row of topic tabs above a scrolling sheet of titled entries. The chosen topic lives only
 * in state::task_id, which both the tab builder and showTopic() read, so choose() must set it
 * before it reloads the tabs and rebuilds the sheet. The owning screen is used just to ignore taps
 * while it is busy.
 */
#include "screens/entry/settings/help_page.h"

#include "core/state/conquest.h"
#include "screens/entry/settings/help_texts.h"

namespace screens::entry {
namespace {

constexpr int kLineHeight = 20;
constexpr int kTitleHeight = 40;
constexpr int kBottomMargin = 10;

constexpr TextStyle kTitle{.size = 20, .color = {185, 245, 255}};
constexpr TextStyle kText{.size = 16, .color = {5, 65, 85}, .align = Align::Left, .width = 440};

}  // namespace

HelpPage::HelpPage(Screen& screen)
    : screen_(screen),
      tabs_(addTable(*this, {25, 631, 1},
                     {.view = {324, 55},
                      .cell = {108, 55},
                      .flow = Flow::Right,
                      .count = [] { return static_cast<int>(helpTopics().size()); },
                      .build =
                          [](Node& cell, int i) {
                            const HelpTopic& topic = helpTopics()[i];
                            cell.addSprite(i == state::task_id ? topic.lit_tab : topic.tab,
                                           {0, 0, 0, anchor::kBottomLeft});
                          },
                      .tapped = [this](int topic) { choose(topic); }})) {
  addSprite("Background/newst1.png", {240, 658});
  state::task_id = 0;
  showTopic();
}

void HelpPage::choose(int topic) {
  // A tap on the current tab is dropped, so it does not throw the reader back from where he has
  // scrolled.
  if (screen_.busy() || topic == state::task_id) return;
  play(sound::kCheck);
  state::task_id = topic;
  tabs_.reload();
  showTopic();
}

void HelpPage::showTopic() {
  sheet_.content().removeChildren();
  // Laid out downwards from its top, which is known only when every text has been wrapped.
  Node& column = sheet_.content().add();
  int depth = 0;
  for (const HelpEntry& entry : core::at(helpTopics(), state::task_id).entries) {
    // The title is centred in its band of 40: at depth 0 it stands at -20, at depth 100 at -120.
    const int title_y = -depth - kTitleHeight / 2;
    column.addSprite("Thing/tou19126.png", {95.5, title_y});
    column.addLabel(entry.title, kTitle, {95.5, title_y});
    depth += kTitleHeight;
    // The depth grows by the lines the label really wrapped to. An entry with three lines takes 40
    // + 60 = 100, and the next title follows there.
    depth += kLineHeight * column.addLabel(entry.text, kText, {0, -depth, 0, anchor::kTopLeft}).lineCount();
  }
  // The entries were placed at negative heights, so the column is lifted by the full length. With
  // a depth of 100 it stands at 110, and the last line ends 10 above the bottom.
  column.setY(depth + kBottomMargin);
  sheet_.setContentLength(depth + kBottomMargin);
  sheet_.scrollTo(0);
}

}  // namespace screens::entry
