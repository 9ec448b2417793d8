/*
 * Serves pages over HTTP from a table that can be changed while the server runs. Requests are
 * handled on the library's threads and pass through `serve`, which records the path, picks a page
 * and sends it whole or piece by piece. One mutex guards the pages, the records and the payments,
 * which other threads reach through `set`, `requests`, `asked` and `takePayments`. The constructor
 * fills the table and binds the port before it starts the listening thread.
 */
#include "practice_server/net/pages.h"

#include <fmt/core.h>
#include <httplib.h>
#include <zip.h>

#include <charconv>
#include <stdexcept>

#include "practice_server/net/port.h"
#include "practice_server/server.h"

namespace practice {
namespace {

constexpr std::string_view kPayPage = "/practice/pay";
constexpr std::string_view kPackageVersion = "1";
// A page that is sent piece by piece keeps its thread until it ends, so two such deliveries at
// once leave no thread for other requests.
constexpr int kThreads = 2;

// A zip archive of one file, in a folder so that unpacking has to make one.
std::string resourcePackage() {
  static constexpr std::string_view kText = "This file came with the practice server's resource package.\n";
  const std::unique_ptr<zip_source_t, decltype(&zip_source_free)> buffer(
      zip_source_buffer_create(nullptr, 0, 0, nullptr), zip_source_free);
  zip_source_keep(buffer.get());  // The archive lets go of it when it is closed.
  zip_t* archive = zip_open_from_source(buffer.get(), ZIP_TRUNCATE, nullptr);
  // The last argument tells the library not to free the text, which is static and so still there
  // when the archive is written.
  zip_file_add(archive, "Practice/package.txt", zip_source_buffer(archive, kText.data(), kText.size(), 0), 0);
  // The archive is written into the buffer only on closing, so its size and bytes must be read
  // after this.
  zip_close(archive);

  zip_stat_t stat;
  zip_source_stat(buffer.get(), &stat);
  std::string bytes(stat.size, '\0');
  zip_source_open(buffer.get());
  zip_source_read(buffer.get(), bytes.data(), bytes.size());
  zip_source_close(buffer.get());
  return bytes;
}

}  // namespace

Pages::Pages(int port) : http_(std::make_unique<httplib::Server>()), port_(port) {
  set(page::kVersion, std::string(kPackageVersion));
  set(page::kPackage, resourcePackage());
  for (const auto all_clear : {page::kMaintenance, page::kMinimumVersion, page::kNotice}) set(all_clear, "0");
  set(page::kDefaultAccount, std::string(kVeteranAccount));

  http_->new_task_queue = [] { return new httplib::ThreadPool(kThreads); };
  // One request to a connection, so that an idle client does not hold a thread.
  http_->set_keep_alive_max_count(1);
  http_->set_tcp_nodelay(true);
  // The library's default would share a port that another server has.
  http_->set_socket_options([](int socket) {
    const int on = 1;
    setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
  });
  // Handles every request before the library's own routing, so the method plays no part, only the
  // path.
  http_->set_pre_routing_handler([this](const auto& request, auto& response) {
    serve(request, response);
    return httplib::Server::HandlerResponse::Handled;
  });

  if (port == 0) port_ = http_->bind_to_any_port(kLoopback);
  // For port 0 the binding has been done above and only its result is tested; any other port is
  // bound here.
  if (port == 0 ? port_ < 0 : !http_->bind_to_port(kLoopback, port)) {
    throw std::runtime_error(fmt::format("cannot listen on port {}: in use, or not allowed", port));
  }
  thread_ = std::thread([this] { http_->listen_after_bind(); });
}

Pages::~Pages() {
  // Comes first, so that deliveries under way end at their next call; an endless one would
  // otherwise keep the join waiting.
  stopping_ = true;
  // A stop that comes before the thread has begun to listen would be lost.
  while (!http_->is_running()) std::this_thread::yield();
  http_->stop();
  thread_.join();
}

// Replaces any page at that path. A response already under way goes on with its own copy of the
// body.
void Pages::set(std::string_view path, std::string body, int status, Delivery delivery) {
  const std::lock_guard lock(mutex_);
  pages_[std::string(path)] = {std::move(body), status, delivery};
}

void Pages::set(std::string_view path, std::string body, int status) {
  set(path, std::move(body), status, Delivery::Whole);
}

int Pages::requests(std::string_view path) {
  const std::lock_guard lock(mutex_);
  const auto found = requests_.find(path);
  return found == requests_.end() ? 0 : found->second;
}

std::vector<std::string> Pages::asked() {
  const std::lock_guard lock(mutex_);
  return asked_;
}

std::vector<Pages::Payment> Pages::takePayments() {
  const std::lock_guard lock(mutex_);
  return std::exchange(payments_, {});
}

void Pages::serve(const httplib::Request& request, httplib::Response& response) {
  // Held while `pay` runs, which therefore must not lock the mutex itself. The content provider
  // below runs after it is released, and so uses only its own copies and the atomic `stopping_`.
  const std::lock_guard lock(mutex_);
  ++requests_[request.path];
  asked_.push_back(request.path);
  Page page{"no such page", 404, Delivery::Whole};
  if (request.path == kPayPage) {
    page = pay(request);
  } else if (const auto found = pages_.find(request.path); found != pages_.end()) {
    page = found->second;
  }
  response.status = page.status;
  if (page.delivery == Delivery::Whole) return response.set_content(page.body, "application/octet-stream");

  // Each call of the provider sends a little, so that the server can stop between calls.
  response.set_chunked_content_provider(
      "application/octet-stream", [this, body = std::move(page.body), delivery = page.delivery](
                                      std::size_t offset, httplib::DataSink& sink) {
        if (stopping_) return false;
        switch (delivery) {
          case Delivery::Endless: return !body.empty() && sink.write(body.data(), body.size());
          case Delivery::Trickle:
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
            // One byte each 100 ms: a body of 3 bytes takes three calls, and a fourth at offset 3
            // ends it, after about 0.4 s.
            return offset < body.size() ? sink.write(&body[offset], 1) : (sink.done(), true);
          // Sends nothing, and holds the response open until the client leaves or the server
          // stops.
          default: std::this_thread::sleep_for(std::chrono::milliseconds(10)); return sink.is_writable();
        }
      });
}

Pages::Page Pages::pay(const httplib::Request& request) {
  Payment payment{.account = request.get_param_value("account"), .amount = 0};
  const std::string amount = request.get_param_value("amount");
  // Text that is no number, or one too large for an int, leaves the amount at 0, which is refused
  // below.
  std::from_chars(amount.data(), amount.data() + amount.size(), payment.amount);
  if (payment.account.empty() || payment.amount <= 0) return {"needs an account and an amount", 400};
  payments_.push_back(std::move(payment));
  return {"paid", 200};
}

}  // namespace practice
