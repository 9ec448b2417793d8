// The screen flags, each with the replies that raise it. A flag stays up until its screen takes it, whether
// or not that screen is on stage. Some screens also raise their own, to redraw or while teaching.
#pragma once

namespace state {

using Flag = bool;

// Whether the flag was up; it is down afterwards.
inline bool take(Flag& flag) {
  const bool raised = flag;
  flag = false;
  return raised;
}

inline Flag MainView1 = false;  // Hub
inline Flag MainView2 = false;  // Statistics
inline Flag MainView3 = false;  // GiftCode
inline Flag MainView4 = false;  // TreasureBox
inline Flag MainView5 = false;  // BlackMarket
inline Flag MainView6 = false;  // NewPlayerTask
inline Flag MainView7 = false;  // ChatLine
inline Flag MainView8 = false;  // Territories
inline Flag MainView9 = false;  // LevelReward

inline Flag SigninView1 = false;  // NoticeBoard
inline Flag SigninView2 = false;  // SigninPrizes
inline Flag SigninView3 = false;  // SigninSpin

inline Flag SETTINGVIEW1 = false;  // Settings
inline Flag SETTINGVIEW2 = false;  // Rename
inline Flag SETTINGVIEW3 = false;  // Notices

inline Flag AFirstName1 = false;  // CreateLord
inline Flag AFirstName2 = false;  // RandomName

inline Flag UserBagView1 = false;  // BagCounts
inline Flag UserBagView2 = false;  // CollectionRewards
inline Flag UserBagView3 = false;  // BagGenerals
inline Flag UserBagView4 = false;  // BagEquipment
inline Flag UserBagView5 = false;  // BagItems
inline Flag UserBagView6 = false;  // GeneralDetail
inline Flag UserBagView7 = false;  // EquipmentDetail
inline Flag UserBagView8 = false;  // Decompose

inline Flag ArmyView1 = false;   // Formation
inline Flag ArmyView2 = false;   // ArmyEquipment
inline Flag ArmyView3 = false;   // Unequip
inline Flag ArmyView4 = false;   // Posts
inline Flag ArmyView5 = false;   // ConferPost
inline Flag ArmyView6 = false;   // BackpackEquipment
inline Flag ArmyView7 = false;   // Equip
inline Flag ArmyView8 = false;   // BackpackGenerals
inline Flag ArmyView9 = false;   // ArmyGeneral
inline Flag ArmyView10 = false;  // SetFormation

inline Flag TaskView1 = false;  // CityTasks
inline Flag TaskView2 = false;  // DoCityTask
inline Flag TaskView3 = false;  // EnergyPills
inline Flag TaskView4 = false;  // UseEnergyPill

inline Flag FightView1 = false;    // Targets
inline Flag FightView2 = false;    // Attack, unless the next is raised
inline Flag FightView2_2 = false;  // Attack, when only the attacker is in truce
inline Flag FightView4 = false;    // raised by the screen alone
inline Flag FightView5 = false;    // SearchTarget
inline Flag FightView6 = false;    // TargetCamp
inline Flag FightView7 = false;    // StealRations
inline Flag FightView8 = false;    // CaptureCandidates
inline Flag FightView9 = false;    // Capture
inline Flag FightView10 = false;   // StaminaPills
inline Flag FightView11 = false;   // UseStaminaPill

inline Flag BanditView1 = false;  // Lairs
inline Flag BanditView2 = false;  // EnterLair
inline Flag BanditView3 = false;  // March

inline Flag StrengthenView1 = false;  // StrengthenGeneral, StrengthenEquipment
inline Flag StrengthenView2 = false;  // StarUpGeneral, StarUpEquipment
inline Flag StrengthenView3 = false;  // FeedGeneral, FeedEquipment
inline Flag StrengthenView4 = false;  // RaiseLoyalty, RaiseSpirit

inline Flag SkillView1 = false;  // Skills
inline Flag SkillView2 = false;  // SkillUp

inline Flag ComposeView1 = false;  // Recipes
inline Flag ComposeView2 = false;  // Compose

inline Flag HandbookView1 = false;  // Handbook
inline Flag HandbookView2 = false;  // HandbookGenerals
inline Flag HandbookView3 = false;  // HandbookEquipment
inline Flag HandbookView4 = false;  // HandbookItems
inline Flag HandbookView5 = false;  // HandbookSkills

inline Flag BuyJobView1 = false;  // BuyPost

inline Flag BossView1 = false;  // BossCountdown
inline Flag BossView2 = false;  // BossPanel
inline Flag BossView3 = false;  // BossFight
inline Flag BossView4 = false;  // BossHit
inline Flag BossView5 = false;  // BossRecord
inline Flag BossView6 = false;  // MeritShop
inline Flag BossView7 = false;  // MeritExchange

inline Flag SportsView1 = false;  // Arena
inline Flag SportsView2 = false;  // ArenaMatch
inline Flag SportsView3 = false;  // StaminaPills
inline Flag SportsView4 = false;  // UseStaminaPill

inline Flag ManorFightView1 = false;  // Territory
inline Flag ManorFightView2 = false;  // JoinTerritory
inline Flag ManorFightView3 = false;  // SupplyTerritory

inline Flag MountainView1 = false;  // Mountain
inline Flag MountainView2 = false;  // MountainRoll
inline Flag MountainView3 = false;  // MountainEvent
inline Flag MountainView4 = false;  // MountainFight
inline Flag MountainView5 = false;  // MountainDuel
inline Flag MountainView6 = false;  // MountainDuelResult

inline Flag ShopView1 = false;  // Shop
inline Flag ShopView2 = false;  // OpenBox
inline Flag ShopView3 = false;  // ShopSpin
inline Flag ShopView4 = false;  // Pray
inline Flag ShopView5 = false;  // FirstRecharge

inline Flag InteriorView1 = false;  // Interior
inline Flag InteriorView2 = false;  // InteriorOrder
inline Flag InteriorView3 = false;  // never raised

inline Flag HolidayView1 = false;   // MonthlyLogin
inline Flag HolidayView2 = false;   // HolidayTasks
inline Flag HolidayView3 = false;   // ExchangeOffers
inline Flag HolidayView4 = false;   // Wish
inline Flag HolidayView5 = false;   // ClaimHolidayTask
inline Flag HolidayView6 = false;   // Exchange
inline Flag HolidayView7 = false;   // MakeWish
inline Flag HolidayView8 = false;   // SupplyPacks
inline Flag HolidayView9 = false;   // ClaimSmallPack
inline Flag HolidayView10 = false;  // FiveElements
inline Flag HolidayView11 = false;  // ConvertElement
inline Flag HolidayView12 = false;  // BackpackGenerals
inline Flag HolidayView13 = false;  // BackpackEquipment
inline Flag HolidayView14 = false;  // TreasureHunt
inline Flag HolidayView15 = false;  // Hunt
inline Flag HolidayView16 = false;  // ClaimLargePack

inline Flag PresentView1 = false;  // RechargeGifts, InvitationGifts, EventGifts
inline Flag PresentView2 = false;  // never raised

inline Flag EveryDayView1 = false;  // DailyTasks
inline Flag EveryDayView2 = false;  // ClaimDailyTask

inline Flag FullScreenTalk1 = false;  // ChatLog
inline Flag FullScreenTalk2 = false;  // ChatLine
inline Flag FullScreenTalk3 = false;  // PlayerCard

inline Flag FriendView1 = false;  // Captives
inline Flag FriendView2 = false;  // Harvest
inline Flag FriendView3 = false;  // Brothers
inline Flag FriendView4 = false;  // BrotherCandidates
inline Flag FriendView5 = false;  // PlayerArmy
inline Flag FriendView6 = false;  // SearchPlayer
inline Flag FriendView7 = false;  // BrotherGift
inline Flag FriendView8 = false;  // ProposeBrotherhood

inline Flag RankView1 = false;  // Ranking
inline Flag RankView2 = false;  // PlayerCard

inline Flag NewsView1 = false;  // News
inline Flag NewsView2 = false;  // PlayerCard
inline Flag NewsView3 = false;  // AnswerBrotherhood

}  // namespace state
