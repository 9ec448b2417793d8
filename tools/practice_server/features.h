// Each feature's rules are one file under rules/, with one line here and one in features.cpp.
#pragma once

namespace practice {

// The functions below take the zone by reference, so this declaration is enough and the header
// need not include the class.
class Zone;

// Runs the adders below on the zone, in the order in which they are listed.
void addFeatures(Zone& zone);

// An adder that is called but has no definition compiles, and fails only when the program is
// linked.
void addNameRules(Zone& zone);
void addTeachingRules(Zone& zone);
void addNoticeBoardRules(Zone& zone);
void addChatRules(Zone& zone);
void addRankingRules(Zone& zone);
void addMessageRules(Zone& zone);
void addFriendRules(Zone& zone);
void addHubRules(Zone& zone);
void addInteriorRules(Zone& zone);
void addGiftPackRules(Zone& zone);
void addDailyTaskRules(Zone& zone);
void addShopRules(Zone& zone);
void addHolidayRules(Zone& zone);
void addBagRules(Zone& zone);
void addFormationRules(Zone& zone);
void addBlackMarketRules(Zone& zone);
void addHubRewardRules(Zone& zone);
void addConquestRules(Zone& zone);
void addPillRules(Zone& zone);
void addCityTaskRules(Zone& zone);
void addLairRules(Zone& zone);
void addGrowthRules(Zone& zone);
void addHandbookRules(Zone& zone);
void addPostRules(Zone& zone);
void addArenaRules(Zone& zone);
void addBossRules(Zone& zone);
void addTerritoryRules(Zone& zone);
void addMountainRules(Zone& zone);

}  // namespace practice
