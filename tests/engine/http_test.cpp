#include "engine/http.h"

#include <gtest/gtest.h>

#include "support/web_server.h"

namespace engine::http {
namespace {

void answer(const httplib::Request& request, httplib::Response& response) {
  if (request.path == "/echo") return response.set_content(request.get_param_value("text"), "text/plain");
  if (request.path == "/moved") return response.set_redirect("/echo?text=here");
  if (request.path == "/local") return response.set_redirect("file:///proc/version");
  if (request.path == "/huge") return response.set_content(std::string(2 << 20, 'x'), "text/plain");
  if (request.path == "/cut") return support::sendHalf(response, "a whole page", [] { return true; });
  response.status = 404;
  if (request.path == "/explained") response.set_content("no such page", "text/plain");
}

TEST(Http, GivesAPageExactly) {
  const support::WebServer server(answer);
  EXPECT_EQ(get(server.url("/echo?text=" + escape("刘备 &+=\n"))), "刘备 &+=\n");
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
  std::atomic<bool> gave_up = false;
  const support::WebServer server(
      [&](const auto&, auto&) { support::eventually([&] { return gave_up.load(); }); });
  EXPECT_EQ(get(server.url("/"), {.total = std::chrono::milliseconds(30)}), std::nullopt);
  gave_up = true;
}

}  // namespace
}  // namespace engine::http
