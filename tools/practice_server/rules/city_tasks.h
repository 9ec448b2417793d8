// How far a lord has come in the campaign of the cities.
#pragma once

#include "core/rules/campaign.h"

namespace practice {

class Lord;

struct CityCampaign {
  explicit CityCampaign(Lord& lord);

  int difficulty = 0;  // rises each time that all the cities have been won
  int city = 0;
  core::StageCounts done{};
};

}  // namespace practice
