/*
 * Draws a camp's seats, the deputies of one seat and the equipment at fixed places, and turns taps
 * back into tabs and columns. Both rows share one column grid, which placeOf uses for drawing and
 * columnAt for tapping, so the two must change together. The drawing functions only add nodes to
 * the page; clearing what an earlier call drew is left to the caller.
 */
#include "screens/common/formation.h"

#include "screens/common/facts.h"

namespace screens::formation {
namespace {

constexpr Picture kStrips[] = {
    {"Background/bg_bingli.png", {240, 689}},
    {"Background/bg_480101.png", {240, 607}},
    {"Background/bg_480101.png", {240, 474}},
    {"Background/armybg.png", {240, 541}},
};
constexpr std::array<std::string_view, kEquipmentSlots> kNoEquipment{"Handbook/wf.png", "Handbook/zq.png",
                                                                     "Handbook/sp.png"};

constexpr float kSeatY = 608;
constexpr float kDeputyY = 474;
constexpr float kColumnWidth = 92;

// Zones count y downwards from the top, while the places above count it upwards: the seats drawn
// at 608 are tapped between 145 and 240.
constexpr Zone kAttackTab{.right = 150, .top = 84, .bottom = 136};
constexpr Zone kDefenceTab{.left = 170, .right = 310, .top = 84, .bottom = 136};
constexpr Zone kSeatRow{.top = 145, .bottom = 240};

// Centres stand at 55, 147, 239, 331 and 423.
Point placeOf(int column, float y) { return {55 + kColumnWidth * static_cast<float>(column), y}; }
// The 9 is the left edge of the first column, half a width before its centre at 55. The clamp
// gives taps beside the grid to the outermost column: x = 475 comes to just over 5 and becomes 4.
int columnAt(Point at) { return std::clamp(core::toInt((at.x - 9) / kColumnWidth), 0, kSeats - 1); }

void addHalo(Node& page, Point at, int stars, std::string_view movement) {
  if (stars >= core::kTopStars) page.addArmature("guangquan", movement, {at, 1});
}

void addRow(Node& page, std::span<const Occupant> row, float y) {
  int column = 0;
  for (const Occupant& occupant : row) {
    const Point at = placeOf(column++, y);
    // An id that is not a general's counts as an empty place, and only then does `open` matter.
    if (const core::Good general(occupant.id); general.isGeneral()) {
      page.addSprite(general.smallPicture(), at);
      addHalo(page, at, occupant.stars, "1");
    } else {
      page.addSprite(occupant.open ? "Handbook/empty.png" : "Handbook/lock.png", at);
    }
  }
}

}  // namespace

void addStrips(Node& page) { page.addSprites(kStrips); }

void addLineup(Node& page, const Lineup& lineup) {
  addRow(page, lineup.seats, kSeatY);
  addRow(page, lineup.deputies, kDeputyY);
  // Tests whether a deputy is chosen, not his number, since 0 is the first deputy. Otherwise the
  // ring goes round the seat.
  page.addArmature("xuanzequan", "1",
                   {lineup.deputy ? placeOf(*lineup.deputy, kDeputyY) : placeOf(lineup.seat, kSeatY), 2});
  addStars(page, {222, 542}, lineup.bonus_stars);
  page.addAtlas(fmt::format("{}:", lineup.bonus), font::kCounter, {380, 540, 0, anchor::kCentre});
}

void addEquipment(Node& page, const std::array<Occupant, kEquipmentSlots>& pieces,
                  std::string_view empty_caption) {
  for (int k = 0; k < kEquipmentSlots; ++k) addEquipmentSlot(page, k, pieces[k], empty_caption);
}

void addEquipmentSlot(Node& page, int slot, const Occupant& piece, std::string_view empty_caption) {
  // The icons stand at 374, 266 and 158, each with its name plate 53 lower.
  const Point icon{428, 374 - 108 * static_cast<float>(slot)};
  const Point plate = icon - Point{0, 53};
  const core::Good good(piece.id);
  const bool worn = good.isEquipment();
  page.addSprite("Thing/n10230.png", plate);
  page.addSprite(worn ? good.smallPicture() : core::at(kNoEquipment, slot), icon).setScale(0.915F);
  addNameLabel(page, worn ? good.name() : empty_caption, {plate, 2});
  if (worn) addHalo(page, icon, piece.stars, "2");
}

// Moves and repaints the one sprite. The constructor calls this too, which works because tab_ is
// initialised before the constructor's body runs.
void CampTab::light(Camp camp) {
  tab_.setPicture(camp == Camp::Attack ? "Button/zhenying1.png" : "Button/zhenying2.png");
  tab_.setPosition({camp == Camp::Attack ? 79 : 240, 690});
}

// The tabs leave a gap between 150 and 170, where a tap hits neither.
std::optional<Camp> campAt(Point at) {
  if (kAttackTab.contains(at)) return Camp::Attack;
  if (kDefenceTab.contains(at)) return Camp::Defence;
  return std::nullopt;
}

std::optional<int> seatAt(Point at) {
  if (!kSeatRow.contains(at)) return std::nullopt;
  return columnAt(at);
}

std::optional<int> deputyAt(Point at) {
  // The grid has five columns but only three deputies, so the last two columns are refused here. A
  // tap at x = 475 can thus find a seat but no deputy.
  if (!kDeputyRow.contains(at) || columnAt(at) >= kDeputies) return std::nullopt;
  return columnAt(at);
}

}  // namespace screens::formation
