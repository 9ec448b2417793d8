/*
 * Plays a veteran's day through real requests and checks that every daily task ends up done.
 * Requests go through a logged-in Player, while the lord is read straight from the server to see
 * when battle points run out.
 */
#include <gmock/gmock.h>

#include "core/protocol/replies/shop.h"
#include "core/protocol/requests/army.h"
#include "core/protocol/requests/conquest.h"
#include "core/protocol/requests/entry.h"
#include "core/protocol/requests/events.h"
#include "core/protocol/requests/shop.h"
#include "core/protocol/requests/social.h"
#include "player.h"

namespace practice {
namespace {

using namespace std::chrono_literals;

class DailyTaskRules : public testing::Test {
 protected:
  // The replies are of no interest here.
  void act(const auto& request, int times = 1) {
    for (int i = 0; i < times; ++i) {
      // One reply at most is taken for each request, and next() polls the server only if no whole
      // frame is waiting already. Further replies stay queued.
      veteran.send(request);
      veteran.next();
    }
  }

  void fight(const auto& request, int times) {
    for (int i = 0; i < times; ++i) {
      // Refills before the request, as the count of fights would otherwise outrun the battle
      // points.
      if (lord.battle == 0) act(request::UseStaminaPill{request::Pill::Large});
      act(request);
    }
  }

  Server server;
  // Declared after the server, which must exist before the login and outlive the connection.
  Player veteran{server};
  Lord& lord = server.lord();
};

TEST_F(DailyTaskRules, TheVeteranCanDoAllSeventeenInHalfAnHour) {
  const auto& rivals = lord.world.rivals();
  act(request::IssueOrder{});
  act(request::TreasureBox{});
  act(request::CollectionReward{0});
  act(request::SpinBoxWheel{}, 2);
  act(request::HuntTreasure{});
  act(request::MakeWish{});
  for (const int row : {0, 1, 2}) act(request::ClaimHolidayTask{row});
  fight(request::Attack{rivals[0]->name}, 30);
  fight(request::StartArenaDuel{}, 5);
  act(request::EnterLair{1});
  act(request::LairStep{1, 0}, 5);
  act(request::BlackMarket{request::BlackMarket::Action::Refresh});
  act(request::StartBossFight{});
  act(request::JoinTerritorySide{});
  server.advance(2min);
  act(request::SupplyTerritorySide{});
  for (const int captive : {3, 4}) act(request::Harvest{rivals[captive]->name});
  // One theft a minute. With the 2 minutes above this makes 22, within the half hour.
  for (int minute = 0; minute < 20; ++minute) {
    act(request::StealRations{rivals[8]->name, rivals[1]->name});
    server.advance(1min);
  }
  act(request::Mountain{});
  act(request::RollDie{}, 30);

  while (veteran.next()) continue;
  // The queue has to be empty by now, because ask() takes the very next message for its reply.
  const auto tasks = veteran.ask<reply::DailyTasks>(request::DailyTasks{});
  EXPECT_THAT(tasks.get<state::everyday_wanc>(), testing::Each(1))
      << testing::PrintToString(tasks.get<state::everyday_plan>());
}

}  // namespace
}  // namespace practice
