// A new lord from the launch to the end of the teaching, tapping only where the pointer stands; and at
// every step, not one pixel of the lettering that the fingertip stands at lies under the guide, the
// pointer's hand or a toast.
#include "core/rules/teaching.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <functional>
#include <set>
#include <vector>

#include "core/state/handover.h"
#include "core/state/lord.h"
#include "engine/armature.h"
#include "engine/input_box.h"
#include "engine/label.h"
#include "engine/sprite.h"
#include "practice_server/world/lord.h"
#include "support/journey.h"

namespace {

using engine::Point;

// A box in view coordinates (origin top left), in whole points.
struct Box {
  int left = 0, top = 0, right = 0, bottom = 0;

  int area() const { return std::max(right - left, 0) * std::max(bottom - top, 0); }
  bool contains(Point p) const { return p.x >= left && p.x < right && p.y >= top && p.y < bottom; }

  friend std::ostream& operator<<(std::ostream& out, const Box& box) {
    return out << "(" << box.left << ", " << box.top << ")-(" << box.right << ", " << box.bottom << ")";
  }
};

Box boxOf(const engine::Rect& rect) {
  const Point high = engine::flipped(rect.far());
  const Point low = engine::flipped(rect.origin);
  return {static_cast<int>(std::floor(rect.origin.x)), static_cast<int>(std::floor(high.y)),
          static_cast<int>(std::ceil(rect.far().x)), static_cast<int>(std::ceil(low.y))};
}

// The points of the view that a node takes: those that change when it is hidden. So a picture's
// see-through part takes none, and a moving hand is the union over its movement.
class Cover {
 public:
  // Of the points that changed, those that `keep` keeps, given where they are and how they look with it.
  void add(const drive::Frame& with, const drive::Frame& without,
           const std::function<bool(Point, engine::Color)>& keep = {}) {
    width_ = with.width;
    points_.resize(with.pixels.size());
    for (size_t at = 0; at < with.pixels.size(); ++at) {
      const engine::Color a = with.pixels[at];
      const engine::Color b = without.pixels[at];
      if (std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b) <= 24) continue;
      const Point point{static_cast<int>(at) % width_, static_cast<int>(at) / width_};
      if (!keep || keep(point, a)) points_[at] = true;
    }
  }
  // Without the band of rows from the first to the last of which it takes `least` points or more.
  Cover outsideBand(int least) const {
    Cover rest = *this;
    const size_t rows = width_ ? points_.size() / width_ : 0;
    size_t first = rows, last = 0;
    for (size_t row = 0; row < rows; ++row) {
      const auto start = points_.begin() + static_cast<std::ptrdiff_t>(row * width_);
      if (std::count(start, start + width_, true) < least) continue;
      first = std::min(first, row);
      last = row;
    }
    constexpr size_t kRim = 4;  // its outline fades into what lies next to it
    first = first > kRim ? first - kRim : 0;
    for (size_t row = first; row <= last + kRim && row < rows; ++row) {
      const auto start = rest.points_.begin() + static_cast<std::ptrdiff_t>(row * width_);
      std::fill(start, start + width_, false);
    }
    return rest;
  }
  // The lettering of a thing drawn in `box`, from a frame with it and one without: all that it draws, if it
  // draws little of its box, as a caption over what lies behind it; else what stands out from its own ground,
  // the colour that it draws most.
  static Cover lettering(const drive::Frame& with, const drive::Frame& without, const Box& box) {
    Cover drawn;
    drawn.add(with, without);
    Cover ink;
    ink.width_ = drawn.width_;
    ink.points_.assign(drawn.points_.size(), false);
    const auto quantised = [](engine::Color c) { return (c.r / 32) * 64 + (c.g / 32) * 8 + c.b / 32; };
    std::vector<int> counts(512);
    std::vector<size_t> points;
    const int rows = drawn.width_ ? static_cast<int>(drawn.points_.size()) / drawn.width_ : 0;
    for (int y = std::max(box.top, 0); y < std::min(box.bottom, rows); ++y) {
      for (int x = std::max(box.left, 0); x < std::min(box.right, drawn.width_); ++x) {
        const auto at = static_cast<size_t>(y * drawn.width_ + x);
        if (!drawn.points_[at]) continue;
        points.push_back(at);
        ++counts[quantised(with.pixels[at])];
      }
    }
    const bool caption = points.size() * 10 < static_cast<size_t>(box.area()) * 6;
    const int ground = static_cast<int>(std::ranges::max_element(counts) - counts.begin());
    for (const size_t at : points) {
      const engine::Color c = with.pixels[at];
      const engine::Color g{static_cast<uint8_t>(ground / 64 * 32 + 16),
                            static_cast<uint8_t>(ground / 8 % 8 * 32 + 16),
                            static_cast<uint8_t>(ground % 8 * 32 + 16)};
      if (caption || std::abs(c.r - g.r) + std::abs(c.g - g.g) + std::abs(c.b - g.b) > 120)
        ink.points_[at] = true;
    }
    return ink;
  }
  int count() const { return static_cast<int>(std::ranges::count(points_, true)); }
  // Those of its points that the other does not take.
  Cover without(const Cover& other) const {
    Cover rest = *this;
    for (size_t at = 0; at < rest.points_.size() && at < other.points_.size(); ++at)
      rest.points_[at] = rest.points_[at] && !other.points_[at];
    return rest;
  }
  // The middle of its points.
  Point centre() const {
    Point sum{};
    int count = 0;
    for (size_t at = 0; at < points_.size(); ++at) {
      if (!points_[at]) continue;
      sum = sum + Point{static_cast<float>(static_cast<int>(at) % width_) + .5F,
                        static_cast<float>(static_cast<int>(at) / width_) + .5F};
      ++count;
    }
    return count ? sum * (1.0F / static_cast<float>(count)) : sum;
  }
  // How many of its points the other takes, leaving out those within `spare` of `centre`.
  int within(const Cover& other, Point centre, float spare) const {
    int count = 0;
    for (size_t at = 0; at < points_.size() && at < other.points_.size(); ++at) {
      if (!points_[at] || !other.points_[at]) continue;
      const int x = static_cast<int>(at) % width_, y = static_cast<int>(at) / width_;
      if (std::hypot(x + .5f - centre.x, y + .5f - centre.y) >= spare) ++count;
    }
    return count;
  }
  // How many points of the box it takes, leaving out those within `spare` of `centre`.
  int within(const Box& box, Point centre = {}, float spare = 0) const {
    int count = 0;
    const int rows = width_ ? static_cast<int>(points_.size()) / width_ : 0;
    for (int y = std::max(box.top, 0); y < std::min(box.bottom, rows); ++y) {
      for (int x = std::max(box.left, 0); x < std::min(box.right, width_); ++x) {
        if (!points_[static_cast<size_t>(y * width_ + x)]) continue;
        if (spare > 0 && std::hypot(x + .5f - centre.x, y + .5f - centre.y) < spare) continue;
        ++count;
      }
    }
    return count;
  }

 private:
  int width_ = 0;
  std::vector<bool> points_;
};

// A text, or a picture that a button is made of: something that a step may ask the player to read or tap.
struct Thing {
  std::string name;
  Box box;
  int order = 0;  // of drawing
  engine::Node* node = nullptr;
  bool ground = false;  // a button's ground, which its caption speaks for
  bool room = false;    // one caption's room of a frame that carries several
  bool tab = false;     // a room that is a tab of the bottom bar, all icon and caption
};

constexpr int kWide = 480;

constexpr int kLargest = 160 * 160;  // a larger button picture is a frame that carries captions
// The bottom bar is one picture, and its rooms are its tabs.
constexpr std::string_view kBottomBar = "Background/lb3.png";
constexpr int kFirstTab = 16, kTabWidth = 74;
constexpr int kBarRim = 8;  // a border above the tabs' icons
constexpr Box kCaptionRoom{0, 0, 100, 60};
// The fingertip stands on the point that a step accepts, beside the lettering of what it points at: what
// lies this near the tip. It must touch that point.
constexpr int kAtTheTip = 16;
constexpr int kTouch = 3;
constexpr int kWholeHand = 800;  // of the points that it takes as it taps, when the whole of it is in sight
constexpr int kUntouched = 20;   // of the lettering of a caption farther off

bool isGround(std::string_view picture) {
  const std::string_view name = picture.substr(picture.find('/') + 1);
  return name.starts_with("bt") || (name.starts_with("red") && name.size() > 3 && std::isdigit(name[3]));
}

// A frame's captions are measured in rooms of a caption's size, so that a hand over one of them shows.
void addButton(std::vector<Thing>& things, const Thing& picture) {
  const Box& box = picture.box;
  const int wide = box.right - box.left, tall = box.bottom - box.top;
  const bool column = tall > 3 * wide;  // of tabs, each half as tall again as it is wide
  if (box.area() <= kLargest && !column) return things.push_back(picture);
  const bool bar = picture.name == kBottomBar;
  const int width = bar ? kTabWidth : column ? wide : kCaptionRoom.right;
  const int height = bar ? tall : column ? wide * 3 / 2 : kCaptionRoom.bottom;
  for (int top = box.top; top < box.bottom; top += height) {
    for (int left = bar ? kFirstTab : box.left; left < box.right; left += width) {
      Thing room = picture;
      room.box = {std::max(left, box.left), bar ? top + kBarRim : top, std::min(left + width, box.right),
                  std::min(top + height, box.bottom)};
      room.name = fmt::format("{} from ({}, {})", picture.name, left, top);
      room.room = true;
      room.tab = bar;
      things.push_back(room);
    }
  }
}

class WholeTeaching : public Journey, public testing::WithParamInterface<int> {
 protected:
  void becomeALord(int faction) {
    start({.account = "new"});
    waitFor("请进入账号所在区");
    enterAsNewLord(faction, "卧龙");
  }

  // From the zone list.
  void enterAsNewLord(int faction, std::string_view nickname) {
    faction_ = faction;
    tap({240, 265});
    waitFor("AFirstName");
    waitFor("输入昵称");
    tap({63 + 117 * faction, 500});
    tap({240, 626});
    game().type(nickname);
    tap("Button/kaiqizhengcheng.png");
    waitFor("MainView");
  }

  // On the login screen of a channel that takes a typed account: a new one, to the zone list.
  void registerAndLogIn(std::string_view account) {
    const auto fill = [&](Point box, std::string_view text) {
      tap(box);
      ASSERT_TRUE(engine::director().focus());
      engine::director().focus()->setText("");
      game().type(text);
    };
    tap("Button/denglu.png");
    tap("Button/my_zhuce.png");
    fill({265, 288}, account);
    fill({265, 346}, "peach-garden");
    fill({265, 404}, std::string(account) + "@shu.cn");
    tap({240, 515});
    ASSERT_EQ(lastTip(), "注册成功");
    tap({240, 515});
    waitFor("请进入账号所在区");
  }

  // What the whole teaching must leave with the lord of that account.
  void expectTaught(std::string_view account, int faction, std::string_view nickname) {
    EXPECT_EQ(last_step, 39);
    EXPECT_EQ(screen(), "TaskView");
    back();
    practice::Lord& lord = server().lord(account);
    const int32_t general = core::kTeachingGenerals[faction];
    EXPECT_FALSE(lord.inTeaching);
    EXPECT_EQ(state::hero[0], general);
    EXPECT_EQ(lord.army.seats[0].equipment[0], core::kTeachingWeapon);
    EXPECT_EQ(lord.army.unit(general).post, core::kTeachingPost);
    EXPECT_GT(lord.army.unit(general).level, 1);
    EXPECT_TRUE(shows(nickname));
    EXPECT_TRUE(shows(std::to_string(lord.army.power())));
  }

  std::optional<Point> pointer() {
    for (const drive::Seen& seen : game().peek().animations) {
      if (seen.what.starts_with("xingshou:")) return seen.at;
    }
    return std::nullopt;
  }

  void followThePointer() {
    for (int taps = 0; state::isteach; ++taps) {
      ASSERT_LT(taps, 100) << "stuck at step " << state::newplayer_teach_step << " on " << game().peek();
      waitUntil([&] { return pointer().has_value(); }, 120);
      settle();
      if (const std::optional<Point> at = pointer()) {
        shot(testing::PrintToString(100 + taps) + "-step-" + std::to_string(state::newplayer_teach_step));
        nothingHidden(*at);
        last_step = state::newplayer_teach_step;
        tap(*at);
      }
    }
  }

  // The fingertip touches the point that the step accepts, which lies under neither the guide nor a toast;
  // not one pixel of the lettering beside the tip lies under the hand, the guide or a toast; no toast lies
  // over his words; the hand lies over no other text or caption in sight; and his picture, beyond the plate
  // of his words, covers nothing in part.
  void nothingHidden(Point accepted) {
    engine::Scene& scene = *engine::director().scene();
    engine::Node& overlay = engine::director().overlay();
    engine::Armature* hand = nullptr;
    engine::Sprite* guide = nullptr;
    int guide_order = 0, hand_order = 0, order = 0;
    std::vector<Thing> things;
    scene.walk({}, [&](engine::Node& node, const engine::Appearance& seen) {
      ++order;
      if (seen.opacity <= 0) return;
      const engine::Rect rect = seen.transform.bounds({{}, node.size()}).within(seen.clip);
      if (auto* armature = dynamic_cast<engine::Armature*>(&node);
          armature && armature->name() == "xingshou" && !armature->movement().empty()) {
        hand = armature, hand_order = order;
      }
      if (rect.empty()) return;
      if (auto* sprite = dynamic_cast<engine::Sprite*>(&node)) {
        if (sprite->picture() == "Thing/newteach.png") {
          guide = sprite, guide_order = order;
        } else if (sprite->picture().starts_with("Button/") || sprite->picture() == kBottomBar) {
          addButton(things, {sprite->picture(), boxOf(rect), order, &node, isGround(sprite->picture())});
        }
      }
      if (auto* label = dynamic_cast<engine::Label*>(&node); label && !label->text().empty())
        things.push_back({label->text(), boxOf(rect), order, &node});
      if (auto* atlas = dynamic_cast<engine::AtlasLabel*>(&node); atlas && !atlas->text().empty())
        things.push_back({atlas->text(), boxOf(rect), order, &node});
    });
    // A button's picture that carries a caption of its own, drawn on it, is its ground.
    for (Thing& ground : things) {
      if (ground.room || !ground.name.starts_with("Button/")) continue;
      for (const Thing& caption : things) {
        const Box& in = caption.box;
        if (caption.order > ground.order && caption.name.starts_with("Button/") &&
            in.area() < ground.box.area() && in.left >= ground.box.left && in.right <= ground.box.right &&
            in.top >= ground.box.top && in.bottom <= ground.box.bottom)
          ground.ground = true;
      }
    }

    const auto coverOf = [&](engine::Node& node, Cover& cover) {
      const drive::Frame with = game().frame();
      node.hide();
      const drive::Frame without = game().frame();
      node.show();
      cover.add(with, without);
    };
    Cover by_guide, by_hand, by_toast;
    // His picture and his words, as drawn under the hand.
    if (guide) {
      if (hand) hand->hide();
      coverOf(*guide->parent(), by_guide);
      if (hand) hand->show();
    }
    for (int sample = 0; sample < 4; ++sample) {
      if (hand) {
        const drive::Frame with = game().frame();
        hand->hide();
        const drive::Frame without = game().frame();
        hand->show();
        by_hand.add(with, without);
      }
      if (overlay.visible()) coverOf(overlay, by_toast);
      game().wait(0.25);
    }

    // What went in the meanwhile (a marquee's line that has scrolled by) is no longer in sight.
    std::set<const engine::Node*> present;
    scene.walk({}, [&](engine::Node& node, const engine::Appearance& /*seen*/) { present.insert(&node); });
    std::erase_if(things, [&](const Thing& thing) { return !present.contains(thing.node); });

    // His plate is a panel like any other, and may lie over what a lesson does not ask for; the rest of
    // his picture may lie over nothing.
    const Cover by_figure = by_guide.outsideBand(kWide * 6 / 10);

    const std::string where = fmt::format("faction {}, step {} on {}, pointing at ({}, {}): ", faction_,
                                          state::newplayer_teach_step, screen(), accepted.x, accepted.y);
    const Box fingertip{static_cast<int>(accepted.x) - 6, static_cast<int>(accepted.y) - 6,
                        static_cast<int>(accepted.x) + 6, static_cast<int>(accepted.y) + 6};
    if (by_guide.within(fingertip) > 0)
      ADD_FAILURE() << where << "the guide covers the accepted point (" << accepted.x << ", " << accepted.y
                    << ")";
    if (by_toast.within(fingertip) > 0)
      ADD_FAILURE() << where << "a toast covers the accepted point (" << accepted.x << ", " << accepted.y
                    << ")";
    const Box touched{static_cast<int>(accepted.x) - kTouch, static_cast<int>(accepted.y) - kTouch,
                      static_cast<int>(accepted.x) + kTouch + 1, static_cast<int>(accepted.y) + kTouch + 1};
    if (hand && by_hand.count() < kWholeHand)
      ADD_FAILURE() << where << "the hand shows " << by_hand.count() << " points of itself";
    if (hand && by_hand.within(touched) == 0)
      ADD_FAILURE() << where << "the fingertip does not touch the accepted point";
    // Whether a box lies near the accepted point, before the fingertip rather than behind it, by the hand.
    const Point from_hand = accepted - by_hand.centre();
    const auto pointedAt = [&](const Box& box) {
      const Point nearest{std::clamp(accepted.x, static_cast<float>(box.left), box.right - 1.0F),
                          std::clamp(accepted.y, static_cast<float>(box.top), box.bottom - 1.0F)};
      const Point to = nearest - accepted;
      if (std::max(std::abs(to.x), std::abs(to.y)) > kAtTheTip) return false;
      return (to.x == 0 && to.y == 0) || to.x * from_hand.x + to.y * from_hand.y > 0;
    };

    // Whether anything of it is in sight when guide, hand and toast are away: not behind a panel.
    const auto seen = [&](const Thing& thing) {
      std::vector<engine::Node*> away{&overlay};
      if (guide) away.push_back(guide->parent());
      if (hand) away.push_back(hand);
      for (engine::Node* node : away) node->hide();
      Cover own;
      const drive::Frame with = game().frame();
      thing.node->hide();
      own.add(with, game().frame());
      thing.node->show();
      for (engine::Node* node : away) node->show();
      return own.within(thing.box) > 0;
    };

    // The lettering of what it points at, drawn with guide, hand and toast away.
    const auto lettering = [&](const Thing& thing) {
      std::vector<engine::Node*> away{&overlay};
      if (guide) away.push_back(guide->parent());
      if (hand) away.push_back(hand);
      for (engine::Node* node : away) node->hide();
      const drive::Frame with = game().frame();
      thing.node->hide();
      const drive::Frame without = game().frame();
      thing.node->show();
      for (engine::Node* node : away) node->show();
      return Cover::lettering(with, without, thing.box);
    };

    const Cover by_hand_in_sight = by_hand.without(by_guide);
    constexpr float kFingertip = 16;  // what the fingertip touches beside the lettering
    for (const Thing& thing : things) {
      const bool words = guide && thing.node->parent() == guide->parent();
      const bool target = thing.box.contains(accepted);
      // What lies at the tip: its lettering stays whole, under nothing.
      const bool at_tip = hand && !words && !thing.ground && thing.order < hand_order && pointedAt(thing.box);
      if (at_tip) {
        const Cover ink = lettering(thing);
        for (const auto& [cover, what] :
             {std::pair{&by_hand, "hand"}, {&by_guide, "guide"}, {&by_toast, "a toast"}}) {
          if (const int covered = ink.within(*cover, accepted, 0); covered > 0)
            ADD_FAILURE() << where << "the " << what << " covers the lettering of \"" << thing.name
                          << "\" at " << thing.box << " (" << covered << " of its " << ink.count()
                          << " points)";
        }
      }
      const int area = std::max(thing.box.area(), 1);
      if (guide && !words && thing.order < guide_order) {
        const int covered = by_figure.within(thing.box);
        const bool behind = covered * 10 >= area * 9 && !target;
        if (!behind && covered > std::max(12, area / 30) && seen(thing))
          ADD_FAILURE() << where << "the guide covers \"" << thing.name << "\" at " << thing.box << " ("
                        << covered << " of " << area << " points)";
      }
      // Of a frame's other captions, the lettering is what must be read.
      if (hand && !at_tip && thing.room && thing.order < hand_order && !thing.ground) {
        const Cover ink = lettering(thing);
        const int covered = ink.within(by_hand, accepted, 0);
        // Another tab of the bottom bar is so small that it must be left alone.
        const bool tooMuch = thing.tab || covered * kUntouched > ink.count();
        if (tooMuch && covered > 12)
          ADD_FAILURE() << where << "the hand covers the lettering of \"" << thing.name << "\" at "
                        << thing.box << " (" << covered << " of its " << ink.count() << " points)";
      }
      if (hand && !at_tip && thing.order < hand_order && !thing.ground && !thing.room) {
        // Over his plate, it hides his plate.
        const int covered = by_hand_in_sight.within(thing.box, accepted, kFingertip);
        if (covered > std::max(12, area / 20) && seen(thing))
          ADD_FAILURE() << where << "the hand covers \"" << thing.name << "\" at " << thing.box << " ("
                        << covered << " of " << area << " points)";
        else if (const bool text = !thing.name.starts_with("Button/"); text && covered > 0) {
          // Of a text, not one pixel of its lettering.
          if (const int inked = lettering(thing).within(by_hand_in_sight, accepted, 0); inked > 0)
            ADD_FAILURE() << where << "the hand covers the lettering of \"" << thing.name << "\" at "
                          << thing.box << " (" << inked << " points)";
        }
      }
      if (words) {
        const int covered = by_toast.within(thing.box);
        if (covered > 8)
          ADD_FAILURE() << where << "a toast covers the guide's words \"" << thing.name << "\" (" << covered
                        << " points)";
      }
    }
  }

  int last_step = 0;
  int faction_ = 0;
};

TEST_P(WholeTeaching, EndsWithTheServerAgreeing) {
  becomeALord(GetParam());
  followThePointer();
  expectTaught("new", GetParam(), "卧龙");
}

INSTANTIATE_TEST_SUITE_P(, WholeTeaching, testing::Range(0, 4));

// A game that switches to another account, with a lord of its own, teaches him from the start, as a game
// started afresh would: nothing of the first teaching stays.
using TeachingAgain = WholeTeaching;

TEST_P(TeachingAgain, AfterASwitchOfAccount) {
  start({.channel = 12});
  waitFor("请登陆游戏");
  registerAndLogIn("xuande");
  enterAsNewLord(GetParam(), "卧龙");
  followThePointer();
  expectTaught("xuande", GetParam(), "卧龙");

  tap("Button/shezhi.png");
  tap("Button/biangengzhanghu.png");
  tap("Button/queding.png");
  waitFor("请登陆游戏");
  registerAndLogIn("yide");
  last_step = 0;
  const int other = (GetParam() + 2) % 4;
  enterAsNewLord(other, "凤雏");
  EXPECT_TRUE(state::isteach);
  EXPECT_EQ(state::newplayer_teach_step, 0);
  followThePointer();
  expectTaught("yide", other, "凤雏");
}

INSTANTIATE_TEST_SUITE_P(, TeachingAgain, testing::Values(1));

// The arena's first match has a lesson of its own, over the field, with the guide lower than elsewhere: his
// words begin at the foot of the lord's own formation, and his plate rises no higher than they do.
class ArenaLesson : public Journey {};

TEST_F(ArenaLesson, LeavesTheOwnFormationInSight) {
  startOn("SportsView");
  tap("Button/bt4_nor.png");
  waitUntil([&] { return shows("Thing/newteach.png"); });
  settle();
  shot("arena-lesson");

  engine::Node* guide = nullptr;
  engine::director().scene()->walk({}, [&](engine::Node& node, const engine::Appearance&) {
    const auto* sprite = dynamic_cast<engine::Sprite*>(&node);
    if (sprite && sprite->picture() == "Thing/newteach.png") guide = node.parent();
  });
  ASSERT_NE(guide, nullptr);
  // Each portrait as drawn, without its transparent margins; the lord's side is the lower half of the field.
  std::vector<Thing> own;
  for (const drive::Seen& seen : game().peek().pictures) {
    const engine::Rect& box = seen.box;
    if (!seen.what.starts_with("Handbook/Small/") || seen.at.y < 400) continue;
    own.push_back({seen.what,
                   {static_cast<int>(std::floor(box.origin.x)), static_cast<int>(std::floor(box.origin.y)),
                    static_cast<int>(std::ceil(box.far().x)), static_cast<int>(std::ceil(box.far().y))}});
  }
  ASSERT_EQ(own.size(), 4u) << "the veteran's formation on " << game().peek();

  Cover by_guide;
  const drive::Frame with = game().frame();
  guide->hide();
  by_guide.add(with, game().frame());
  guide->show();
  const drive::Sight sight = game().peek();
  const auto words = std::ranges::find_if(
      sight.texts, [](const drive::Seen& seen) { return seen.what.starts_with("用手指左右移动"); });
  ASSERT_NE(words, sight.texts.end()) << sight;
  // The plate may rise above the words by its rim alone.
  constexpr int kRim = 2;
  const int plate_top = static_cast<int>(std::floor(words->box.origin.y)) - kRim;
  for (const Thing& general : own) {
    const int below = std::max(general.box.bottom - plate_top, 0) * (general.box.right - general.box.left);
    EXPECT_LE(by_guide.within(general.box), below)
        << "the guide covers " << general.name << " at " << general.box << " above his words at "
        << words->box.origin.y;
  }
}

}  // namespace
