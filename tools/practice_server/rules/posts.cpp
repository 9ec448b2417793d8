// Posts are bought with merit, and only in the lowest tier that is not yet complete.
#include "core/rules/posts.h"

#include "core/protocol/replies/growth.h"
#include "core/protocol/requests/growth.h"
#include "practice_server/features.h"
#include "practice_server/zone.h"

namespace practice {
namespace {

// Ignores an unknown post, one outside the open tier and one already held. The post is tested
// first, before its tier is asked.
void buy(Lord& lord, const core::Post& post) {
  Army& army = lord.army;
  if (!post || post.tier() != army.openPostTier() || army.posts.contains(post.id)) return;
  // The payment is the last condition, so a refused purchase costs no merit.
  if (lord.spend({item::kMerit, post.cost})) army.posts.insert(post.id);
}

// Shows the open tier and marks the posts held in it; posts of other tiers are left out. It is
// called after buy, so the reply tells the state the purchase has left.
reply::BuyPost holdings(const Army& army) {
  const int tier = army.openPostTier();
  reply::ValueOf<state::openw> held{};
  for (const int id : army.posts) {
    const core::Post post = core::postById(id);
    if (post.tier() == tier) held.at(post.indexInTier()) = 1;
  }
  return with<reply::BuyPost, state::gzkq, state::openw>(tier, held);
}

}  // namespace

void addPostRules(Zone& zone) {
  zone.on<request::BuyPost>([](Session& s, const request::BuyPost& asked) {
    buy(s.lord, core::postById(asked.post));
    s.reply(holdings(s.lord.army));
  });
}

}  // namespace practice
