// The player's switches, as read from the stored settings.
#pragma once

namespace state {

inline bool ismusic = true;       // stored as "music"
inline bool iseffects = true;     // stored as "effects"
inline bool isplayaction = true;  // battles are animated; stored as "playaction"

}  // namespace state
