/*
 * Sends touches and wheel turns through the director to buttons, menus, tables and an input box,
 * and reads from the log which of them answered, and in which order. A tap presses, moves and
 * releases at one point and then makes a step. Tests that keep a finger down call press, move and
 * release themselves and must pass their points through flipped(), as the stage counts y the other
 * way.
 */
#include "engine/button.h"
#include "engine/input_box.h"
#include "engine/stage.h"
#include "engine/table.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Takes every touch without swallowing it, as a screen does.
struct Layer : Node {
  // The lower number hears a touch first: -200 comes before the buttons, 0 after them.
  Layer(int priority, Callback on_release) : released(std::move(on_release)) { setTouchPriority(priority); }
  Claim onPress(const Touch&) override { return Claim::Share; }
  void onRelease(const Touch&) override { released(); }

  Callback released;
};

class Touching : public Stage {
 protected:
  Button& addButton(Node& parent, Place place, const std::string& name) {
    return parent.add<Button>(place, Size{40, 40}, note(name));
  }

  // Its viewport is 200 high and starts at y = 100; each cell is 50 high, with a button at x = 180.
  Table& addList(int cells, Flow flow = Flow::Down) {
    // Flowing down, cell 0 lies at the top from 250 to 300, and the middle of cell i is at 275 -
    // 50 * i.
    Table& table =
        addTable(scene(), {0, 100},
                 {.view = {200, 200},
                  .cell = {200, 50},
                  .flow = flow,
                  .count = [=] { return cells; },
                  .build =
                      [this](Node& cell, int index) {
                        // Counts builds and not cells: a cell built again counts again.
                        ++built;
                        addButton(cell, {180, 25}, "button " + std::to_string(index));
                      },
                  .tapped = [this](int index) { log.push_back("cell " + std::to_string(index)); }});
    table.reload();
    return table;
  }

  int built = 0;
};

TEST_F(Touching, HandlersGoByPriorityAndOnlyEnabledButtonsSwallow) {
  scene().add<Layer>({}, 0, note("screen"));
  scene().add<Layer>({}, -200, note("eager screen"));
  addList(4);
  Button& button = addButton(scene(), {50, 275}, "button");

  tap({50, 275});
  EXPECT_THAT(takeLog(), ElementsAre("eager screen", "button"));
  // A disabled button lets the touch through to cell 0 beneath it. The table does not swallow it
  // either, so the screen hears it last.
  button.setEnabled(false);
  tap({50, 275});
  EXPECT_THAT(takeLog(), ElementsAre("eager screen", "cell 0", "screen"));
}

TEST_F(Touching, TheLaterMenuWinsButInOneMenuTheButtonDrawnFirst) {
  // The first menu stands at 5 in the drawing order and the panel at 0, yet the menu added later
  // wins. Within one menu it is the reverse: the button at 0 wins over the one at 1.
  Menu& first = scene().add<Menu>({0, 0, 5});
  addButton(first, {50, 50, 1}, "drawn second");
  addButton(first, {50, 50, 0}, "drawn first");
  Node& panel = scene().add();
  Menu& second = panel.add<Menu>();
  addButton(second, {50, 50}, "later menu");

  tap({50, 50});
  second.setTouchable(false);
  tap({50, 50});
  second.setTouchable(true);
  panel.hide();
  tap({50, 50});
  // Ends at x = 100, while the buttons end at 70, so the release adds no entry.
  drag({50, 50}, {100, 50});
  EXPECT_THAT(log, ElementsAre("later menu", "drawn first", "drawn first"));
}

TEST_F(Touching, ACallbackMayDestroyItsButtonOrReloadItsTable) {
  Button& button = scene().add<Button>({50, 50}, Size{40, 40}, nullptr);
  // A string of 100 characters lies on the heap. Reading it after remove() shows that the callback
  // outlives its button.
  button.setCallback([&, words = std::string(100, 'x')] {
    button.remove();
    log.push_back(words);
  });
  tap({50, 50});
  tap({50, 50});
  EXPECT_EQ(takeLog().size(), 1U);

  Table& table = addList(10);
  // The first tap reloads the table, which drops this button together with its cell. The second
  // finds cell 0 built anew and reaches the cell itself.
  table.cell(0)->add<Button>({50, 25}, Size{40, 40}, [&] { table.reload(); });
  tap({50, 275});
  tap({50, 275});
  EXPECT_THAT(log, ElementsAre("cell 0"));
}

TEST_F(Touching, ATableBuildsOnlyWhatIsInViewAndClipsItsButtons) {
  Table& table = addList(640);
  EXPECT_EQ(built, 4);
  // The content moves up by 30, so button 0 now spans 285 to 325 and the view ends at 300: 310
  // hits nothing, 295 hits the button.
  table.scrollTo(30);
  tap({180, 310});
  EXPECT_THAT(takeLog(), IsEmpty());
  tap({180, 295});
  // Cells stop answering, but the buttons in them do not: button 1 now spans 235 to 275.
  table.setTouchable(false);
  tap({50, 250});
  tap({180, 250});
  EXPECT_THAT(takeLog(), ElementsAre("button 0", "button 1"));
}

// Reloaded at its end, it builds the cells shown there and none at its start.
TEST_F(Touching, ATableReloadedAtItsEndBuildsOnlyTheCellsThere) {
  Table& table = addList(20);
  built = 0;
  table.reloadAtEnd();
  EXPECT_EQ(built, 4);
  EXPECT_EQ(table.cell(0), nullptr);
  for (const int index : {16, 17, 18, 19}) EXPECT_NE(table.cell(index), nullptr) << index;
  tap({180, 125});
  EXPECT_THAT(takeLog(), ElementsAre("button 19"));
}

TEST_F(Touching, AShortTableFillsFromItsOwnEnd) {
  addList(2, Flow::Down);
  addList(1, Flow::Up);
  // The first list fills from 300 downwards and the second from 100 upwards. 290 and 240 hit the
  // first, 190 lies in neither's cells, and 110 hits the second's cell 0.
  for (const int y : {290, 240, 190, 110}) tap({50, y});
  EXPECT_THAT(log, ElementsAre("cell 0", "cell 1", "cell 0"));
}

TEST_F(Touching, ARefreshBreaksNeitherADragNorAPressButAReloadReturnsToTheStart) {
  Table& table = addList(20);
  stage.press(flipped({50, 150}));
  stage.move(flipped({50, 200}));
  table.refresh();
  stage.move(flipped({50, 250}));
  // Held still before the release, so that no speed is left to glide on.
  steps(30);
  stage.release(flipped({50, 250}));
  steps(30);
  // The content is 1000 high and the view 200, so the offset starts at -800; the drag of 100 makes
  // it -700. Cell 2 is then at the top, where the next press falls.
  EXPECT_EQ(table.offset(), Point(0, -700));

  stage.press(flipped({180, 275}));
  table.refresh();
  steps(1);
  stage.release(flipped({180, 275}));
  EXPECT_THAT(log, ElementsAre("button 2"));
  table.reload();
  EXPECT_EQ(table.scrolled(), 0);
}

TEST_F(Touching, StackedTablesGlideTogetherSpringBackAndFollowTheWheel) {
  Table& lower = addList(20);
  Table& upper = addList(20);
  stage.press(flipped({50, 150}));
  stage.move(flipped({50, 190}));
  steps(1);
  stage.release(flipped({50, 190}));
  steps(200);
  EXPECT_GT(lower.scrolled(), 100);
  EXPECT_EQ(upper.scrolled(), lower.scrolled());

  stage.wheel(flipped({50, 150}), 100);
  EXPECT_EQ(upper.scrolled(), 0);
  // Unlike the wheel, a drag may pull the content past its start, below 0, from where it springs
  // back.
  drag({50, 250}, {50, 150});
  EXPECT_LT(upper.scrolled(), 0);
  steps(60);
  EXPECT_EQ(upper.scrolled(), 0);
}

TEST_F(Touching, AnInputBoxCountsCharactersAndLosesTheFocusToATouchElsewhere) {
  InputBox& box =
      addInputBox(scene(), {240, 400},
                  {.size = {200, 30}, .limit = 3, .ended = note("ended"), .returned = note("returned")});
  tap({240, 400});
  ASSERT_EQ(stage.focus(), &box);
  box.type("赵a\n子龙");
  // The limit counts characters, not bytes: three are kept although they take seven bytes. The
  // line break is dropped without being counted.
  EXPECT_EQ(box.text(), "赵a子");
  // While a composition is open, backspace leaves the text alone. Once it is empty, the next one
  // takes a whole character.
  box.compose("long");
  box.backspace();
  box.compose("");
  box.backspace();
  EXPECT_EQ(box.text(), "赵a");
  box.enter();
  // Enter has already logged "ended" and "returned". Losing the focus to a touch elsewhere logs
  // "ended" alone.
  tap({240, 400});
  tap({10, 10});
  EXPECT_EQ(stage.focus(), nullptr);
  EXPECT_THAT(log, ElementsAre("ended", "returned", "ended"));
}

}  // namespace
}  // namespace engine
