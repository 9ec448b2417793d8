/*
 * Gives one zone the rules of the features, by passing it to an adder for each in turn.
 */
#include "practice_server/features.h"

namespace practice {

// An adder that is declared but not called here still compiles without complaint; its feature's
// rules are just absent from the zone.
void addFeatures(Zone& zone) {
  addNameRules(zone);
  addTeachingRules(zone);
  addNoticeBoardRules(zone);
  addChatRules(zone);
  addRankingRules(zone);
  addMessageRules(zone);
  addFriendRules(zone);
  addHubRules(zone);
  addInteriorRules(zone);
  addGiftPackRules(zone);
  addDailyTaskRules(zone);
  addShopRules(zone);
  addHolidayRules(zone);
  addBagRules(zone);
  addFormationRules(zone);
  addBlackMarketRules(zone);
  addHubRewardRules(zone);
  addConquestRules(zone);
  addPillRules(zone);
  addCityTaskRules(zone);
  addLairRules(zone);
  addGrowthRules(zone);
  addHandbookRules(zone);
  addPostRules(zone);
  addArenaRules(zone);
  addBossRules(zone);
  addTerritoryRules(zone);
  addMountainRules(zone);
}

}  // namespace practice
