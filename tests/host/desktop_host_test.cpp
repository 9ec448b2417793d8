/*
 * Checks the desktop host through free functions that pass their calls on to the installed host.
 * The fixture builds a host from its options and installs it, and uninstalls it before the
 * fixture, and with it the host, is destroyed. Payments run against a web server inside the test:
 * one call starts the request, and a later one reads how it ended. The relaunch test needs no
 * fixture, as it runs in a child process.
 */
#include "host/desktop_host.h"

#include <gmock/gmock.h>
#include <unistd.h>

#include "host/methods.h"
#include "support/traced.h"
#include "support/web_server.h"

namespace host {
namespace {

using testing::ElementsAre;

class DesktopHostTest : public testing::Test {
 protected:
  void start(DesktopHost::Options options) { install(&host_.emplace(std::move(options))); }
  void TearDown() override { install(nullptr); }

  // Waits for the request to end before it reads the result, as an earlier read would give the
  // pending state. With no answer from a host, it returns -1.
  int paymentResult() {
    EXPECT_TRUE(support::eventually([&] { return !host_->isPaying(); }));
    return openUrl2().value_or(-1);
  }

  std::optional<DesktopHost> host_;
};

TEST_F(DesktopHostTest, SignsInWithAFreshTokenThatIsNeverTraced) {
  start({.account = "veteran"});
  EXPECT_EQ(startUserCenter2(), " ");
  EXPECT_EQ(startUserCenter3(), " ");

  support::Traced calls(engine::Trace::Host);
  startUserCenter();
  EXPECT_EQ(startUserCenter2(), "veteran");
  const std::string token = startUserCenter3().value();
  EXPECT_THAT(token, testing::MatchesRegex("[0-9a-f]{24}"));
  user_key(token);
  // The call of user_key is listed without its argument, which is how the token stays out of the
  // trace.
  EXPECT_THAT(calls.take(),
              ElementsAre("startUserCenter", "startUserCenter2(823)", "startUserCenter3(823)", "user_key"));

  showSocial();
  EXPECT_EQ(startUserCenter2(), " ");
  startUserCenter();
  EXPECT_NE(startUserCenter3(), token);
}

TEST_F(DesktopHostTest, FindsMethodsByNameAndSignature) {
  std::string asked;
  start({.page_base = "http://127.0.0.1:1",
         .exit = [&] { asked += "exit "; },
         .restart = [&] { asked += "restart"; }});
  EXPECT_TRUE(ExitMyGame() && RestartMyGame());
  EXPECT_EQ(asked, "exit restart");
  EXPECT_EQ(checkNetworkInfo(), kWlan);
  EXPECT_EQ(openUrl3(), 100);
  EXPECT_TRUE(user_uid("a") && GetUserID("a") && user_cho_zone(1) && pelunordonghua() && executeZev() &&
              showSocial2());
  EXPECT_TRUE(showToast("a") && openUrl4() && disclaimer() && openfunction(2));

  // The name exists but the signature differs, since openUrl3 gives a number. A call must match in
  // both.
  EXPECT_EQ(host_->call({"openUrl3", "()V"}, {}), std::nullopt);
  EXPECT_EQ(host_->call({"vibrate", "()V"}, {}), std::nullopt);
  install(nullptr);
  EXPECT_FALSE(ExitMyGame());
}

TEST_F(DesktopHostTest, APaymentIsDoneOnlyWhenThePracticeServerSaysSo) {
  std::atomic<bool> may_answer = false;
  const support::WebServer server([&](const httplib::Request& request, httplib::Response& response) {
    // Holding the answer back makes sure that the test sees the payment pending before it is done.
    support::eventually([&] { return may_answer.load(); });
    const std::string amount = request.get_param_value("amount");
    // The ampersand would cut the account short in a query that is not escaped, and then no
    // payment would succeed.
    if (request.path != "/practice/pay" || request.get_param_value("account") != "刘&备" || amount == "68") {
      response.status = 404;
    }
    // Amount 30 gets a good status with the wrong text, 68 the right text with status 404. Both
    // must count as failed.
    response.set_content(amount == "30" ? "<html>Welcome</html>" : "paid", "text/plain");
  });
  start({.account = "刘&备", .page_base = server.url()});

  EXPECT_TRUE(openUrl(6));
  EXPECT_EQ(openUrl2(), kPaymentPending);
  may_answer = true;
  EXPECT_EQ(paymentResult(), kPaymentDone);
  for (const int refused : {30, 68}) {
    openUrl(refused);
    EXPECT_EQ(paymentResult(), kPaymentFailed) << refused;
  }

  start({.page_base = server.url()});
  openUrl(6);
  EXPECT_EQ(paymentResult(), kPaymentNotSignedIn);
}

// The relaunched program is this one, with a flag that makes it name its tests on the error stream.
TEST(RelaunchDeathTest, RunsThisProgramAgainWithTheGivenCommandLine) {
  const auto relaunchAndList = [] {
    // A death test matches only the error stream, while the list of tests goes to standard output.
    dup2(STDERR_FILENO, STDOUT_FILENO);
    char program[] = "host_tests";
    char flag[] = "--gtest_list_tests";
    char* const arguments[] = {program, flag, nullptr};
    relaunch(arguments);
  };
  EXPECT_EXIT(relaunchAndList(), testing::ExitedWithCode(0), "RunsThisProgramAgain");
}

}  // namespace
}  // namespace host
