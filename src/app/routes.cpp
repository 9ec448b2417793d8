#include "app/routes.h"

#include "screens/entry/hub/main_view.h"
#include "screens/entry/notice_board/signin_view.h"
#include "screens/growth/handbook/handbook_view.h"
#include "screens/growth/posts/buy_job_view.h"
#include "screens/shop/store/shop_view.h"

namespace app {
namespace {

using namespace screens;

constexpr Destination kRoutes[] = {
    // Entry
    {Route::NoticeBoard, "SigninView", scene<entry::SigninView>},
    {Route::Hub, "MainView", scene<entry::MainView>},
    // Army
    // Conquest
    // Growth
    {Route::Handbook, "HandbookView", scene<growth::HandbookView>},
    {Route::Posts, "BuyJobView", scene<growth::BuyJobView>},
    // Events
    // Shop
    {Route::Shop, "ShopView", scene<shop::ShopView>},
    // Social
};

}  // namespace

std::span<const screens::Destination> routes() { return kRoutes; }

}  // namespace app
