#include "engine/director.h"

#include <optional>
#include <utility>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include "engine/animation.h"
#include "engine/changeover.h"
#include "engine/frame.h"
#include "engine/input_box.h"
#include "engine/textures.h"
#include "engine/touches.h"

namespace engine {
namespace {

Director* current = nullptr;

// Pictures and textures are large and come and go with the scenes. Left to itself, the allocator raises
// this threshold after the first large block is freed, and then keeps such blocks in its heap. The threads
// that decode pictures share the one heap: each would otherwise keep a heap of its own, resident and
// mostly free, for little gain, as their large blocks are kept apart anyway.
void keepLargeBlocksApart() {
#if defined(__GLIBC__)
  mallopt(M_MMAP_THRESHOLD, 128 << 10);
  mallopt(M_ARENA_MAX, 1);
#endif
}

// A scene leaves holes of every size in the heap, which the allocator would otherwise keep resident.
void giveBackFreedMemory() {
#if defined(__GLIBC__)
  malloc_trim(0);
#endif
}

}  // namespace

Director& director() { return *current; }
bool hasDirector() { return current != nullptr; }

Director::Director(Platform platform)
    : platform_((keepLargeBlocksApart(), std::move(platform))),  // before the decoding threads start
      random_(platform_.seed),
      textures_(std::make_unique<Textures>(platform_.files, platform_.device)),
      animations_(std::make_unique<Animations>(platform_.files)),
      touches_(std::make_unique<Touches>()),
      frame_(std::make_unique<Frame>(platform_.device)),
      overlay_(std::make_unique<Node>()) {
  current = this;
}

Director::~Director() {
  changeover_.reset();
  scene_.reset();
  overlay_.reset();
  Node::sweep();
  current = nullptr;
}

void Director::replaceScene(SceneFactory factory, Transition transition) {
  next_ = std::move(factory);
  next_transition_ = transition;
}

void Director::press(Point at) {
  if (!takesInput()) return;
  if (InputBox* box = focus(); box && !box->bounds().contains(flipped(at))) box->blur();
  touches_->press(*scene_, at);
}

void Director::move(Point at) {
  if (takesInput()) touches_->move(at);
}

void Director::release(Point at) {
  if (takesInput()) touches_->release(*scene_, at);
}

void Director::cancelTouch() { touches_->cancel(); }

void Director::wheel(Point at, float notches_up) {
  if (takesInput()) Touches::wheel(*scene_, at, notches_up);
}

void Director::back() {
  if (takesInput()) scene_->onBack();
}

InputBox* Director::focus() const { return static_cast<InputBox*>(focus_.get()); }

void Director::setFocus(InputBox* box) {
  if (InputBox* old = focus(); old && box && old != box) old->blur();
  focus_ = box ? Ref<Node>(*box) : Ref<Node>();
}

void Director::beginPhase(bool in_step) {
  textures_->beginPhase(in_step);
  Node::beginPhase();
  phases_.emplace_back(textures_->phase(), Node::newestSerial());
  // Steps that are not drawn, as on a virtual clock, keep no more than those.
  newestDrawn();
}

void Director::step() {
  ++steps_;
  beginPhase(true);
  // A scene that has asked to be replaced takes no further message that its successor may need.
  if (scene_) scene_->step(!changingScene());
  overlay_->step();
  // A new scene whose pictures are still being decoded is not shown yet: its transition waits, not a frame.
  const bool decoding = textures_->decoding();
  if (changeover_ && !decoding) changeover_->step();
  if (next_) beginNextScene();
  const bool scene_gone = changeover_ && changeover_->finished() && !textures_->decoding();
  if (scene_gone) {
    changeover_.reset();
    scene_->onShown();
  }
  Node::sweep();
  textures_->trim();
  if (scene_gone) {
    textures_->sceneChanged();
    giveBackFreedMemory();
  }
  beginPhase(false);
}

void Director::beginNextScene() {
  const SceneFactory factory = std::exchange(next_, {});
  cancelTouch();
  setFocus(nullptr);
  if (scene_) scene_->onExit();
  changeover_ = std::make_unique<Changeover>(std::move(scene_), next_transition_);
  scene_ = factory();
  scene_->onEnter();
}

std::optional<uint64_t> Director::newestDrawn() {
  const std::optional<uint64_t> unready = textures_->unreadySince();
  while (phases_.size() > 1 && (!unready || phases_[1].first <= *unready)) phases_.pop_front();
  if (!unready) return std::nullopt;
  return phases_.front().second;
}

bool Director::draw() {
  // What was made since the oldest phase whose pictures are not all ready waits for them, and so does a
  // transition that has not begun: no frame waits, and none is held back.
  const std::optional<uint64_t> newest = newestDrawn();
  Node::drawUpTo(newest.value_or(UINT64_MAX));
  const bool waiting = changeover_ && !changeover_->begun() && newest;
  Frame& frame = *frame_;
  const bool drawn = frame.draw([&] {
    if (changeover_ && waiting) {
      changeover_->drawBefore(frame);
    } else if (changeover_) {
      changeover_->draw(frame, *scene_);
    } else if (scene_) {
      drawScene(frame, *scene_);
    } else {
      frame.fill(kWholeScreen, {kBlack});
    }
    overlay_->draw(frame);
  });
  Node::drawUpTo(UINT64_MAX);
  if (Node::takeLeftOut() > 0 && !waiting) ++nodes_waited_;
  return drawn;
}

void Director::drawWhole() { frame_->drawWhole(); }

void Director::rebuildTextures() {
  frame_->forget();
  textures_->invalidate();
  if (changeover_) changeover_->dropPicture();
}

}  // namespace engine
