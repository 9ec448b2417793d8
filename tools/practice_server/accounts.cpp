/*
 * Answers the two requests of the account server, one for the zone list and one that manages a
 * typed account, from accounts held in memory. `handle` tries a body against each request type in
 * turn and sends back what the matching `answer` returns. A zone list is given only after `check`
 * accepts the account and key, while registering and changing a password write the table that
 * `check` reads. Accounts last as long as the object does.
 */
#include "practice_server/accounts.h"

#include <fmt/core.h>
#include <sodium.h>

#include <algorithm>
#include <stdexcept>

#include "core/checked.h"
#include "practice_server/net/port.h"

namespace practice {
namespace {

using namespace core::literals;

// At the lowest cost: the hashes never leave this process's memory, and tests register often.
std::array<char, crypto_pwhash_STRBYTES> hashOf(const std::string& password) {
  // The text written here carries its own random salt and settings, so hashing one password twice
  // gives different results. Compare with `crypto_pwhash_str_verify`, not byte by byte.
  std::array<char, crypto_pwhash_STRBYTES> hash{};
  // `sodium_init` returns 1 when it has already run, so calling it for each hash is fine and only
  // a negative result is a failure.
  if (sodium_init() < 0 || crypto_pwhash_str(hash.data(), password.data(), password.size(),
                                             crypto_pwhash_OPSLIMIT_MIN, crypto_pwhash_MEMLIMIT_MIN) != 0) {
    throw std::runtime_error("cannot hash a password");
  }
  return hash;
}

bool looksLikeMail(const std::string& mail) {
  const size_t at = mail.find('@');
  return at != 0 && at != std::string::npos && mail.find('.', at) != std::string::npos;
}

}  // namespace

Accounts::Accounts(int zonePort)
    : zone_port_(zonePort),
      rows_{{"桃园结义"_gb, ZoneRow::State::New},
            {"官渡之战"_gb, ZoneRow::State::Crowded},
            {"火烧赤壁"_gb, ZoneRow::State::Maintenance}} {}

void Accounts::setZoneList(std::vector<ZoneRow> rows, int accountZone) {
  rows_ = std::move(rows);
  account_zone_ = accountZone;
}

void Accounts::handle(Connection& connection, const core::wire::Bytes& body) {
  const int32_t code = core::wire::codeOf(body);
  // False means that the code is another request's or the body did not decode. Nothing has been
  // sent then, so the next type can be tried.
  const auto answered = [&]<class Request>(Request asked) {
    if (code != Request::kCode || !core::wire::decode(body, asked)) return false;
    connection.send(core::wire::encode(answer(asked)));
    return true;
  };
  if (!answered(request::ZoneList{}) && !answered(request::ManageAccount{})) {
    complain(fmt::format("ignored account request {}: unknown or too short", code));
  }
}

Accounts::Verdict Accounts::check(const std::string& account, const std::string& key,
                                  core::Channel channel) const {
  if (const auto found = typed_.find(account); found != typed_.end()) {
    const bool right = crypto_pwhash_str_verify(found->second.hash.data(), key.data(), key.size()) == 0;
    return right ? Verdict::Accepted : Verdict::WrongPassword;
  }
  // Only accounts missing from the table get this far. On these two channels the player typed the
  // name, so it is unknown; on the others any name but an empty one is accepted, whatever its key.
  const bool typed = channel == core::Channel::TypedAccount || channel == core::Channel::SingleZone;
  return typed || account.empty() ? Verdict::NoSuchAccount : Verdict::Accepted;
}

reply::ZoneList Accounts::answer(const request::ZoneList& asked) const {
  using reply::ZoneList;
  const Verdict verdict = check(asked.account.text(), asked.key.text(), asked.channel);
  if (verdict == Verdict::NoSuchAccount) return {.zoneCount = ZoneList::kNoSuchAccount};
  if (verdict == Verdict::WrongPassword) return {.zoneCount = ZoneList::kWrongPassword};

  ZoneList list{
      .zoneCount = static_cast<int>(rows_.size()), .accountZone = account_zone_, .userId = asked.account};
  // A token goes back to the host; a password does not.
  if (!typed_.contains(asked.account.text())) list.key = asked.key.text();
  for (int i = 0; i < core::countIn(list.zoneName, list.zoneCount); ++i) {
    list.zoneName[i] = rows_[i].name;
    // The cast carries the number over unchanged, so the two `State` enums must keep the same
    // values.
    list.zoneState[i] = static_cast<ZoneList::State>(rows_[i].state);
    list.zonePort[i] = zone_port_;
    list.zoneIp[i] = kLoopback;
  }
  return list;
}

reply::ManageAccount Accounts::answer(const request::ManageAccount& asked) {
  using enum reply::ManageAccount::Result;
  const std::string account = asked.account.text();
  const std::string mail = asked.mail.text();
  if (!looksLikeMail(mail)) return {BadMail};

  const auto found = typed_.find(account);
  // Every action but `Register` is taken as a change of password, which needs the mail that the
  // account was registered with.
  if (asked.action != request::ManageAccount::Action::Register) {
    if (found == typed_.end() || found->second.mail != mail) return {ChangeFailed};
    found->second.hash = hashOf(asked.password.text());
    return {PasswordChanged};
  }
  if (found != typed_.end()) return {AccountExists};
  if (std::ranges::any_of(typed_, [&](const auto& other) { return other.second.mail == mail; }))
    return {MailInUse};
  typed_[account] = {mail, hashOf(asked.password.text())};
  return {Registered};
}

}  // namespace practice
