// The one place that knows every screen.
#pragma once

#include <span>

#include "screens/common/routes.h"

namespace app {

std::span<const screens::Destination> routes();

}  // namespace app
