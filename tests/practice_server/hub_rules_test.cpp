/*
 * Checks the rules behind the hub: creating and renaming a lord, the teaching, daily prizes, the
 * black market, rewards and the truce. Two logged-in players share one server, a veteran and a
 * newcomer, so that rules can be tried from both ends. Requests go over the connection, and their
 * effect is read either from the reply or from the server's own lord. Days pass only by advancing
 * the server's clock.
 */
#include "core/protocol/replies/entry.h"
#include "core/protocol/replies/events.h"
#include "core/protocol/requests/entry.h"
#include "player.h"

namespace practice {
namespace {

using namespace core::literals;

class HubRules : public testing::Test {
 protected:
  void nextDay() { server.advance(std::chrono::hours(24)); }

  Server server;
  Player veteran{server};
  Player novice{server, kNewAccount};
  // The veteran's lord. The newcomer's is fetched with server.lord(kNewAccount).
  Lord& lord = server.lord();
};

TEST_F(HubRules, CreatesAndRenames) {
  const auto create = [&](request::CreateLord asked) {
    return novice.ask<reply::CreateLord>(asked).get<state::first_num>();
  };
  const core::Name offered = novice.ask<reply::RandomName>(request::RandomName{}).get<state::first_name>();
  const int invited = lord.invited;
  // Refusals come first: a name with a space gives -1, a taken one 0 and an unknown invite code 2.
  // The offered name must survive the last of these, as the next call uses it successfully.
  EXPECT_EQ(create({"a b"_gb}), -1);
  EXPECT_EQ(create({lord.name}), 0);
  EXPECT_EQ(create({offered, "nobody"}), 2);
  EXPECT_EQ(create({offered, lord.inviteCode, 2}), 1);
  EXPECT_EQ(lord.invited, invited + 1);
  const auto hub = novice.ask<reply::Hub>(request::LordSummary{});
  EXPECT_EQ(hub.get<state::name>(), offered);
  EXPECT_EQ(server.world().catalogue.good(hub.get<state::hero>()[0]).faction(), core::Faction::Wu);

  // A taken name gives 0, two new ones succeed, and the third in a row is refused with -2, so the
  // second stays.
  for (const auto& [name, result] :
       {std::pair{offered.text(), 0}, {"甲"_gb, 1}, {"乙"_gb, 1}, {"丙"_gb, -2}}) {
    EXPECT_EQ(veteran.ask<reply::Rename>(request::Rename{name}).get<state::setpw_iswin>(), result);
  }
  EXPECT_EQ(lord.name, "乙"_gb);
}

TEST_F(HubRules, TheTeachingIsUnansweredAndCountsOnce) {
  // Stage 5 comes twice and 99 lies beyond the others. The totals below hold only if neither adds
  // anything.
  for (const int stage : {0, 1, 2, 3, 4, 5, 5, 6, 7, 99}) {
    novice.send(request::TeachingProgress{request::TeachingProgress::Stage{stage}});
  }
  // This also proves the silence: had any stage been answered, that answer would be read here in
  // place of the hub.
  const auto hub = novice.ask<reply::Hub>(request::LordSummary{});
  EXPECT_EQ(hub.get<state::hero>()[0], 21110040);
  EXPECT_EQ(hub.get<state::food>(), 22500);
  EXPECT_EQ(hub.get<state::exploit>(), 200);
  EXPECT_EQ(hub.get<state::_exp>(), 6);
  EXPECT_EQ(hub.get<state::token>(), 3);
  EXPECT_EQ(hub.get<state::battle>(), 8);
  EXPECT_EQ(hub.get<state::troops>(), 250);
}

TEST_F(HubRules, TheWheelAndTheBoxComeOnceADay) {
  const auto wheel_waits = [&] {
    return veteran.ask<reply::NoticeBoard>(request::Notices{}).get<state::signin_login>();
  };
  const auto box = [&] {
    return veteran.ask<reply::TreasureBox>(request::TreasureBox{}).get<state::isbox_type>();
  };
  EXPECT_TRUE(wheel_waits());
  // Fetched before the spin, whose tag is an index into this list.
  const auto prizes = veteran.ask<reply::SigninPrizes>(request::DailyPrizes{}).get<state::shop_res_id>();
  const auto spin = veteran.ask<reply::SigninSpin>(request::SpinDailyWheel{});
  EXPECT_EQ(spin.get<state::inter_id1>(), prizes.at(spin.get<state::shop_get_tag>()));
  EXPECT_EQ(lord.count(spin.get<state::inter_id1>()), 1);
  EXPECT_FALSE(wheel_waits());
  EXPECT_NE(box(), 0);
  EXPECT_EQ(box(), 0);

  nextDay();
  EXPECT_TRUE(wheel_waits());
  EXPECT_NE(box(), 0);

  // The newcomer's first place holds 0, and the spin gives what lies in the second.
  const auto gift = novice.ask<reply::SigninPrizes>(request::DailyPrizes{}).get<state::shop_res_id>();
  EXPECT_EQ(gift[0], 0);
  EXPECT_EQ(novice.ask<reply::SigninSpin>(request::SpinDailyWheel{}).get<state::inter_id1>(), gift[1]);
}

TEST_F(HubRules, TheBlackMarketSellsOnceAndRefreshes) {
  using Action = request::BlackMarket::Action;
  const auto act = [&](Action action) {
    return veteran.ask<reply::BlackMarket>(request::BlackMarket{action});
  };
  const auto opened = act(Action::Open);
  const int32_t id = opened.get<state::b_shop_good_id>()[1];
  const int had = lord.count(id);
  // Worked out from the opening reply, before the purchase changes the money.
  const int left = opened.get<state::money>() - opened.get<state::b_shop_price>()[1];

  EXPECT_EQ(act(Action::BuySecond).get<state::money>(), left);
  EXPECT_EQ(lord.count(id), had + opened.get<state::b_shop_good_num>()[1]);
  // A second purchase of the same good and two actions outside the range all answer with a
  // negative type and cost nothing.
  for (const Action refused : {Action::BuySecond, Action{9}, Action{-1}}) {
    const auto answer = act(refused);
    EXPECT_LT(answer.get<state::b_shop_type>(), 0);
    EXPECT_EQ(answer.get<state::money>(), left);
  }
  const auto refreshed = act(Action::Refresh);
  // Refreshing costs 15 and puts the second place, bought above, on sale again.
  EXPECT_EQ(refreshed.get<state::money>(), left - 15);
  EXPECT_EQ(refreshed.get<state::b_shop_status>()[1], 0);
  nextDay();
  EXPECT_EQ(act(Action::Open).get<state::b_s_update>(), 99);
}

TEST_F(HubRules, RewardsAreClaimedInOrderAndOnce) {
  const auto task = [&](int claim) {
    const auto answer = novice.ask<reply::NewPlayerTask>(request::NewPlayerTask{claim});
    return std::pair(answer.get<state::main_tag>(), answer.get<state::main_type>());
  };
  EXPECT_EQ(task(0), std::pair(0, 0));
  server.lord(kNewAccount).level = 4;
  // A claim of -1 only asks: the task shows as finished but stays current. Claiming 0 moves on to
  // task 1, and repeating that claim changes nothing, as task 1 is not finished.
  EXPECT_EQ(task(-1), std::pair(0, 1));
  EXPECT_EQ(task(0), std::pair(1, 0));
  EXPECT_EQ(task(0), std::pair(1, 0));
  EXPECT_EQ(server.lord(kNewAccount).food, 5000);
  EXPECT_TRUE(novice.ask<reply::Hub>(request::LordSummary{}).get<state::main_isjob>());
  EXPECT_FALSE(veteran.ask<reply::Hub>(request::LordSummary{}).get<state::main_isjob>());

  const int stones = lord.count(item::kStarSoulStone);
  // Progress is not a plain count of claims: it runs 1, 3, 5, 6. Step 2 sent before step 1 leaves
  // it at 1, step 1 sent twice leaves it at 3, and step 4 leaves it at 6.
  for (const auto& [step, progress] : {std::pair{0, 1}, {2, 1}, {1, 3}, {1, 3}, {2, 5}, {3, 6}, {4, 6}}) {
    EXPECT_EQ(veteran.ask<reply::LevelReward>(request::LevelReward{step}).get<state::main_isok>(), progress);
  }
  EXPECT_EQ(lord.count(item::kStarSoulStone), stones + 50) << "given under its second id";

  const int money = lord.money;
  for (const auto& [code, result] : {std::pair{"KINGDOMSPRACTICEGIFT9999", 3},
                                     {"KINGDOMSPRACTICEGIFT0001", 0},
                                     {"KINGDOMSPRACTICEGIFT0001", 1},
                                     {"KINGDOMSPRACTICEGIFT0002", 2}}) {
    EXPECT_EQ(veteran.ask<reply::GiftCode>(request::GiftCode{code}).get<state::CDK_yorn>(), result);
  }
  // Of the four codes sent only the one answered with 0 pays, and it pays once.
  EXPECT_EQ(lord.money, money + 188);
}

TEST_F(HubRules, GoingOutCanGiveUpTheTruce) {
  const auto go = [&](request::GoOut::Truce truce) {
    return veteran.ask<reply::Territories>(request::GoOut{truce}).get<state::manor_xz_time>();
  };
  lord.extendTruce(3725);
  // Keeping has to be tried first, since giving up ends the truce.
  EXPECT_EQ(go(request::GoOut::Truce::Keep), 3725);
  EXPECT_EQ(go(request::GoOut::Truce::GiveUp), 0);
}

}  // namespace
}  // namespace practice
