// The state of strengthening, skills, composing, the handbook and buying posts.
#pragma once

#include <array>
#include <cstdint>

namespace state {

// Strengthening.
inline int cd_num = 0;     // loyalty item count (+2)
inline int ys_num = 0;     // loyalty item count (+5)
inline int hp_num = 0;     // loyalty item count (+10)
inline int jt_num = 0;     // loyalty item count (+20)
inline int xhs_num = 0;    // star-soul stones (星魂) owned
inline int s_slv_max = 0;  // the object's own soul items held
inline int fls_num = 0;    // spirit item count (+2)
inline int yls_num = 0;    // spirit item count (+5)
inline int lls_num = 0;    // spirit item count (+10)
inline int jtls_num = 0;   // spirit item count (+20)
inline int mls_num = 0;    // demon-spirit stones (魔灵) owned
inline int s_exp_up = 0;   // experience gained by the last feed

// Skills.
inline std::array<int, 46> s_skill_book{};  // skill books owned per skill

// Composing.
inline std::array<int, 13> com_num{};      // fragments owned per recipe
inline std::array<int, 13> com_res_num{};  // results owned per recipe

// The handbook.
inline std::array<int, 4> h_handbook{};    // collected per handbook tab
inline std::array<int, 4> t_h_handbook{};  // total per handbook tab
inline std::array<int, 5> h_cur_hero{};    // entries per general category
inline std::array<int, 4> h_cur_equip{};   // entries per equipment category
inline std::array<uint8_t, 640> d1_num{};  // collected flags: generals
inline std::array<uint8_t, 400> d2_num{};  // collected flags: equipment
inline std::array<uint8_t, 78> d3_num{};   // collected flags: items
inline std::array<uint8_t, 34> d4_num{};   // collected flags: skills

// Buying posts.
inline std::array<uint8_t, 20> openw{};  // posts obtained in the shown tier

}  // namespace state
