/*
 * Runs the practice server as one object whose parts share a single World. poll() drives the
 * traffic: it waits on the two ports, credits payments collected by the page threads, serves
 * account and then zone requests, and passes a second to the zone connections when the clock has
 * changed. The setters and pushes may be called between polls; pushes go out through pushBody(),
 * and lords come from the same World that the zone's rules use.
 */
#include "practice_server/server.h"

#include <fmt/core.h>

#include <utility>

#include "core/checked.h"
#include "core/protocol/replies/special.h"
#include "core/rules/shop.h"
#include "engine/files.h"
#include "practice_server/accounts.h"
#include "practice_server/features.h"
#include "practice_server/net/pages.h"
#include "practice_server/net/port.h"
#include "practice_server/zone.h"

namespace practice {
namespace {

using core::wire::Bytes;
using namespace core::literals;

// The payment list keeps the amount as paid, while the item, the deed and the message use ingots.
// The multiplication saturates, so a huge amount cannot wrap to a negative gift.
void credit(Lord& lord, int amount) {
  const int ingots = core::saturatingMul(amount, core::kIngotsPerYuan);
  lord.payments.push_back(amount);
  lord.give({item::kIngots, ingots});
  lord.did(Deed::IngotsBought, ingots);
  lord.tell(Message::Kind::System, "系统"_gb, core::u2a(fmt::format("充值成功,{}元宝已到账。", ingots)));
}

}  // namespace

// Members are built in the order they are declared, and that order matters: accounts needs the
// number of the opened zone port, zone refers to world and accounts, and lastSecond reads the
// world's clock.
struct Server::Parts {
  explicit Parts(const Options& options)
      : world(options.resources.empty() ? engine::Files::besideProgram() : options.resources,
              options.startTime, options.seed),
        accountPort(options.ports.account),
        zonePort(options.ports.zone),
        pages(options.ports.http) {}

  World world;
  Port accountPort;
  Port zonePort;
  Pages pages;
  Accounts accounts{zonePort.number()};
  Zone zone{world, accounts};
  int64_t lastSecond = world.now();
};

Server::Server(const Options& options) : parts_(std::make_unique<Parts>(options)) {
  addFeatures(parts_->zone);
}
// Defined here because unique_ptr can destroy Parts only where the type is complete.
Server::~Server() = default;

Ports Server::ports() const {
  return {parts_->pages.port(), parts_->accountPort.number(), parts_->zonePort.number()};
}

void Server::poll(std::chrono::milliseconds patience) {
  Parts& parts = *parts_;
  const bool traffic = Port::await({&parts.accountPort, &parts.zonePort}, patience);
  // Payments are taken even without port traffic, and before requests are served, so a request in
  // the same poll already finds the ingots.
  for (const Pages::Payment& payment : parts.pages.takePayments())
    credit(lord(payment.account), payment.amount);
  if (traffic) {
    parts.accountPort.serve([&](Connection& from, const Bytes& body) { parts.accounts.handle(from, body); });
    parts.zonePort.serve([&](Connection& from, const Bytes& body) { parts.zone.handle(from, body); });
  }
  // exchange() stores the new time while comparing the old. A jump from 100 to 160 therefore
  // passes one second to each connection, not sixty, and a clock set back counts as a change too.
  if (std::exchange(parts.lastSecond, parts.world.now()) != parts.world.now()) {
    for (Connection& connection : parts.zonePort.connections()) parts.zone.passSecond(connection);
  }
}

void Server::advance(std::chrono::duration<double> time) { world().advance(time.count()); }
void Server::setTime(int64_t secondsSince1970) { world().setTime(static_cast<double>(secondsSince1970)); }

void Server::setPage(std::string_view path, std::string body, int httpStatus, Delivery delivery) {
  parts_->pages.set(path, std::move(body), httpStatus, delivery);
}

int Server::pageRequests(std::string_view path) { return parts_->pages.requests(path); }
std::vector<std::string> Server::pagesAsked() { return parts_->pages.asked(); }

void Server::setZoneList(std::vector<ZoneRow> rows, int accountZone) {
  parts_->accounts.setZoneList(std::move(rows), accountZone);
}

Lord& Server::lord(std::string_view account) {
  Lord& lord = world().lord(account);
  lord.catchUp();
  return lord;
}

World& Server::world() { return parts_->world; }
Zone& Server::zone() { return parts_->zone; }

void Server::pushTip(const core::Gb& text) { pushBody(reply::Tip{text}.body()); }

void Server::pushAnnouncement(const core::Gb& text, int colour) {
  pushBody(reply::Announcement{colour, text}.body());
}

void Server::pushStatus(Status status) {
  pushBody(reply::ServerStatus{static_cast<reply::ServerStatus::Status>(status)}.body());
}

void Server::pushBody(const Bytes& body) {
  for (Connection& connection : parts_->zonePort.connections()) {
    // An empty account marks a connection that has not logged in.
    if (!connection.account.empty()) connection.send(body);
  }
}

void Server::dropConnections() { parts_->zonePort.dropConnections(); }
void Server::dropAccountConnections() { parts_->accountPort.dropConnections(); }

const std::vector<Bytes>& Server::requests() const { return parts_->zone.received; }
void Server::clearRequests() { parts_->zone.received.clear(); }

std::vector<int> Server::requestCodes() const {
  std::vector<int> codes;
  for (const Bytes& body : requests()) codes.push_back(core::wire::codeOf(body));
  return codes;
}

}  // namespace practice
