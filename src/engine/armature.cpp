/*
 * Plays one movement at a time: `begin` resets everything and loads a picture for each bone,
 * `advance` moves the time on by a fixed step, and `paint` draws the bones at that time.
 * `movement_` points into the animation, which the shared pointer beside it keeps alive.
 */
#include "engine/armature.h"

#include <cmath>
#include <utility>

#include "engine/director.h"
#include "engine/textures.h"
#include "engine/trace.h"

namespace engine {

Armature& Node::addArmature(std::string_view name, std::string_view movement, Place place) {
  Armature& armature = add<Armature>(place, name);
  if (!movement.empty()) armature.play(movement);
  return armature;
}

Armature::Armature(std::string_view name) : name_(name), animation_(director().animations().load(name)) {}

void Armature::play(std::string_view movement, Callback then) {
  const Movement* found = nullptr;
  if (animation_) {
    const auto named = std::ranges::find(*animation_, movement, &Movement::name);
    if (named != animation_->end()) found = &*named;
  }
  begin(found, movement, std::move(then));
}

void Armature::playIndex(int index, Callback then) {
  const bool exists = animation_ && index >= 0 && index < std::ssize(*animation_);
  begin(exists ? &(*animation_)[index] : nullptr, "#" + std::to_string(index), std::move(then));
}

void Armature::begin(const Movement* movement, std::string_view asked_for, Callback then) {
  stop();
  movement_ = movement;
  then_ = std::move(then);
  playing_ = true;
  if (movement) {
    for (const Bone& bone : movement->bones)
      images_.push_back(director().textures().loadtexture(bone.picture));
    // Pictures and key hints are indexed like the bones, so the three must keep the same length
    // and order.
    next_keys_.assign(images_.size(), 0);
  } else if (animation_) {
    trace(Trace::Missing, name_ + ":" + std::string(asked_for));
  }
}

void Armature::stop() {
  movement_ = nullptr;
  images_.clear();
  next_keys_.clear();
  then_ = {};
  time_ = 0;
  playing_ = false;
}

void Armature::advance() {
  if (!playing_) return;
  time_ += kStep;
  if (movement_ && movement_->loop) {
    // Carries the overshoot into the next round: 1.01 in a movement of 1 second becomes 0.01.
    time_ = std::fmod(time_, movement_->duration);
  } else if (!movement_ || time_ + kInstant >= movement_->duration) {
    // `stop` clears `then_`, so it is moved out first. Stopping before the call lets the callback
    // play something new, and `playing_` then shows whether it did; only an idle armature is
    // removed.
    const Callback then = std::move(then_);
    stop();
    if (then) then();
    if (remove_when_done_ && !playing_) remove();
  }
}

void Armature::paint(Device& device, const Transform& transform, const Paint& paint) {
  // `stop` empties the images along with `movement_`, so the null pointer is never followed.
  for (size_t i = 0; i < images_.size(); ++i) {
    const Bone& bone = movement_->bones[i];
    const Texture* texture = images_[i] ? images_[i]->texture() : nullptr;
    if (time_ < bone.shown_from || time_ >= bone.shown_until) continue;
    const size_t next = next_keys_[i] = bone.keyAfter(time_, next_keys_[i]);
    if (!texture || bone.opacityAt(time_, next) <= 0) continue;
    // Always holds a pose: before the first key the opacity is 0, and the bone was skipped above.
    const std::optional<Pose> pose = bone.poseAt(time_, next);
    const Rect box{{}, texture->pixels()};
    const Point pivot{bone.anchor.x * box.size.width, bone.anchor.y * box.size.height};
    device.draw(*texture, box, box,
                transform * Transform::placed(pose->position, pivot, pose->scale, pose->rotation),
                {pose->color, pose->opacity * paint.opacity, bone.additive});
  }
}

}  // namespace engine
