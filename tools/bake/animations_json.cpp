// Writes an armature, leaving out of each key what the one before it has said.
#include <fmt/format.h>
#include <fmt/ranges.h>

#include <cmath>

#include "bake/animations_model.h"

namespace bake::animations {
namespace {

// The names are those of the file, which differ from the language's short `r` and `o`.
constexpr std::pair<const char*, double Key::*> kMembers[] = {{"x", &Key::x},
                                                              {"y", &Key::y},
                                                              {"sx", &Key::sx},
                                                              {"sy", &Key::sy},
                                                              {"rotation", &Key::rotation},
                                                              {"opacity", &Key::opacity}};

// Adding zero turns -0 into 0.
double rounded(double value) { return std::round(value * 1000) / 1000 + 0.0; }

// After a key with x=10 and y=5, one with x=10 and y=8 writes its time and y alone. The ease is
// compared with linear instead, so it must be repeated on each key that needs it.
std::string jsonOf(const Key& key, const Key& before) {
  std::string json = fmt::format(R"({{"t":{})", rounded(key.t));
  for (const auto& [name, member] : kMembers) {
    if (key.*member != before.*member) json += fmt::format(R"(,"{}":{})", name, rounded(key.*member));
  }
  if (key.color != before.color) json += fmt::format(R"(,"color":[{}])", fmt::join(key.color, ","));
  if (key.ease != "linear") json += fmt::format(R"(,"ease":"{}")", key.ease);
  return json + "}";
}

std::string jsonOf(const Bone& bone) {
  std::vector<std::string> keys;
  // The first key is compared with a default Key, so a reader must start from the same defaults:
  // no offset, scale 1, full opacity, white. Changing a default in Key changes what the files
  // mean.
  for (size_t i = 0; i < bone.keys.size(); ++i)
    keys.push_back(jsonOf(bone.keys[i], i ? bone.keys[i - 1] : Key{}));
  return fmt::format(R"({{"picture":"{}","anchor":[{}],"additive":{},"keys":[{}]}})", bone.picture,
                     fmt::join(bone.anchor, ","), bone.additive, fmt::join(keys, ","));
}

std::string jsonOf(const Movement& movement) {
  std::vector<std::string> bones;
  for (const Bone& bone : movement.bones) bones.push_back("\n  " + jsonOf(bone));
  // The duration is written unrounded, while the keys' numbers are rounded to thousandths.
  return fmt::format(R"({{"name":"{}","duration":{},"loop":{},"bones":[{}]}})", movement.name,
                     movement.duration, movement.loop, fmt::join(bones, ","));
}

}  // namespace

std::string toJson(const Armature& armature) {
  std::vector<std::string> movements;
  for (const Movement& movement : armature.movements) movements.push_back("\n " + jsonOf(movement));
  return fmt::format(R"({{"name":"{}","movements":[{}]}})", armature.name, fmt::join(movements, ",")) + "\n";
}

}  // namespace bake::animations
