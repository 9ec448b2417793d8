// What the zone login leaves behind. The connections themselves are `core::CGameSocket`'s two instances.
#pragma once

#include <cstdint>

#include "core/text/utf8.h"

namespace state {

// Message bodies are base64 text, in both directions.
inline bool isinitkey = false;

// The time that the zone login sent, and the key value that it was answered with.
inline int32_t keyfrom = 0;
inline int32_t keyto = 0;

// The account of the last zone login, which a re-login sends again.
inline core::Utf8Field<32> useruid;
// The user id that the zone gave.
inline core::Utf8Field<32> user_uid;

}  // namespace state
