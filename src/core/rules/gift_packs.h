// The gift packs that are the same in every zone, and so are listed by no reply.
#pragma once

#include <array>
#include <span>

#include "core/build_settings.h"
#include "core/tables/items.h"

namespace core {

// As `state::ChangePage` numbers them.
enum class GiftPage { Invitation, Recharge, RechargeEvent };

struct GiftPack {
  int milestone = 0;  // in lords invited, or in ingots
  std::array<Reward, 3> rewards;
};

std::span<const GiftPack> invitationPacks(Channel channel);
std::span<const GiftPack> rechargePacks();

}  // namespace core
