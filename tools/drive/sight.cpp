#include "drive/sight.h"

#include <ostream>

#include "engine/armature.h"
#include "engine/label.h"
#include "engine/sprite.h"

namespace drive {

using namespace engine;

std::optional<Point> Sight::find(std::string_view what) const {
  for (const auto* list : {&texts, &pictures, &animations}) {
    for (auto seen = list->rbegin(); seen != list->rend(); ++seen) {
      if (seen->what == what) return seen->at;
    }
  }
  return std::nullopt;
}

bool Sight::shows(std::string_view part) const {
  const auto contains = [&](const Seen& seen) { return seen.what.find(part) != std::string::npos; };
  return std::ranges::any_of(texts, contains) || std::ranges::any_of(pictures, contains) ||
         std::ranges::any_of(animations, contains);
}

void look(Node& root, Sight& sight) {
  root.walk({}, [&](Node& node, const Appearance& appearance) {
    if (appearance.opacity <= 0) return;
    const Rect box = appearance.transform.bounds({{}, node.size()});
    const Point at = flipped(box.centre());
    if (const auto* armature = dynamic_cast<Armature*>(&node); armature && !armature->movement().empty()) {
      sight.animations.push_back({armature->name() + ":" + std::string(armature->movement()), at});
    }
    if (box.within(appearance.clip).empty()) return;
    if (const auto* label = dynamic_cast<Label*>(&node)) sight.texts.push_back({label->text(), at});
    if (const auto* atlas = dynamic_cast<AtlasLabel*>(&node)) sight.texts.push_back({atlas->text(), at});
    if (const auto* sprite = dynamic_cast<Sprite*>(&node)) sight.pictures.push_back({sprite->picture(), at});
  });
}

std::ostream& operator<<(std::ostream& out, const Sight& sight) {
  out << sight.screen << (sight.busy ? ", busy" : "");
  for (const auto* list : {&sight.texts, &sight.pictures, &sight.animations}) {
    out << '\n';
    for (const Seen& seen : *list) out << " [" << seen.what << ']';
  }
  return out;
}

}  // namespace drive
