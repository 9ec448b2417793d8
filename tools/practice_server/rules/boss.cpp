// The world boss. He is there when he is first asked for, comes back a minute after each siege, and stays
// away for the day once he has fallen three times. His merit buys things.
#include <algorithm>
#include <optional>

#include "core/protocol/replies/events.h"
#include "core/protocol/requests/events.h"
#include "practice_server/features.h"
#include "practice_server/zone.h"

namespace practice {
namespace {

using namespace core::literals;

constexpr int kRunning = 0;
constexpr int kClosed = -1;
enum StartAnswer { kBegin, kNoIngots, kNotRunning };

constexpr int kHitPoints = 1'000'000;
constexpr int kSiegeTime = 15 * kMinute;
constexpr int kFallsADay = 3;
constexpr int kFreeTries = 3;
constexpr int kPaidTryPrice = 10;
constexpr int kDamagePerMerit = 500;
constexpr int kMostOffers = 16;

struct Besieger {
  explicit Besieger(Lord& lord) : merit(lord.isVeteran() ? 5000 : 0) {}

  int merit;
  // The outcome of a siege that he has not been told yet. Siege::end fills it and tellResult
  // empties it.
  std::optional<reply::BossRecord> untold;
};

struct Tries {
  int free = kFreeTries;
};

// At level 10 a hit takes 35,000. The client never says how hard it hit.
int damagePerHit(const Lord& lord) { return 30'000 + 500 * lord.level; }

class Siege {
 public:
  struct Score {
    Lord* lord;
    int damage = 0;
    // Whole merit only: a damage of 6,140 is worth 12.
    int merit() const { return damage / kDamagePerMerit; }
  };

  explicit Siege(World& world) : world_(world) { begin(); }

  // Up to date.
  static Siege& of(World& world) {
    Siege& siege = world.record<Siege>();
    // The first call on a new day forgets the falls, so a boss who was away for the day can
    // return.
    if (std::exchange(siege.day_, world.day()) != world.day()) siege.falls_ = 0;
    // Nothing else watches the clock: a siege that ran out is ended here, with no slayer. That
    // sets a pause of a minute, so the next line cannot begin a new siege in the same call.
    if (siege.running_ && siege.secondsLeft() <= 0) siege.end(nullptr);
    if (!siege.running_ && siege.secondsLeft() <= 0 && siege.falls_ < kFallsADay) siege.begin();
    return siege;
  }

  bool running() const { return running_; }
  // Of the siege, or of the pause after it.
  int secondsLeft() const { return core::saturate(until_ - world_.now()); }
  // Zero while he can be fought, the seconds until he returns during a pause, and -1 when he is
  // gone for the day.
  int countdown() const { return running_ ? kRunning : falls_ < kFallsADay ? secondsLeft() : kClosed; }
  int hitPoints() const { return hit_points_; }
  const std::vector<Score>& ranking() const { return ranking_; }

  void hit(Lord& lord, int damage) {
    // A hit that comes after the siege has ended is dropped without a trace.
    if (!running_) return;
    auto score = std::ranges::find(ranking_, &lord, &Score::lord);
    // A lord enters the ranking with his first hit; the insert gives back the iterator to his new
    // row.
    if (score == ranking_.end()) score = ranking_.insert(score, {&lord});
    // Cut to what is left, so the hit points end at exactly 0, which the test below relies on.
    // With 20,000 left, a hit of 35,000 counts as 20,000.
    damage = std::min(damage, hit_points_);
    score->damage += damage;
    hit_points_ -= damage;
    // Equal damage keeps its former order. The sort moves rows about, so score may point to
    // another lord from here on.
    std::ranges::stable_sort(ranking_, std::greater{}, &Score::damage);
    if (hit_points_ == 0) end(&lord);
  }

 private:
  void begin() {
    // Must be set before the rivals strike, since hit ignores everything while no siege is
    // running. The same holds for the hit points, which cap each blow.
    running_ = true;
    until_ = world_.now() + kSiegeTime;
    hit_points_ = kHitPoints;
    ranking_.clear();
    // The rivals fill the ranking from the start: one of level 20 deals 6,140.
    for (Lord* rival : world_.rivals()) hit(*rival, 1000 + 257 * rival->level);
  }

  // The slayer is null when the time ran out. Then no fall is counted, no general is given and the
  // merit is not doubled.
  void end(Lord* slayer) {
    running_ = false;
    // From here on the same clock measures the pause.
    until_ = world_.now() + kMinute;
    reply::BossRecord record;
    if (slayer) {
      ++falls_;
      const Prize prize = slayer->give({world_.draw(generals(core::Grade::Famous))});
      record.set<state::boss_g_nick>(slayer->name);
      record.set<state::boss_g_res_id1>(prize.id);
      record.set<state::boss_g_res_id2>(prize.insteadId);
      record.set<state::boss_g_number>(std::max(1, prize.insteadCount));
    }
    for (int rank = 1; const Score& score : ranking_) {
      // Doubled when the boss fell: 12 merit become 24.
      const int merit = score.merit() * (slayer ? 2 : 1);
      // One record serves all: merit and rank are overwritten for each lord before he gets his
      // copy, while the slayer's fields stay the same.
      record.set<state::boss_g_zhan_g>(merit);
      record.set<state::boss_g_rank>(rank++);
      Besieger& besieger = score.lord->record<Besieger>();
      besieger.merit += merit;
      // Replaces an outcome that was not told in time; the merit itself has already been added.
      besieger.untold = record;
    }
  }

  World& world_;
  int day_ = 0;
  int falls_ = 0;
  bool running_ = false;
  int64_t until_ = 0;
  int hit_points_ = 0;
  std::vector<Score> ranking_;
};

void showLobby(Session& s) {
  const Siege& siege = Siege::of(s.world);
  using namespace state;
  auto lobby = with<reply::BossPanel, boss_time, boss_t_hp, boss_s_hp, boss_nick, boss_number>(
      siege.countdown(), kHitPoints, siege.hitPoints(), s.lord.name, s.lord.today<Tries>().free);
  for (int i = 0; const Siege::Score& score : siege.ranking()) {
    lobby.set<boss_name>(i, score.lord->name);
    lobby.set<boss_att>(i, score.damage);
    lobby.set<boss_zhan_g>(i++, score.merit());
    if (score.lord != &s.lord) continue;
    lobby.set<boss_n_z_g>(score.merit());
    lobby.set<boss_hurt>(score.damage);
    // By now i has moved past his row, which makes the rank count from one.
    lobby.set<boss_rank>(i);
  }
  s.reply(lobby);
}

StartAnswer payForTry(Lord& lord) {
  // Free tries go first, and ingots are asked for only when none are left. The reference lets the
  // decrement reach the day's record.
  if (int& free = lord.today<Tries>().free; free > 0) {
    --free;
  } else if (!lord.spend({item::kIngots, kPaidTryPrice})) {
    return kNoIngots;
  }
  lord.did(Deed::BossFight);
  return kBegin;
}

void startFight(Session& s) {
  const Siege& siege = Siege::of(s.world);
  using namespace state;
  // The try is paid for only while a siege is running, so asking during a pause costs nothing and
  // answers kNotRunning.
  s.reply(with<reply::BossFight, boss_i_t_hp, boss_i_s_hp, boss_i_enemy_hero, boss_i_self_att, boss_i_time,
               boss_i_couldbegin>(kHitPoints, siege.hitPoints(), s.world.catalogue.named("张角"_gb),
                                  damagePerHit(s.lord), siege.secondsLeft(),
                                  siege.running() ? payForTry(s.lord) : kNotRunning));
}

void tellResult(Session& s) {
  // Called for its effect: it may end a siege whose time is up and so leave the very record that
  // is sent next.
  Siege::of(s.world);
  // The exchange empties the record as it is read, so each outcome is told once.
  if (const auto record = std::exchange(s.lord.record<Besieger>().untold, {})) s.reply(*record);
}

std::vector<int32_t> offersIn(const Catalogue& catalogue, int category) {
  if (category == 0) {
    return {item::kDecree,          item::kLargeStaminaPill, item::kLargeEnergyPill, item::kGoldKey,
            item::kLargeGeneralExp, item::kStarSoulStone,    item::kDemonSpiritStone};
  }
  // Categories from 2 on are clamped to 5 and lowered by one to give the slot: 2 becomes slot 1,
  // and 9 is treated like 5.
  std::vector<int32_t> ids =
      catalogue.all(category == 1 ? generals(core::Grade::Famous)
                                  : equipment({}, core::Slot{std::clamp(category, 2, 5) - 1}));
  // The minimum keeps this from growing a short list, which would pad it with zero ids.
  ids.resize(std::min<size_t>(ids.size(), kMostOffers));
  return ids;
}

int priceOf(const core::Good& good) {
  if (good.kind() == core::Kind::Item) return 200;
  // The price falls as the grade's number rises: a general of a grade numbered 1 costs 3,000,
  // equipment of the same grade 1,500.
  return (good.isGeneral() ? 1000 : 500) * (4 - static_cast<int>(good.grade()));
}

void showOffers(Session& s, const request::MeritOffers& asked) {
  const std::vector<int32_t> ids = offersIn(s.world.catalogue, asked.category);
  auto shop = with<reply::MeritShop, state::boss_d_zhan_g, state::boss_d_number>(
      s.lord.record<Besieger>().merit, static_cast<int>(ids.size()));
  for (int i = 0; const int32_t id : ids) {
    shop.set<state::boss_d_res_id>(i, id);
    shop.set<state::boss_d_need_z_g>(i++, priceOf(s.world.catalogue.good(id)));
  }
  s.reply(shop);
}

bool isOffered(const Catalogue& catalogue, int32_t id) {
  // These cover every list that offersIn can return, as other numbers are clamped onto them.
  constexpr std::array kCategories{0, 1, 2, 3, 4, 5};
  return std::ranges::any_of(
      kCategories, [&](int category) { return std::ranges::count(offersIn(catalogue, category), id) > 0; });
}

void exchangeMerit(Session& s, const request::ExchangeMerit& asked) {
  reply::MeritExchange answer;
  int& merit = s.lord.record<Besieger>().merit;
  // The client may name any good, so besides the price it must be found in one of the lists.
  if (const int price = priceOf(s.world.catalogue.good(asked.good));
      merit >= price && isOffered(s.world.catalogue, asked.good)) {
    merit -= price;
    fillPrize(answer, s.lord.give({asked.good}));
  }
  s.reply(answer);
}

}  // namespace

void addBossRules(Zone& zone) {
  zone.on<request::BossCountdown>([](Session& s) {
    s.reply(with<reply::BossCountdown, state::boss_time>(Siege::of(s.world).countdown()));
  });
  zone.on<request::BossLobby>(showLobby);
  zone.on<request::StartBossFight>(startFight);
  zone.on<request::BossHitPoints>([](Session& s, const request::BossHitPoints& asked) {
    Siege& siege = Siege::of(s.world);
    // Any other action only asks for the hit points, which the reply carries in both cases.
    if (asked.action == request::BossHitPoints::Action::Hit) siege.hit(s.lord, damagePerHit(s.lord));
    s.reply(with<reply::BossHit, state::boss_i_s_hp>(siege.hitPoints()));
    // The blow that fells the boss is answered first, and the outcome follows at once instead of
    // with the next second.
    tellResult(s);
  });
  zone.everySecond(tellResult);
  zone.on<request::MeritOffers>(showOffers);
  zone.on<request::ExchangeMerit>(exchangeMerit);
}

}  // namespace practice
