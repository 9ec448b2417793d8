// What an id in a list of rewards is called and looks like: one of the three currencies, or something from
// the tables. An id of 0 has neither name nor picture.
#pragma once

#include <cstdint>
#include <string>

namespace screens {

std::string rewardName(int32_t id);
// The small picture, 94 points square.
std::string rewardPicture(int32_t id);

}  // namespace screens
