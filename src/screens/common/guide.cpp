#include "screens/common/guide.h"

#include <cmath>
#include <numbers>
#include <vector>

namespace screens {
namespace {

constexpr std::string_view kSwipe = "3";  // the hand that swipes across the screen keeps its way
constexpr Seconds kLookAgain = 0.2;       // the screen may lay itself out after the pointer has come
constexpr float kLargest = 160 * 160;     // a larger picture is a ground, not a thing to read or tap,
                                          // unless it is a button's
constexpr Size kPanel{400, 230};          // the least background of a panel or dialog
constexpr float kTextWeight = 10;         // words matter more than the pictures about them
constexpr float kOffScreen = 0.1f;        // a hand partly off the screen hides nothing
// What it points at is read by its caption, which stands about its middle, where the fingertip is: a word of
// two characters. The finger crosses it where it crosses least of it, between the characters or beside
// them, and so leaves every character in sight.
constexpr Size kCaption{60, 26};
constexpr float kGap = 2;  // half the room between the two characters
constexpr float kCaptionWeight = 15;
constexpr float kRow = 60;  // between the captions of a column that one picture carries
// The hand, from its fingertip: boxes along its finger and to its right, as drawn (finger, fist, cuff),
// stretched by its stroke back along the finger.
struct Part {
  float near, far, left, right;
};
constexpr Part kHand[] = {{6, 40, -4, 4}, {28, 56, -6, 15}, {48, 65, -7, 16}};
constexpr float kSpacing = 5;
constexpr float kLeans[] = {0,   15,  -15,  30,  -30,  45,  -45,  60,  -60,  75,  -75,  90,
                            -90, 105, -105, 120, -120, 135, -135, 150, -150, 165, -165, 180};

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

// The backgrounds of screens, panels and dialogs: what was drawn before the one under the target lies
// behind the target's panel. Rows, bars and the dimming strips are smaller.
bool isGround(const Node& node, const Rect& box) {
  const auto* sprite = dynamic_cast<const Sprite*>(&node);
  return sprite && sprite->picture().starts_with("Background/") && box.size.width >= kPanel.width &&
         box.size.height >= kPanel.height;
}

}  // namespace

void Guide::say(std::string_view words, float lift) {
  hush();
  speech_ = add({0, lift});
  speech_->addSprite("Thing/newteach.png", {240, 204});
  speech_->addLabel(words, {.size = 17, .align = Align::Left}, {24, 158, 0, anchor::kTopLeft});
  if (pointer_) turnAway();
}

void Guide::point(std::string_view movement, Point at, float lean) {
  hidePointer();
  pointer_ = addArmature("xingshou", movement, {at, 1});
  pointer_->setRotation(lean);
  if (movement == kSwipe) return;
  preferred_lean_ = lean;
  turnAway();
  pointer_->every(kLookAgain, [this] { turnAway(); });
}

// The hand lies where it covers the least of the screen's texts and pictures, its own words among them;
// of equals, the first of the leans that it prefers. A large picture is not a thing to read, and only
// what lies on the target's own panel counts.
void Guide::turnAway() {
  struct Thing {
    Rect box;
    float weight;
  };
  Node* root = this;
  while (root->parent()) root = root->parent();
  const Point tip = pointer_->bounds().centre();
  std::vector<Thing> things;
  // Of the last drawn of what lies under the fingertip: the characters of its caption, and those of the
  // captions next to it.
  std::vector<Rect> caption, neighbours;
  root->walk({}, [&](Node& node, const Appearance& seen) {
    if (seen.opacity <= 0 || within(&node, pointer_.get())) return;
    const bool text = dynamic_cast<Label*>(&node) || dynamic_cast<AtlasLabel*>(&node);
    if (!text && !dynamic_cast<Sprite*>(&node)) return;
    const Rect box = seen.transform.bounds({{}, node.size()}).within(seen.clip);
    if (box.empty()) return;
    if (box.size.width * box.size.height <= kLargest || isButton(node)) {
      things.push_back({box, text || isButton(node) ? kTextWeight : 1});
      if (box.contains(tip)) {
        const Rect around{tip - Point{kCaption.width, kCaption.height} * 0.5F, kCaption};
        // A longer caption runs on, as far as its picture does.
        const float left = std::min(around.origin.x, box.origin.x),
                    right = std::max(around.far().x, box.far().x);
        const float bottom = around.origin.y;
        caption = {box.within({{left, bottom}, {tip.x - kGap - left, kCaption.height}}),
                   box.within({{tip.x + kGap, bottom}, {right - tip.x - kGap, kCaption.height}})};
        // A frame that carries a column of captions: its neighbours stand a row away.
        neighbours.clear();
        if (box.size.width * box.size.height > kLargest) {
          for (const float row : {-kRow, kRow})
            neighbours.push_back(box.within({around.origin + Point{0, row}, kCaption}));
        }
      }
    } else if (isGround(node, box) && box.contains(tip)) {
      things.clear();
      caption.clear();
      neighbours.clear();
    }
  });
  for (const Rect& character : caption) {
    if (!character.empty()) things.push_back({character, kCaptionWeight});
  }
  for (const Rect& neighbour : neighbours) {
    if (!neighbour.empty()) things.push_back({neighbour, kTextWeight});
  }
  const auto cost = [&](float lean) {
    const float turn = lean * std::numbers::pi_v<float> / 180;
    const Point along{std::sin(turn), std::cos(turn)};
    const Point across{along.y, -along.x};
    float covered = 0;
    for (const Part& part : kHand) {
      for (float far = part.near; far <= part.far; far += kSpacing) {
        for (float side = part.left; side <= part.right; side += kSpacing) {
          const Point point = tip + along * far + across * side;
          if (!kWholeScreen.contains(point)) covered += kOffScreen;
          for (const Thing& thing : things) covered += thing.box.contains(point) ? thing.weight : 0;
        }
      }
    }
    return covered;
  };
  float best = preferred_lean_;
  float least = cost(best);
  for (const float lean : kLeans) {
    if (const float covered = cost(preferred_lean_ + lean); covered < least)
      best = preferred_lean_ + lean, least = covered;
  }
  if (pointer_->rotation() != best) pointer_->setRotation(best);
}

}  // namespace screens
