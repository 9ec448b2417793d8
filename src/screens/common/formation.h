// What the lord's own army and another lord's show alike: the camp tabs, the row of a camp's seats, the row
// of one seat's deputies, and the three places for equipment. Everything is placed as on the screen.
#pragma once

#include <array>
#include <optional>

#include "screens/common/toolkit.h"

namespace screens::formation {

enum class Camp { Attack, Defence };

constexpr int kSeats = 5;  // of one camp
constexpr int kDeputies = 3;
constexpr int kEquipmentSlots = 3;

struct Occupant {
  int32_t id = 0;
  int stars = 0;
  bool open = true;  // an empty place that is not open shows a lock
};

struct Lineup {
  std::array<Occupant, kSeats> seats;
  std::array<Occupant, kDeputies> deputies;
  int seat = 0;               // the selected one
  std::optional<int> deputy;  // none while the seat's main general is shown
  int bonus = 0;              // per cent
  int bonus_stars = 0;
};

// The strips that the tabs and the two rows stand on.
void addStrips(Node& page);
void addLineup(Node& page, const Lineup& lineup);
void addEquipment(Node& page, const std::array<Occupant, kEquipmentSlots>& pieces,
                  std::string_view empty_caption);
// One of those places, 0 to 2 from the top.
void addEquipmentSlot(Node& page, int slot, const Occupant& piece, std::string_view empty_caption);

// The lit tab. Add it at the origin.
class CampTab : public Node {
 public:
  explicit CampTab(Camp camp) { light(camp); }
  void light(Camp camp);

 private:
  Sprite& tab_ = addSprite("", {});
};

// What lies under a tap, in view coordinates.
constexpr Zone kDeputyRow{.top = 280, .bottom = 370};
std::optional<Camp> campAt(Point at);
std::optional<int> seatAt(Point at);
std::optional<int> deputyAt(Point at);

}  // namespace screens::formation
