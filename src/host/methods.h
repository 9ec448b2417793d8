// The host's methods, each under the name that the host gives it. Texts are UTF-8.
// A method that the host lacks is skipped, and its function returns false or nothing.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace host {

// The application.
bool ExitMyGame();
bool RestartMyGame();  // starts again from the update screen, with all state fresh
bool showToast(std::string_view text);
std::optional<int> openUrl3();  // the client's version number

// The network.
constexpr int kWlan = 0;
constexpr int kMobileNetwork = 1;
constexpr int kNoNetwork = 2;
std::optional<int> checkNetworkInfo();
bool openUrl4();  // opens the system's network settings

// The channel's sign-in. Id and token are " " until they are ready.
bool startUserCenter();
std::optional<std::string> startUserCenter2();  // the user id
std::optional<std::string> startUserCenter3();  // the token

// What the host is told about the account.
bool user_uid(std::string_view id);
bool user_key(std::string_view key);
bool GetUserID(std::string_view account);
bool user_cho_zone(int zone);

// The channel's own pages.
bool pelunordonghua();  // channel 8's splash
bool disclaimer();      // the user agreement
bool executeZev();      // channel 7's user service
bool showSocial();      // the account switch
bool showSocial2();     // channel 5's account switch
bool openfunction(int page);

// Payment. The host may report other results than these.
constexpr int kPaymentPending = 0;
constexpr int kPaymentDone = 1;
constexpr int kPaymentFailed = 3;
constexpr int kPaymentNotSignedIn = 5;
bool openUrl(int amount);       // starts paying and returns at once
std::optional<int> openUrl2();  // the state of the payment last started

}  // namespace host
