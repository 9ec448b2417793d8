/*
 * Implements the test connection: a plain TCP socket whose received bytes gather in a buffer until
 * a whole frame can be unpacked.
 */
#include "player.h"

#include <arpa/inet.h>
#include <netinet/tcp.h>
#include <sys/socket.h>

#include <cerrno>

namespace practice {

using core::wire::Bytes;

Player::Player(Server& server, int port) : server_(server), socket_(socket(AF_INET, SOCK_STREAM, 0)) {
  sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(port)};
  inet_pton(AF_INET, kLoopback, &address.sin_addr);
  const int on = 1;
  // Small frames would otherwise be held back to be joined with later ones.
  setsockopt(socket_.get(), IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
  EXPECT_EQ(connect(socket_.get(), reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
}

Player::Player(Server& server, std::string_view account) : Player(server, server.ports().zone) {
  EXPECT_TRUE(logIn({.account = account, .channel = core::Channel::Standard}).startsCoding());
}

reply::ZoneLogin Player::logIn(const request::ZoneLogin& login) {
  const auto answer = ask<reply::ZoneLogin>(login);
  // Switched only after the answer is read, as that still comes in the old coding.
  if (answer.startsCoding()) coding = core::Coding::Base64;
  return answer;
}

void Player::sendBytes(const Bytes& bytes) {
  // Without MSG_NOSIGNAL, sending to a closed connection could end the whole test program by
  // SIGPIPE.
  EXPECT_EQ(::send(socket_.get(), bytes.data(), bytes.size(), MSG_NOSIGNAL), std::ssize(bytes));
}

void Player::sendBody(const Bytes& body) {
  Bytes frame;
  core::appendFrame(frame, body, coding);
  sendBytes(frame);
}

std::optional<Bytes> Player::next() {
  // Loopback delivers at once as a rule; the further turns are for a machine under load.
  for (int turn = 0; turn < 5 && !dropped_ && !core::frontFrame(in_).whole(); ++turn) {
    server_.poll(std::chrono::milliseconds(5 * turn));
    std::array<uint8_t, 2 * core::kLargestPayload> piece;
    // Never blocks, because the server runs only when this thread polls it. EAGAIN means nothing
    // has come yet, while size 0 means the other end has closed.
    const ssize_t size = recv(socket_.get(), piece.data(), piece.size(), MSG_DONTWAIT);
    dropped_ = size == 0 || (size < 0 && errno != EAGAIN);
    if (size > 0) in_.insert(in_.end(), piece.begin(), piece.begin() + size);
  }
  const core::Frame frame = core::frontFrame(in_);
  if (!frame.whole()) return std::nullopt;
  core::Received message;
  core::unpack(frame, coding, message);
  // Removes this frame only; whatever came behind it waits for the next call.
  in_.erase(in_.begin(), in_.begin() + static_cast<ptrdiff_t>(frame.size()));
  return Bytes(message.body().begin(), message.body().end());
}

// A message still waiting is consumed and lost here, and the answer is then false.
bool Player::wasDropped() { return !next() && dropped_; }

}  // namespace practice
