/*
 * Checks the blocking get, the polled Fetch and the streaming download against a web server
 * started in each test. The first two are asked for many of the same pages and must agree: the
 * exact text for a whole page, nullopt for a failure. Time limits are tested with handlers that
 * hold back or trickle their answer.
 */
#include "engine/http.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

#include "support/web_server.h"

namespace engine::http {
namespace {

void answer(const httplib::Request& request, httplib::Response& response) {
  if (request.path == "/echo") return response.set_content(request.get_param_value("text"), "text/plain");
  if (request.path == "/moved") return response.set_redirect("/echo?text=here");
  if (request.path == "/local") return response.set_redirect("file:///proc/version");
  if (request.path == "/huge") return response.set_content(std::string(2 << 20, 'x'), "text/plain");
  if (request.path == "/cut") return support::sendHalf(response, "a whole page", [] { return true; });
  // Any other path is a 404; the body that /explained adds must not pass for a page.
  response.status = 404;
  if (request.path == "/explained") response.set_content("no such page", "text/plain");
}

TEST(Http, GivesAPageExactly) {
  const support::WebServer server(answer);
  EXPECT_EQ(get(server.url("/echo?text=" + escape("刘备 &+=\n"))), "刘备 &+=\n");
  // An empty page is a success, told apart from the nullopt of a failure.
  EXPECT_EQ(get(server.url("/echo?text=" + escape(""))), "");
  EXPECT_EQ(get(server.url("/moved")), "here");
}

TEST(Http, AnythingButAWholePageIsNothing) {
  std::string gone;
  {
    const support::WebServer server(answer);
    for (const char* path : {"/absent", "/explained", "/cut", "/huge", "/local"}) {
      EXPECT_EQ(get(server.url(path)), std::nullopt) << path;
    }
    gone = server.url("/echo");
  }
  EXPECT_EQ(get(gone), std::nullopt);
}

TEST(Http, GivesUpAtItsTimeLimit) {
  // Declared before the server, so that it outlives the handler reading it.
  std::atomic<bool> gave_up = false;
  const support::WebServer server(
      [&](const auto&, auto&) { support::eventually([&] { return gave_up.load(); }); });
  EXPECT_EQ(get(server.url("/"), {.total = std::chrono::milliseconds(30)}), std::nullopt);
  gave_up = true;
}

// Polls as a frame loop would, with `clock` moving on by a second each time.
std::optional<std::string> fetch(const std::string& url, double* clock = nullptr) {
  Fetch page(url, {}, clock ? Clock([clock] { return *clock; }) : Clock());
  // Pending is asked of the class, not of this page, so another fetch still under way would upset
  // the check after the loop.
  EXPECT_TRUE(Fetch::anyPending());
  for (int polls = 0; !page.poll(); ++polls) {
    if (clock) *clock += 1;
    Fetch::awaitAny(std::chrono::milliseconds(5));
  }
  EXPECT_FALSE(Fetch::anyPending());
  return page.body();
}

TEST(Http, AFetchGivesWhatAGetGivesWithoutWaiting) {
  const support::WebServer server(answer);
  EXPECT_EQ(fetch(server.url("/echo?text=" + escape("刘备 &+=\n"))), "刘备 &+=\n");
  EXPECT_EQ(fetch(server.url("/moved")), "here");
  for (const char* path : {"/absent", "/cut", "/huge", "/local"})
    EXPECT_EQ(fetch(server.url(path)), std::nullopt) << path;
}

TEST(Http, AFetchKeepsItsTimeLimitOnItsOwnClock) {
  std::atomic<bool> gave_up = false;
  const support::WebServer server(
      [&](const auto&, auto&) { support::eventually([&] { return gave_up.load(); }); });
  double clock = 0;
  const auto start = std::chrono::steady_clock::now();
  EXPECT_EQ(fetch(server.url("/"), &clock), std::nullopt);
  // The clock moves a second after each unfinished poll, so a limit of ten seconds ends the loop
  // at 10 or 11, though little real time has passed.
  EXPECT_GE(clock, 10);
  EXPECT_LT(clock, 12);
  {
    // Dropped while its request is unanswered: if the destructor waited for the handler, the
    // real-time check below could fail.
    Fetch abandoned(server.url("/"));
    EXPECT_FALSE(abandoned.poll());
  }
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(5)) << "in real time";
  gave_up = true;
}

TEST(Http, ADownloadBelowTheSlowestPaceFails) {
  const support::WebServer server([](const auto&, httplib::Response& response) {
    response.set_chunked_content_provider("text/plain", [](std::size_t offset, httplib::DataSink& sink) {
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
      // Twenty writes of 2 bytes reach offset 40. The body takes longer than the 150 ms stall
      // time, so a pace of 1000 is missed long enough to fail, while 10 is kept.
      if (offset >= 40) sink.done();
      return offset >= 40 || sink.write("xx", 2);  // 100 bytes a second, for 0.4 s
    });
  });
  const auto pace = [&](std::int64_t slowest) {
    return download(server.url("/"), {.slowest = slowest, .stall = std::chrono::milliseconds(150)},
                    [](auto, auto) { return true; });
  };
  EXPECT_FALSE(pace(1000));
  EXPECT_TRUE(pace(10));
}

}  // namespace
}  // namespace engine::http
