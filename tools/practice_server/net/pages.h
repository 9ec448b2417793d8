// The update server: the status pages, the resource package and the page for pretend payments.
#pragma once

#include <atomic>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

namespace httplib {
class Server;
struct Request;
struct Response;
}  // namespace httplib

namespace practice {

enum class Delivery;

class Pages {
 public:
  struct Payment {
    std::string account;
    int amount;
  };

  // Throws std::runtime_error when the port cannot be had.
  explicit Pages(int port);
  ~Pages();

  int port() const { return port_; }
  void set(std::string_view path, std::string body, int status, Delivery delivery);
  void set(std::string_view path, std::string body, int status = 200);
  int requests(std::string_view path);
  // The paths asked for, in the order that the requests arrived.
  std::vector<std::string> asked();

  // Payments wait here for the thread that runs the rules: the payer may be that very thread.
  std::vector<Payment> takePayments();

 private:
  struct Page {
    std::string body;
    int status;
    Delivery delivery;
  };

  void serve(const httplib::Request& request, httplib::Response& response);
  Page pay(const httplib::Request& request);

  std::mutex mutex_;
  std::map<std::string, Page, std::less<>> pages_;
  std::map<std::string, int, std::less<>> requests_;
  std::vector<std::string> asked_;
  std::atomic<bool> stopping_ = false;
  std::vector<Payment> payments_;
  std::unique_ptr<httplib::Server> http_;
  int port_;
  std::thread thread_;
};

}  // namespace practice
