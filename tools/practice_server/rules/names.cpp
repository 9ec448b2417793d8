// Creating a lord, and his nickname.
#include <algorithm>

#include "core/protocol/replies/entry.h"
#include "core/protocol/requests/entry.h"
#include "practice_server/features.h"
#include "practice_server/world/starting.h"
#include "practice_server/zone.h"

namespace practice {
namespace {

// These numbers go to the client as they are, for creating and for renaming alike.
enum Result { kNoRenamesLeft = -2, kBadFormat = -1, kTaken = 0, kAccepted = 1, kWrongInvitation = 2 };

constexpr size_t kLongestName = 12;
constexpr int kFactions = 4;

// A new lord may rename himself twice; his first name, set by create, does not count.
struct Renames {
  int left = 2;
};

// Looks at the form before asking the world, so an empty name is a bad format and is not searched
// for. The bytes are compared unsigned: as signed values, the high bytes of Chinese characters
// would be negative and count as blanks.
Result judge(World& world, const core::Gb& name) {
  const bool has_blank = std::ranges::any_of(name.bytes(), [](unsigned char byte) { return byte <= ' '; });
  if (name.empty() || name.size() > kLongestName || has_blank) return kBadFormat;
  return world.named(name) ? kTaken : kAccepted;
}

Result create(Session& s, const request::CreateLord& asked) {
  // An empty name marks a lord who has not been created yet, so creation succeeds once.
  if (!s.lord.name.empty()) return kTaken;
  if (asked.faction < 0 || asked.faction >= kFactions) return kBadFormat;
  if (const Result result = judge(s.world, asked.name); result != kAccepted) return result;
  if (!asked.invitation.empty()) {
    const auto lords = s.world.lords();
    const auto inviter = std::ranges::find(lords, asked.invitation.text(), &Lord::inviteCode);
    if (inviter == lords.end()) return kWrongInvitation;
    // Comes after the name and faction have passed, so a refused creation does not raise the
    // inviter's count.
    ++(*inviter)->invited;
  }
  s.lord.name = asked.name;
  // The request counts factions from 0 to 3, the enum from 1 to 4.
  chooseFaction(s.lord, core::Faction{asked.faction + 1});
  return kAccepted;
}

Result rename(Session& s, const core::Gb& name) {
  // A reference into the record, so the decrement below lasts beyond this request.
  int& left = s.lord.record<Renames>().left;
  const Result result = left > 0 ? judge(s.world, name) : kNoRenamesLeft;
  if (result == kAccepted) {
    s.lord.name = name;
    --left;
  }
  return result;
}

// Draws one of 100 combinations without asking whether it is taken; create and rename judge that
// when the name comes back.
core::Gb randomName(Dice& dice) {
  static constexpr const char* kFamilies[] = {"司马", "诸葛", "夏侯", "公孙", "上官",
                                              "慕容", "南宫", "皇甫", "令狐", "东方"};
  static constexpr const char* kGiven[] = {"云飞", "子龙", "长风", "明月", "无忌",
                                           "清歌", "定远", "若水", "破军", "怀瑾"};
  // Drawn in a statement of its own, because the operands of + have no set order and the dice
  // would otherwise be used in either order.
  const core::Gb family = core::u2a(dice.pick(kFamilies));
  return family + core::u2a(dice.pick(kGiven));
}

}  // namespace

void addNameRules(Zone& zone) {
  zone.on<request::CreateLord>([](Session& s, const request::CreateLord& asked) {
    s.reply(with<reply::CreateLord, state::first_num>(create(s, asked)));
  });
  zone.on<request::RandomName>(
      [](Session& s) { s.reply(with<reply::RandomName, state::first_name>(randomName(s.world.dice))); });
  zone.on<request::Settings>(
      [](Session& s) { s.reply(with<reply::Settings, state::name_num>(s.lord.record<Renames>().left)); });
  zone.on<request::Rename>([](Session& s, const request::Rename& asked) {
    s.reply(with<reply::Rename, state::setpw_iswin>(rename(s, asked.name)));
  });
}

}  // namespace practice
