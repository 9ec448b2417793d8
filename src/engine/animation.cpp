/*
 * Reads animations from JSON and works out what a bone looks like at a given time. Parsing fills
 * in each key, sorts the keys and notes when the bone can be seen. The queries then take the index
 * from `keyAfter` and blend the key before it with the key at it. Loaded animations are cached by
 * name and shared as const.
 */
#include "engine/animation.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <limits>

#include "engine/files.h"
#include "engine/trace.h"

namespace engine {

// The library falls back on the first pair for a text it doesn't know, so Linear has to stay
// first.
NLOHMANN_JSON_SERIALIZE_ENUM(Ease, {{Ease::Linear, "linear"},
                                    {Ease::In, "in"},
                                    {Ease::Out, "out"},
                                    {Ease::InOut, "inOut"},
                                    {Ease::Hold, "hold"}})

namespace {

using nlohmann::json;

float eased(Ease ease, float t) {
  switch (ease) {
    case Ease::In: return t * t;
    case Ease::Out: return t * (2 - t);
    case Ease::InOut: return t * t * (3 - 2 * t);
    // A share of 0 keeps the earlier pose for the whole interval; the change comes at once when
    // the time reaches the next key.
    case Ease::Hold: return 0;
    case Ease::Linear: break;
  }
  return t;
}

// What a key leaves out stays as it was.
Pose readPose(const json& key, Pose pose) {
  pose.position = {key.value("x", pose.position.x), key.value("y", pose.position.y)};
  pose.scale = {key.value("sx", pose.scale.x), key.value("sy", pose.scale.y)};
  pose.rotation = key.value("rotation", pose.rotation);
  pose.opacity = key.value("opacity", pose.opacity);
  if (const auto color = key.find("color"); color != key.end()) {
    pose.color = {color->at(0), color->at(1), color->at(2)};
  }
  return pose;
}

Bone readBone(const json& source) {
  const auto pivot = source.value("anchor", std::array{0.5F, 0.5F});
  Bone bone{source.at("picture"), {pivot[0], pivot[1]}, source.value("additive", false)};
  Pose pose;
  for (const json& key : source.at("keys")) {
    // Each key builds on the one before it in the file, not in time, which is why the sorting
    // waits until all are read.
    pose = readPose(key, pose);
    bone.keys.push_back({key.value("t", 0.0), pose, key.value("ease", Ease::Linear)});
  }
  // Being stable, the sort keeps keys of equal time in file order, and the last of them takes
  // effect.
  std::ranges::stable_sort(bone.keys, {}, &Bone::Key::time);
  bone.findShown();
  return bone;
}

}  // namespace

size_t Bone::keyAfter(Seconds time, size_t from) const {
  size_t next = from;
  // The hint fails when time has gone back, as when a loop wraps, or when it exceeds the keys.
  // With keys at 0, 1 and 2, time 0.5 and hint 2, the key at 1 is already later, so the search
  // restarts and gives 1.
  if (next > keys.size() || (next > 0 && keys[next - 1].time > time)) next = 0;
  while (next < keys.size() && keys[next].time <= time) ++next;
  return next;
}

// Needs a key on both sides: `next` at least 1 and below the number of keys. As `keyAfter` puts
// the time at or after one key and before the other, the divisor is above 0.
float Bone::shareAt(Seconds time, size_t next) const {
  const Key& key = keys[next - 1];
  return eased(key.ease, static_cast<float>((time - key.time) / (keys[next].time - key.time)));
}

std::optional<Pose> Bone::poseAt(Seconds time, size_t next) const {
  if (next == 0) return std::nullopt;
  const Key& key = keys[next - 1];
  // After the last key its pose holds.
  if (next == keys.size()) return key.pose;

  const float share = shareAt(time, next);
  const Pose& from = key.pose;
  const Pose& to = keys[next].pose;
  return Pose{from.position + (to.position - from.position) * share,
              from.scale + (to.scale - from.scale) * share, std::lerp(from.rotation, to.rotation, share),
              std::lerp(from.opacity, to.opacity, share), mix(from.color, to.color, share)};
}

// Between two keys of no opacity, and after a last key of none, a bone is not seen: there `opacityAt` is 0
// or less whatever the time.
void Bone::findShown() {
  // If no interval is visible, the start stays at infinity and the end at minus infinity, so no
  // time falls between them.
  shown_from = std::numeric_limits<Seconds>::infinity();
  shown_until = -shown_from;
  for (size_t next = 1; next <= keys.size(); ++next) {
    const float opacity = keys[next - 1].pose.opacity;
    const bool dark = next == keys.size() ? opacity <= 0 : opacity == 0 && keys[next].pose.opacity == 0;
    if (dark) continue;
    shown_from = std::min(shown_from, keys[next - 1].time);
    // Opacities 0, 1, 0, 0 at times 0, 1, 2, 3 give a span from 0 to 2. A dark stretch between two
    // visible ones stays inside the span, so callers still have to check the opacity.
    shown_until = next == keys.size() ? std::numeric_limits<Seconds>::infinity() : keys[next].time;
  }
}

float Bone::opacityAt(Seconds time, size_t next) const {
  if (next == 0) return 0;
  const Key& key = keys[next - 1];
  if (next == keys.size()) return key.pose.opacity;
  return std::lerp(key.pose.opacity, keys[next].pose.opacity, shareAt(time, next));
}

std::optional<Animation> parseAnimation(std::string_view text) {
  // Bad syntax, a missing entry and a wrong type all throw json::exception, and so does the empty
  // text that `load` passes for a file it can't read.
  try {
    Animation animation;
    const json file = json::parse(text);
    for (const json& source : file.at("movements")) {
      Movement movement{source.at("name"), source.at("duration"), source.value("loop", false)};
      // One such movement rejects the whole file. A looping armature takes its time modulo the
      // duration, and 0 would give NaN.
      if (!(movement.duration > 0)) return std::nullopt;
      for (const json& bone : source.at("bones")) movement.bones.push_back(readBone(bone));
      animation.push_back(std::move(movement));
    }
    return animation;
  } catch (const json::exception&) {
    return std::nullopt;
  }
}

std::shared_ptr<const Animation> Animations::load(std::string_view name) {
  if (const auto found = loaded_.find(name); found != loaded_.end()) return found->second;
  const std::string file = "Action/" + std::string(name) + ".ExportJson";
  for (const auto& path : files_.find(file)) {
    // The first path that parses wins. Failures aren't remembered, so a missing name is searched
    // for and traced again on every call.
    if (auto animation = parseAnimation(files_.read(path).value_or(""))) {
      return loaded_[std::string(name)] = std::make_shared<Animation>(std::move(*animation));
    }
  }
  trace(Trace::Missing, file);
  return nullptr;
}

}  // namespace engine
