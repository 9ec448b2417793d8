/*
 * Keeps a tree of owned nodes, draws it and runs its tasks. Each step lists the tree first and
 * then calls into the nodes, so callbacks may add, remove or re-order them freely. Removed nodes
 * leave the tree at once but are parked in a shared list until `sweep` frees them. One counter
 * numbers nodes and tasks alike, and comparing a node's number with two marks tells whether it may
 * be drawn yet and whether it is new.
 */
#include "engine/node.h"

#include <utility>

namespace engine {
namespace {

uint64_t serials = 0;
// Until `drawUpTo` is first called, no node is held back.
uint64_t drawn_up_to = UINT64_MAX;
uint64_t phase_began = 0;
int left_out = 0;

uint64_t nextSerial() { return ++serials; }

std::vector<std::unique_ptr<Node>>& removedNodes() {
  static std::vector<std::unique_ptr<Node>> nodes;
  return nodes;
}

}  // namespace

// Held by pointer, so a task stays in place when its own action starts others and the vector
// grows.
struct Node::Task {
  Action action;
  TaskId id;
  bool is_schedule;
  bool ended = false;
};

Node::Node() : serial_(nextSerial()) {}
Node::~Node() = default;

Node& Node::adopt(std::unique_ptr<Node> child, Place place) {
  Node& node = *child;
  node.position_ = place.position;
  node.z_ = place.z;
  node.anchor_ = place.anchor.value_or(node.anchor_);
  insert(std::move(child));
  return node;
}

// Keeps `children_` sorted by z, with a newcomer after its equals: a child of z 0 joining 0, 0, 1
// becomes the third. Its z must be set beforehand.
void Node::insert(std::unique_ptr<Node> child) {
  child->parent_ = this;
  const auto above = std::ranges::upper_bound(children_, child->z_, {}, &Node::z_);
  children_.insert(above, std::move(child));
}

// Needs a parent. The caller receives sole ownership, and dropping the result destroys the node.
std::unique_ptr<Node> Node::detach() {
  auto& siblings = std::exchange(parent_, nullptr)->children_;
  const auto place = std::ranges::find(siblings, this, &std::unique_ptr<Node>::get);
  std::unique_ptr<Node> self = std::move(*place);
  siblings.erase(place);
  return self;
}

// Puts the node after its equals even when z is unchanged. The parent is saved first because
// `detach` clears `parent_`.
void Node::setZ(int z) {
  z_ = z;
  if (Node* parent = parent_) parent->insert(detach());
}

void Node::remove() {
  if (!parent_) return;
  markRemoved();
  removedNodes().push_back(detach());
}

void Node::removeChildren() {
  while (!children_.empty()) children_.back()->remove();
}

// Marks the whole subtree, as descendants may still stand in the list of the running step.
void Node::markRemoved() {
  removed_ = true;
  for (const auto& child : children_) child->markRemoved();
}

// Must not run during `step`, whose list holds bare pointers to the nodes parked here.
void Node::sweep() {
  // Taken out first, as a destructor may remove further nodes.
  while (!removedNodes().empty()) std::exchange(removedNodes(), {});
}

bool Node::showing() const { return visible_ && !removed_ && (!parent_ || parent_->showing()); }

// Opacities multiply: 0.5 inside 0.5 is seen at 0.25. The clip is the outer one, since a node's
// own box limits just its children.
Appearance Node::appearanceIn(const Appearance& outer) const {
  const Point pivot{anchor_.x * size_.width, anchor_.y * size_.height};
  return {outer.transform * Transform::placed(position_, pivot, {scale_.x * facing_, scale_.y}, rotation_),
          outer.clip, outer.opacity * opacity_};
}

Appearance Node::passedOn(Appearance own) const {
  if (clips_) own.clip = own.clip.within(own.transform.bounds({{}, size_}));
  return own;
}

Appearance Node::appearance() const {
  return appearanceIn(parent_ ? parent_->passedOn(parent_->appearance()) : Appearance{});
}

Rect Node::bounds() const { return appearance().transform.bounds({{}, size_}); }
Rect Node::visibleBounds() const { return bounds().within(appearance().clip); }

// The children are sorted, so one iterator serves both loops: with z of -1, 0 and 2, the node
// comes after the first. The visitor must not add or remove children here, which would invalidate
// that iterator.
void Node::walk(const Appearance& outer, const std::function<void(Node&, const Appearance&)>& visitor) {
  if (!visible_) return;
  const Appearance own = appearanceIn(outer);
  const Appearance inner = passedOn(own);
  auto child = children_.begin();
  for (; child != children_.end() && (*child)->z_ < 0; ++child) (*child)->walk(inner, visitor);
  visitor(*this, own);
  for (; child != children_.end(); ++child) (*child)->walk(inner, visitor);
}

uint64_t Node::newestSerial() { return serials; }

void Node::drawUpTo(uint64_t newest) { drawn_up_to = newest; }

void Node::beginPhase() { phase_began = serials; }

int Node::takeLeftOut() { return std::exchange(left_out, 0); }

// If a phase began at 40, node 41 is new and node 40 is not.
bool Node::isNew() const { return serial_ > phase_began; }

// As `walk` visits, without a call through a function for each node.
void Node::draw(Device& device, const Appearance& outer) {
  if (!visible_) return;
  const Appearance own = appearanceIn(outer);
  const Appearance inner = passedOn(own);
  auto child = children_.begin();
  for (; child != children_.end() && (*child)->z_ < 0; ++child) (*child)->draw(device, inner);
  drawSelf(device, own);
  for (; child != children_.end(); ++child) (*child)->draw(device, inner);
}

void Node::drawSelf(Device& device, const Appearance& seen) {
  // Comes before the count below, so a node that could not be seen anyway is not reported as left
  // out.
  if (seen.opacity <= 0 || seen.clip.empty()) return;
  if (serial_ > drawn_up_to) {
    ++left_out;
    return;
  }
  device.clip(seen.clip);
  device.paintFor(serial_);
  paint(device, seen.transform, {color_, seen.opacity});
  // Serials start at 1, so 0 stands for no node.
  device.paintFor(0);
}

Node::TaskId Node::start(Action action, bool is_schedule) {
  return tasks_.emplace_back(std::make_unique<Task>(Task{std::move(action), nextSerial(), is_schedule}))->id;
}

Node::TaskId Node::run(Action action) { return start(std::move(action), false); }

// Being a schedule, it survives `stopActions` and is ignored by `acting`; `cancel` ends it early.
Node::TaskId Node::after(Seconds delay, Callback callback) {
  return start(act::sequence({act::delay(delay), act::call(std::move(callback))}), true);
}

Node::TaskId Node::every(Seconds period, Callback callback) {
  return start(act::forever(act::sequence({act::delay(period), act::call(std::move(callback))})), true);
}

bool Node::acting() const {
  return std::ranges::any_of(tasks_, [](const auto& task) { return !task->is_schedule && !task->ended; });
}

// Only marks the tasks, as it may be called from an action that `runTasks` is running; erasing
// would pull the vector from under that loop.
void Node::stopActions() {
  ++stops_;
  for (const auto& task : tasks_) task->ended |= !task->is_schedule;
}

void Node::cancel(TaskId task) {
  for (const auto& running : tasks_) running->ended |= running->id == task;
}

void Node::collect(std::vector<Node*>& nodes) {
  nodes.push_back(this);
  for (const auto& child : children_) child->collect(nodes);
}

void Node::step(bool with_schedules) {
  // Callbacks change the tree, so they run over a list of what it held when the step began.
  std::vector<Node*> nodes;
  collect(nodes);
  // A node made by a callback is not in the list and waits for the next step; a removed one is
  // still alive, but skipped.
  for (Node* node : nodes) {
    if (!node->removed_) node->advance();
    if (!node->tasks_.empty()) node->runTasks(with_schedules);
  }
}

void Node::runTasks(bool with_schedules) {
  // The count is taken once, so tasks started here first run in the next step. `removed_` is
  // checked before each, as the previous action may have removed the node.
  for (size_t i = 0, count = tasks_.size(); i < count && !removed_; ++i) {
    Task& task = *tasks_[i];
    if (task.ended || (task.is_schedule && !with_schedules)) continue;
    if (task.action(*this, kStep)) task.ended = true;
  }
  std::erase_if(tasks_, [](const auto& task) { return task->ended; });
}

}  // namespace engine
