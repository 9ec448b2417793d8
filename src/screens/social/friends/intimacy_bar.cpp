/*
 * Draws intimacy as a bar growing to the right under its figures, or as a single picture once it
 * is full.
 */
#include "screens/social/friends/intimacy_bar.h"

#include <cmath>

#include "core/rules/friends.h"

namespace screens::social {

int intimacyLength(int intimacy) {
  return static_cast<int>(std::ceil(std::clamp(intimacy, 0, core::kFullIntimacy) * 1.14));
}

void addIntimacyBar(Node& parent, Point centre, int intimacy) {
  const bool full = intimacy >= core::kFullIntimacy;
  parent.addSprite(full ? "Thing/shijiantiaoman.png" : "Thing/shijiantiaodi.png", centre);
  if (full) return;
  parent.addSprite("Thing/plan2.png", {centre - Point{57.5, 0}, 0, anchor::kLeft})
      .setScale({intimacyLength(intimacy), 1});
  parent.addAtlas(fmt::format("{}/{}", intimacy, core::kFullIntimacy), font::kOther,
                  {centre, 0, anchor::kCentre});
}

}  // namespace screens::social
