/*
 * Ties route values to screens, so that code elsewhere can ask for a screen by its route without
 * including its header. The table is a compile-time constant in which a row joins a route, a name
 * and an instance of the scene template for one screen class. routes() hands out a view of it,
 * which the Game constructor passes to screens::setRoutes before launch asks for Route::Update. A
 * new screen therefore needs its header included here and a row in the table.
 */
#include "app/routes.h"

#include "screens/army/bag/user_bag_view.h"
#include "screens/army/formation/army_view.h"
#include "screens/conquest/bandits/bandit_view.h"
#include "screens/conquest/fight/fight_view.h"
#include "screens/conquest/tasks/task_view.h"
#include "screens/entry/hub/main_view.h"
#include "screens/entry/loading/loading.h"
#include "screens/entry/login/enter_game.h"
#include "screens/entry/new_lord/a_first_name.h"
#include "screens/entry/notice_board/signin_view.h"
#include "screens/entry/settings/setting_view.h"
#include "screens/entry/update/update_layer.h"
#include "screens/events/arena/sports_view.h"
#include "screens/events/boss/boss_view.h"
#include "screens/events/mountain/mountain_view.h"
#include "screens/events/territory/manor_fight_view.h"
#include "screens/growth/compose/compose_view.h"
#include "screens/growth/handbook/handbook_view.h"
#include "screens/growth/posts/buy_job_view.h"
#include "screens/growth/skills/skill_view.h"
#include "screens/growth/strengthen/strengthen_view.h"
#include "screens/shop/daily/every_day_view.h"
#include "screens/shop/gifts/present_view.h"
#include "screens/shop/holiday/holiday_view.h"
#include "screens/shop/interior/interior_view.h"
#include "screens/shop/store/shop_view.h"
#include "screens/social/chat/full_screen_talk.h"
#include "screens/social/friends/friend_view.h"
#include "screens/social/news/news_view.h"
#include "screens/social/rankings/rank_view.h"

namespace app {
namespace {

using namespace screens;

// The route is what callers name, and the row decides which class answers: Route::Update, which
// Game::launch asks for, leads to entry::UpdateLayer. Route and class often differ in name, as
// Route::Conquest and FightView do, so look for a screen by its route. No route and no string
// stands in two rows; keep it so, or a look-up could not tell them apart. The string is typed by
// hand, so renaming a class does not change it.
constexpr Destination kRoutes[] = {
    // Entry
    {Route::NoticeBoard, "SigninView", scene<entry::SigninView>},
    {Route::Update, "UpdateLayer", scene<entry::UpdateLayer>},
    {Route::Login, "EnterGame", scene<entry::EnterGame>},
    {Route::Loading, "test", scene<entry::test>},
    {Route::NewLord, "AFirstName", scene<entry::AFirstName>},
    {Route::Settings, "SettingView", scene<entry::SettingView>},
    {Route::Hub, "MainView", scene<entry::MainView>},
    // Army
    {Route::Bag, "UserBagView", scene<army::UserBagView>},
    {Route::Army, "ArmyView", scene<army::ArmyView>},
    // Conquest
    {Route::Tasks, "TaskView", scene<conquest::TaskView>},
    {Route::Bandits, "BanditView", scene<conquest::BanditView>},
    {Route::Conquest, "FightView", scene<conquest::FightView>},
    // Growth
    {Route::Strengthen, "StrengthenView", scene<growth::StrengthenView>},
    {Route::Skills, "SkillView", scene<growth::SkillView>},
    {Route::Compose, "ComposeView", scene<growth::ComposeView>},
    {Route::Handbook, "HandbookView", scene<growth::HandbookView>},
    {Route::Posts, "BuyJobView", scene<growth::BuyJobView>},
    // Events
    {Route::Arena, "SportsView", scene<events::SportsView>},
    {Route::Boss, "BossView", scene<events::BossView>},
    {Route::Territory, "ManorFightView", scene<events::ManorFightView>},
    {Route::Mountain, "MountainView", scene<events::MountainView>},
    // Shop
    {Route::Interior, "InteriorView", scene<shop::InteriorView>},
    {Route::Presents, "PresentView", scene<shop::PresentView>},
    {Route::DailyTasks, "EveryDayView", scene<shop::EveryDayView>},
    {Route::Shop, "ShopView", scene<shop::ShopView>},
    {Route::Holiday, "HolidayView", scene<shop::HolidayView>},
    // Social
    {Route::Chat, "FullScreenTalk", scene<social::FullScreenTalk>},
    {Route::Friends, "FriendView", scene<social::FriendView>},
    {Route::Rankings, "RankView", scene<social::RankView>},
    {Route::News, "NewsView", scene<social::NewsView>},
};

}  // namespace

// The span points into static storage, so it stays valid for the whole run and may be kept. Its
// length comes from the array, so a new row needs no count adjusted.
std::span<const screens::Destination> routes() { return kRoutes; }

}  // namespace app
