// The scene graph. A node owns its children, and draws them over itself in the order of their z, then of
// their adding; those with a negative z go under it. They are placed from its bottom left corner.
//
// Adding gives a reference, so a node that changes later can be a named member:
//
//   class Card : public Node {
//     Sprite& face_ = addSprite("Handbook/empty.png", {240, 420});
//     Label& name_ = addLabel("", {.size = 18, .color = kBlack}, {240, 300, 1});
//   };
#pragma once

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "engine/actions.h"
#include "engine/device.h"
#include "engine/geometry.h"

namespace engine {

class Armature;
class AtlasLabel;
class Button;
class Label;
class Sprite;
struct AtlasFont;
struct TextStyle;

using Callback = std::function<void()>;

// Where a node is added: {x, y}, {x, y, z} or {x, y, z, anchor}. Each kind of node has a usual anchor.
struct Place {
  Point position;
  int z = 0;
  std::optional<Point> anchor;

  constexpr Place() = default;
  constexpr Place(Point at, int order = 0, std::optional<Point> pivot = {})
      : position(at), z(order), anchor(pivot) {}
  constexpr Place(Number auto x, Number auto y, int order = 0, std::optional<Point> pivot = {})
      : Place(Point{x, y}, order, pivot) {}
};

// A row of a fixed layout.
struct Picture {
  std::string_view name;
  Place place;
};

// In view coordinates.
struct Touch {
  Point at;
  Point start;
};

// A node's answer to a press.
enum class Claim {
  No,
  Share,    // it wants the moves and the release, and so may the handlers after it
  Swallow,  // the handlers after it never see this touch
};

// How a node is seen once all its ancestors have had their say.
struct Appearance {
  Transform transform;
  Rect clip = kWholeScreen;
  float opacity = 1;
};

class Node {
 public:
  using TaskId = uint64_t;

  Node();
  Node(const Node&) = delete;
  Node& operator=(const Node&) = delete;
  virtual ~Node();

  // Children.
  template <class T = Node, class... Arguments>
  T& add(Place place = {}, Arguments&&... arguments) {
    return static_cast<T&>(adopt(std::make_unique<T>(std::forward<Arguments>(arguments)...), place));
  }
  Sprite& addSprite(std::string_view picture, Place place);
  void addSprites(std::span<const Picture> layout);
  void addSprites(std::initializer_list<Picture> layout) { addSprites({layout.begin(), layout.size()}); }
  // A picture that this node will show later, asked for now (held by a hidden sprite), so that it is decoded
  // with what is made now and not in the step that shows it.
  void askAhead(std::string_view picture);
  Label& addLabel(std::string_view text, const TextStyle& style, Place place);
  AtlasLabel& addAtlas(std::string_view text, const AtlasFont& font, Place place);
  AtlasLabel& addAtlas(int number, const AtlasFont& font, Place place);
  Button& addButton(std::string_view normal, std::string_view pressed, Place place, Callback on_press);
  // An empty movement plays nothing yet.
  Armature& addArmature(std::string_view name, std::string_view movement, Place place);
  Node& adopt(std::unique_ptr<Node> child, Place place);

  // A removed node stops at once but lives until the end of the step, so a callback may remove its own.
  void remove();
  void removeChildren();
  bool removed() const { return removed_; }
  Node* parent() const { return parent_; }

  // Looks.
  Point position() const { return position_; }
  void setPosition(Point position) { position_ = position; }
  void setX(float x) { position_.x = x; }
  void setY(float y) { position_.y = y; }
  int z() const { return z_; }
  void setZ(int z);
  Size size() const { return size_; }
  void setSize(Size size) { size_ = size; }
  Point anchor() const { return anchor_; }
  void setAnchor(Point anchor) { anchor_ = anchor; }
  Point scale() const { return scale_; }
  void setScale(float scale) { scale_ = {scale, scale}; }
  void setScale(Point scale) { scale_ = scale; }
  // 1 is face on, 0 edge on, -1 seen from behind.
  void setFacing(float facing) { facing_ = facing; }
  float rotation() const { return rotation_; }
  void setRotation(float degrees_clockwise) { rotation_ = degrees_clockwise; }
  Color color() const { return color_; }
  void setColor(Color color) { color_ = color; }
  // From 0 to 1. Children fade with their parent.
  float opacity() const { return opacity_; }
  void setOpacity(float opacity) { opacity_ = opacity; }
  bool visible() const { return visible_; }
  void setVisible(bool visible) { visible_ = visible; }
  void show() { visible_ = true; }
  void hide() { visible_ = false; }
  // Children are seen and touched only inside this node's box.
  void setClips(bool clips) { clips_ = clips; }

  // Whether it and all its ancestors are visible.
  bool showing() const;
  // Its box on the screen, and the part of that which is not clipped away, in layout coordinates.
  Rect bounds() const;
  Rect visibleBounds() const;

  // Time. Actions and schedules run on hidden nodes too, and die with their node.
  TaskId run(Action action);
  bool acting() const;
  void stopActions();
  // At most once a step, and without drift. Schedules wait while their scene is coming in.
  TaskId every(Seconds period, Callback callback);
  TaskId after(Seconds delay, Callback callback);
  void cancel(TaskId task);
  // How often `stopActions` has been called.
  unsigned stops() const { return stops_; }

  // "Touches off", for this node alone; on a menu, for its buttons.
  bool touchable() const { return touchable_; }
  void setTouchable(bool touchable) { touchable_ = touchable; }
  // Handlers are asked lowest number first; at equal priority, the one made later first.
  void setTouchPriority(int priority) { touch_priority_ = priority; }

  // Visits what is visible of this tree, in the order of drawing.
  void walk(const Appearance& outer, const std::function<void(Node&, const Appearance&)>& visitor);
  void draw(Device& device, const Appearance& outer = {});
  // Nodes are numbered as they are made. Those made after `newest` are not drawn, until this is raised: the
  // nodes that a step adds wait together for their pictures, as a new scene does.
  static uint64_t newestSerial();
  static void drawUpTo(uint64_t newest);
  // How many nodes the last frames left out for that, since this was last asked.
  static int takeLeftOut();
  // As each phase of the textures begins. A node made since waits for its pictures with the others made
  // with it; one made before that changes its picture or text shows the new one in the very next frame.
  static void beginPhase();
  bool isNew() const;
  // Advances this tree by one step.
  void step(bool with_schedules = true);
  // Frees the nodes that have been removed.
  static void sweep();

 protected:
  virtual void paint(Device& /*device*/, const Transform& /*transform*/, const Paint& /*paint*/) {}
  // Called once a step.
  virtual void advance() {}

  // Only a node with a touch priority is asked.
  virtual Claim onPress(const Touch& /*touch*/) { return Claim::No; }
  virtual void onMove(const Touch& /*touch*/) {}
  virtual void onRelease(const Touch& /*touch*/) {}
  // The touch that it claimed will get no release.
  virtual void onCancel() {}
  virtual void onWheel(Point /*at*/, float /*notches_up*/) {}
  // The node whose priority, age and "touches off" count for this one.
  virtual const Node& touchGroup() const { return *this; }

  bool isUnder(Point view_point) const { return visibleBounds().contains(flipped(view_point)); }

 private:
  friend class Touches;
  void drawSelf(Device& device, const Appearance& seen);
  template <class T>
  friend class Ref;
  struct Task;

  Appearance appearanceIn(const Appearance& outer) const;
  Appearance appearance() const;
  Appearance passedOn(Appearance own) const;
  void insert(std::unique_ptr<Node> child);
  std::unique_ptr<Node> detach();
  void markRemoved();
  void collect(std::vector<Node*>& nodes);
  TaskId start(Action action, bool is_schedule);
  void runTasks(bool with_schedules);

  Node* parent_ = nullptr;
  std::vector<std::unique_ptr<Node>> children_;
  std::vector<std::unique_ptr<Task>> tasks_;
  std::shared_ptr<void> life_;  // made when a Ref first asks
  uint64_t serial_;
  std::optional<int> touch_priority_;
  Point position_;
  Point anchor_;
  Point scale_{1, 1};
  Size size_;
  float rotation_ = 0;
  float facing_ = 1;
  float opacity_ = 1;
  int z_ = 0;
  unsigned stops_ = 0;
  Color color_;
  bool visible_ = true;
  bool touchable_ = true;
  bool clips_ = false;
  bool removed_ = false;
};

// A pointer to a node that becomes null when the node is removed or destroyed.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(T& node) : node_(&node) {
    Node& base = node;
    if (!base.life_) base.life_ = std::make_shared<char>();
    life_ = base.life_;
  }

  T* get() const { return life_.expired() || node_->removed() ? nullptr : node_; }
  T* operator->() const { return get(); }
  T& operator*() const { return *get(); }
  explicit operator bool() const { return get() != nullptr; }

  // Removes the node, if there still is one.
  void remove() {
    if (T* node = get()) node->remove();
  }

 private:
  T* node_ = nullptr;
  std::weak_ptr<void> life_;
};

}  // namespace engine
