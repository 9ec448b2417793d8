#include "engine/director.h"

#include <chrono>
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

void Director::step() {
  ++steps_;
  textures_->stepped();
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

bool Director::draw(Wait wait) {
  // The last frame stays on the screen for the few steps until they are, rather than one frame waiting for
  // them all; but never for long.
  constexpr int kMostHeld = 30;
  // A short wait is cheaper than a frame held: a countdown's new text is ready within it.
  constexpr std::chrono::microseconds kWorthWaiting{1000};
  if (wait == Wait::No && held_ < kMostHeld && textures_->decoding() &&
      !textures_->awaitDecoding(kWorthWaiting)) {
    ++held_;
    return false;
  }
  held_ = 0;
  Frame& frame = *frame_;
  return frame.draw([&] {
    if (changeover_) {
      changeover_->draw(frame, *scene_);
    } else if (scene_) {
      drawScene(frame, *scene_);
    } else {
      frame.fill(kWholeScreen, {kBlack});
    }
    overlay_->draw(frame);
  });
}

void Director::drawWhole() {
  // The calls of a frame held back may name textures that have gone since.
  if (held_ > 0) draw(Wait::ForPictures);
  frame_->drawWhole();
}

void Director::rebuildTextures() {
  frame_->forget();
  textures_->invalidate();
  if (changeover_) changeover_->dropPicture();
}

}  // namespace engine
