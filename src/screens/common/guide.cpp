#include "screens/common/guide.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <vector>

#include "screens/common/bottom_bar.h"

namespace screens {
namespace {

constexpr std::string_view kSwipe = "3";  // the hand that swipes across the screen keeps its way
constexpr Seconds kLookAgain = 0.2;       // the screen may lay itself out after the pointer has come
constexpr float kLargest = 160 * 160;     // a larger picture is a ground, not a thing to read or tap,
                                          // unless it is a button's
constexpr Size kPanel{400, 230};          // the least background of a panel or dialog
constexpr float kTextWeight = 10;         // words matter more than the pictures about them
// A board or a bar often carries words drawn into it; a word is weighed with a little room about it.
constexpr float kBoardWeight = 4;
constexpr float kAboutWords = 2;
// A hand partly off the screen shows little of itself, and what it points at is never under it.
constexpr float kOffScreen = 12;
constexpr float kLettering = 1000;
// His picture: the plate of his words is its foot, from its bottom, and the rest of it hides little.
constexpr std::string_view kPlate = "Thing/newteach.png";
constexpr Rect kPlateBand{{0, 4}, {480, 75}};
// A frame that carries a column of captions: each is about a word of two characters, a row from the next.
constexpr Size kCaption{60, 26};
constexpr float kTabRows = 1.5F;  // a tall, narrow frame's tabs, each this many times as tall as wide
constexpr float kRow = 60;
// The fingertip stands this far outside the lettering, and this far inside the picture that takes the tap.
constexpr float kClear = 4;
constexpr float kInside = 2;
// The lettering of a tab of the bottom bar begins below the bar's rim.
constexpr float kBarRim = 8;

// The hand, from its fingertip: boxes along its finger and to either side, as drawn (finger, fist, cuff,
// and the ripple that rings the finger), reaching as far back as it draws back between taps.
struct Part {
  float near, far, side;
};
constexpr Part kHand[] = {{0, 36, 4.5F}, {20, 54, 13.5F}, {46, 66, 13.5F}, {3, 21, 9}};
constexpr float kSpacing = 5;
// The picture's finger runs from its top left corner to its bottom right, so that nothing of it lies
// beyond its tip: turned by this much, it comes from above.
constexpr float kDrawnAlong = 135;

Point direction(float degrees) {
  const float turn = degrees * std::numbers::pi_v<float> / 180;
  return {std::sin(turn), std::cos(turn)};
}

float dot(Point a, Point b) { return a.x * b.x + a.y * b.y; }

Rect grown(const Rect& rect, float by) {
  return {rect.origin - Point{by, by}, {rect.size.width + 2 * by, rect.size.height + 2 * by}};
}

// A part of the hand, laid from the fingertip along `along`, meets the box: no line separates them.
bool meets(const Part& part, Point tip, Point along, const Rect& box) {
  const Point across{along.y, -along.x};
  const Point middle = tip + along * ((part.near + part.far) / 2);
  const float half_length = (part.far - part.near) / 2;
  const Point centre = box.centre();
  const Point half{box.size.width / 2, box.size.height / 2};
  const Point gap = middle - centre;
  // The box's own axes, then the part's.
  if (std::abs(gap.x) > half.x + half_length * std::abs(along.x) + part.side * std::abs(across.x))
    return false;
  if (std::abs(gap.y) > half.y + half_length * std::abs(along.y) + part.side * std::abs(across.y))
    return false;
  const auto reach = [&](Point axis) { return half.x * std::abs(axis.x) + half.y * std::abs(axis.y); };
  if (std::abs(dot(gap, along)) > half_length + reach(along)) return false;
  if (std::abs(dot(gap, across)) > part.side + reach(across)) return false;
  return true;
}

bool within(const Node* node, const Node* ancestor) {
  for (; node; node = node->parent()) {
    if (node == ancestor) return true;
  }
  return false;
}

// Buttons, and the frames that carry their captions.
bool isButton(const Node& node) {
  const auto* sprite = dynamic_cast<const Sprite*>(&node);
  return sprite && sprite->picture().starts_with("Button/");
}

// The backgrounds of screens, panels and dialogs: what was drawn before the one under the target, within it,
// lies behind the target's panel. Rows, bars and the dimming strips are smaller.
bool isGround(const Node& node, const Rect& box) {
  const auto* sprite = dynamic_cast<const Sprite*>(&node);
  return sprite && sprite->picture().starts_with("Background/") && box.size.width >= kPanel.width &&
         box.size.height >= kPanel.height;
}

Rect around(Point centre, Size size) { return {centre - Point{size.width, size.height} * 0.5F, size}; }

}  // namespace

void Guide::say(std::string_view words, float lift) {
  hush();
  speech_ = add({0, lift});
  speech_->addSprite(kPlate, {240, 204});
  speech_->addLabel(words, {.size = 17, .align = Align::Left}, {24, 158, 0, anchor::kTopLeft});
  if (pointer_) turnAway();
}

void Guide::point(std::string_view movement, Point at, float lean, std::optional<Zone> accepts) {
  hidePointer();
  pointer_ = addArmature("xingshou", movement, {at, 1});
  if (movement == kSwipe) return pointer_->setRotation(lean);
  target_ = at;
  preferred_lean_ = lean;
  accepts_ = accepts;
  turnAway();
  pointer_->every(kLookAgain, [this] { turnAway(); });
}

// The fingertip stands just outside the lettering of what it points at, on the picture that takes the tap,
// and the hand lies wholly off that lettering, where it covers the least of the screen's texts and pictures,
// its own words among them; of equals, nearest the lean that it prefers. A large picture is not a thing to
// read, and only what lies on the target's own panel counts.
void Guide::turnAway() {
  struct Thing {
    Rect box;
    float weight;
  };
  Node* root = this;
  while (root->parent()) root = root->parent();
  std::vector<Thing> things;
  // The last drawn of what lies under the target, and the pictures about it that take the tap.
  std::optional<Rect> lettering;
  std::vector<Rect> takers;
  root->walk({}, [&](Node& node, const Appearance& seen) {
    if (seen.opacity <= 0 || within(&node, pointer_.get())) return;
    const bool text = dynamic_cast<Label*>(&node) || dynamic_cast<AtlasLabel*>(&node);
    const auto* sprite = dynamic_cast<Sprite*>(&node);
    if (!text && !sprite) return;
    const Rect box = seen.transform.bounds({{}, node.size()}).within(seen.clip);
    if (box.empty()) return;
    const bool under = box.contains(target_);
    if (box.size.width * box.size.height <= kLargest || isButton(node)) {
      // Words, with a little room about them, as the hand is weighed at points a few pixels apart.
      things.push_back({text ? grown(box, kAboutWords) : box, text || isButton(node) ? kTextWeight : 1});
      if (!under) return;
      if (sprite) takers.push_back(box);
      lettering = box;
      // A frame that carries captions: the one at the target, with its neighbours a row away. A column of
      // tabs, each half as tall again as it is wide, from its top.
      if (box.size.height > 3 * box.size.width) {
        const float row = box.size.width * kTabRows;
        const float top = box.far().y - std::floor((box.far().y - target_.y) / row) * row;
        lettering = Rect{{box.origin.x, top - row}, {box.size.width, row}}.within(box);
        for (const float side : {-row, row}) {
          const Rect neighbour = Rect{{box.origin.x, top - row + side}, {box.size.width, row}}.within(box);
          if (!neighbour.empty()) things.push_back({neighbour, kTextWeight});
        }
      } else if (box.size.width * box.size.height > kLargest) {
        lettering = around(target_, kCaption).within(box);
        for (const float row : {-kRow, kRow}) {
          const Rect neighbour = around(target_ + Point{0, row}, kCaption).within(box);
          if (!neighbour.empty()) things.push_back({neighbour, kTextWeight});
        }
      }
    } else if (sprite && sprite->picture() == bottom_bar::kPicture && under) {
      // Each tab is its icon and its caption.
      const float column =
          std::floor((target_.x - bottom_bar::kFirstTabX) / bottom_bar::kTabWidth) * bottom_bar::kTabWidth;
      const auto tab = [&](float left) {
        return Rect{{left, box.origin.y}, {bottom_bar::kTabWidth, box.size.height - kBarRim}}.within(box);
      };
      lettering = tab(bottom_bar::kFirstTabX + column);
      for (const float side : {-bottom_bar::kTabWidth, bottom_bar::kTabWidth})
        things.push_back({tab(bottom_bar::kFirstTabX + column + side), kTextWeight});
      takers.push_back(box);
    } else if (sprite && sprite->picture() == kPlate) {
      // What his plate hides is not there to be covered.
      const Rect plate{box.origin + Point{0, kPlateBand.origin.y}, {box.size.width, kPlateBand.size.height}};
      std::erase_if(things, [&](const Thing& thing) { return plate.within(thing.box) == thing.box; });
    } else if (sprite && box.size.height < kPanel.height) {
      // A board or a bar: it often carries words of its own, drawn into it.
      things.push_back({box, kBoardWeight});
    } else if (isGround(node, box) && under) {
      // What it hides.
      std::erase_if(things, [&](const Thing& thing) { return box.within(thing.box) == thing.box; });
      takers.clear();
      lettering.reset();
    }
  });

  // Where the fingertip may stand: round the lettering, within the smallest picture that holds it and takes
  // the tap, and within the place that the lesson accepts.
  const Rect letters = lettering.value_or(Rect{target_, {}});
  Rect ring = grown(letters, kClear);
  // A caption's button, or else the picture that is its own caption.
  const Rect* taker = nullptr;
  const auto area = [](const Rect& box) { return box.size.width * box.size.height; };
  for (const Rect& box : takers) {
    if (box.within(letters) == letters && area(box) > area(letters) && (!taker || area(box) < area(*taker)))
      taker = &box;
  }
  if (!taker) {
    const auto own = std::ranges::find(takers, letters);
    if (own != takers.end()) taker = &*own;
  }
  // Where the lesson says what it accepts, the tip may stand beside the picture; else it stays on it.
  if (taker && !accepts_) ring = ring.within(grown(*taker, -kInside));
  if (accepts_) {
    const Zone& zone = *accepts_;
    const Point low = flipped({zone.left, zone.bottom}), high = flipped({zone.right, zone.top});
    ring = ring.within(grown(Rect{low, {high.x - low.x, high.y - low.y}}, -kInside));
  }
  ring = ring.within(grown(kWholeScreen, -kInside));
  if (ring.empty()) ring = {target_, {}};
  // Nothing of the hand comes into the ring. The rest of the button that it points at it may cover, but not a
  // frame or a bar that carries other captions.
  const Rect forbidden = grown(ring, -1);
  if (taker && *taker != letters && area(*taker) <= kLargest) {
    const Rect button = *taker;
    std::erase_if(things, [&](const Thing& thing) { return thing.box == button; });
  }

  const Point low = ring.origin, high = ring.far(), middle = ring.centre();
  const std::array<Point, 8> tips{{{middle.x, low.y},
                                   {middle.x, high.y},
                                   {low.x, middle.y},
                                   {high.x, middle.y},
                                   low,
                                   {high.x, low.y},
                                   {low.x, high.y},
                                   high}};
  const auto cost = [&](Point tip, float lean) {
    const Point along = direction(lean);
    const Point across{along.y, -along.x};
    float covered = 0;
    for (const Part& part : kHand) {
      if (!forbidden.empty() && meets(part, tip, along, forbidden)) covered += kLettering;
      // Its edges too, at no more than the spacing apart.
      const int lengthwise = static_cast<int>(std::ceil((part.far - part.near) / kSpacing));
      const int crosswise = static_cast<int>(std::ceil(2 * part.side / kSpacing));
      for (int i = 0; i <= lengthwise; ++i) {
        for (int j = 0; j <= crosswise; ++j) {
          const float far =
              part.near + (part.far - part.near) * static_cast<float>(i) / static_cast<float>(lengthwise);
          const float side = part.side * (2 * static_cast<float>(j) / static_cast<float>(crosswise) - 1);
          const Point point = tip + along * far + across * side;
          if (!kWholeScreen.contains(point)) covered += kOffScreen;
          for (const Thing& thing : things) covered += thing.box.contains(point) ? thing.weight : 0;
        }
      }
    }
    // Of equals, the lean nearest the one it prefers, and the tip nearest the target.
    const float turn = std::abs(std::remainder(lean - preferred_lean_, 360.0F));
    const Point off = tip - target_;
    return covered + turn * 1e-4F + std::hypot(off.x, off.y) * 1e-3F;
  };
  Point best_tip = tips[0];
  float best_lean = preferred_lean_;
  float least = cost(best_tip, best_lean);
  for (const Point tip : tips) {
    for (int step = 0; step < 24; ++step) {
      const float lean = static_cast<float>(step * 15);
      if (const float covered = cost(tip, lean); covered < least)
        best_tip = tip, best_lean = lean, least = covered;
    }
  }
  if (pointer_->position() != best_tip) pointer_->setPosition(best_tip);
  if (const float rotation = best_lean - kDrawnAlong; pointer_->rotation() != rotation)
    pointer_->setRotation(rotation);
}

}  // namespace screens
