// The game in a window, from its command line to its exit status.
#pragma once

namespace host {
class Host;
}

namespace app {

// Without a host of the caller's, the desktop host serves.
int run(int argc, char** argv, host::Host* host = nullptr);

}  // namespace app
