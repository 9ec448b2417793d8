// What one screen leaves for another, or for the reply that it has asked for.
#pragma once

#include <array>

#include "core/text/gb.h"

namespace state {

// For the strengthening screen.
inline int Streng = 0;                // the general or equipment
inline int StrengTag = -1;            // the army slot to return to; -1 for the bag
inline std::array<int, 4> Bag_Str{};  // the bag's tab and page to restore

inline int choosehero = 0;     // the selected formation slot or general
inline core::Name fight_name;  // whom the conquest screen should look for
inline core::Name savename;    // the player picked in the chat or the message box
inline int ChangePage = 0;     // the gift page to open: 0 invitations, 1 recharge, 2 event

inline int ischange = 0;  // 1 once a login has got to the loading screen; the next does not start by itself

// A new lord.
inline int page_num = 1;           // from the zone login: 1 returning, 2 new
inline int newplayer_chocity = 0;  // the chosen faction, 0 to 3
inline int newplayer_teach_step = 0;
inline bool isteach = false;

// Set before a request whose reply does not say which element it is about.
inline int re_tag = 0;          // the recipe
inline int manor_cur_city = 0;  // the territory
inline int everyday_tag = 0;    // the daily task

// The filters of the bag's, the army's and the events' lists. A 1 leaves those entries out.
inline std::array<int, 3> filter1{};  // by grade
inline std::array<int, 5> filter2{};  // by element
inline int filter3 = 0;               // the order: 0 stars, 1 level, high first; 2 stars, 3 level, low first

// The last press, in view coordinates.
inline float touch_X = 0;
inline float touch_Y = 0;

}  // namespace state
