/*
 * Keeps a plain pointer to the current host, null until `install`.
 */
#include "host/host.h"

namespace host {
namespace {

Host* the_host = nullptr;

}  // namespace

void install(Host* host) { the_host = host; }
Host* installed() { return the_host; }

}  // namespace host
