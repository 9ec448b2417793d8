// Whom the army screen shows: the main general of slot `state::choosehero`, or one of his deputies.
#pragma once

#include "core/protocol/requests/army.h"
#include "core/state/army.h"
#include "core/state/handover.h"
#include "core/state/lord.h"
#include "screens/common/formation.h"

namespace screens::army {

struct Selection {
  std::optional<int> deputy;
  // They follow from the main general, so they are kept while a deputy is shown.
  std::array<bool, formation::kDeputies> seatopen{};

  static int slot() { return std::clamp<int>(state::choosehero, 0, state::hero.size() - 1); }
  static int column() { return slot() % formation::kSeats; }
  static formation::Camp camp() { return formation::Camp{slot() / formation::kSeats}; }
  static int32_t mainGeneral() { return state::hero[slot()]; }

  int32_t general() const { return deputy ? state::army_hero_id[*deputy] : mainGeneral(); }
  // Deputies do not count without a main general.
  bool empty() const { return mainGeneral() == 0 || general() == 0; }

  // A request about this seat, for a general or a piece of equipment.
  template <class Request>
  Request about(int32_t id) const {
    return {id, request::positionOfSlot(slot()), deputy ? *deputy + 1 : request::kMainSeat};
  }
};

constexpr int firstSlotOf(formation::Camp camp) { return static_cast<int>(camp) * formation::kSeats; }

}  // namespace screens::army
