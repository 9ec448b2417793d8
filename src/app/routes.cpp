#include "app/routes.h"

#include "screens/entry/hub/main_view.h"

namespace app {
namespace {

using namespace screens;

constexpr Destination kRoutes[] = {
    // Entry
    {Route::Hub, "MainView", scene<entry::MainView>},
    // Army
    // Conquest
    // Growth
    // Events
    // Shop
    // Social
};

}  // namespace

std::span<const screens::Destination> routes() { return kRoutes; }

}  // namespace app
