/*
 * Keeps a view of the application's route table and replaces the scene from it; for a route that
 * is not in the table, `go` leaves the screen as it is.
 */
#include "screens/common/routes.h"

#include <algorithm>

#include "engine/director.h"

namespace screens {
namespace {

std::span<const Destination> destinations;

}  // namespace

void setRoutes(std::span<const Destination> table) { destinations = table; }

void go(Route route, engine::Transition transition) {
  const auto found = std::ranges::find(destinations, route, &Destination::route);
  if (found != destinations.end()) engine::director().replaceScene(found->scene, transition);
}

}  // namespace screens
