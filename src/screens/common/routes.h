// How one screen opens another without knowing it. The application says which class stands behind a route.
#pragma once

#include <memory>
#include <span>
#include <string_view>

#include "engine/scene.h"

namespace screens {

enum class Route {
  // Entry
  Update,
  Login,
  Loading,
  NewLord,
  NoticeBoard,
  Settings,
  Hub,
  // Army
  Bag,
  Army,
  // Conquest
  Conquest,
  Tasks,
  Bandits,
  // Growth
  Strengthen,
  Skills,
  Compose,
  Handbook,
  Posts,
  // Events
  Boss,
  Arena,
  Territory,
  Mountain,
  // Shop
  Shop,
  Interior,
  Holiday,
  Presents,
  DailyTasks,
  // Social
  Chat,
  Friends,
  Rankings,
  News,
};

struct Destination {
  Route route;
  std::string_view name;  // of the screen's class
  std::unique_ptr<engine::Scene> (*scene)();
};

template <class View>
std::unique_ptr<engine::Scene> scene() {
  return std::make_unique<View>();
}

// The table must outlive the director.
void setRoutes(std::span<const Destination> table);

// Replaces the screen at the end of this step, silently.
void go(Route route, engine::Transition transition = engine::Transition::FromLeft);

}  // namespace screens
