/*
 * Filters, sorts and searches the list that the game state holds as parallel arrays. An
 * arrangement reads them into whole entries, moves the wanted ones to the front and writes
 * everything back, so an entry's fields stay together and none is dropped. The counting functions
 * apply the same tests without moving anything; their result tells how many entries at the front
 * are the wanted ones.
 */
#include "screens/common/picker/ordering.h"

#include <algorithm>
#include <span>
#include <tuple>
#include <vector>

#include "core/checked.h"
#include "core/state/army.h"
#include "core/state/handover.h"
#include "core/state/shared.h"
#include "core/tables/good.h"

namespace screens {
namespace {

struct Listed {
  core::Good good;
  uint8_t in_use;
  uint8_t level;
  uint8_t stars;
  int count;
};

std::vector<Listed> readList() {
  std::vector<Listed> list;
  for (int i = 0; i < listLength(); ++i) {
    list.push_back({core::Good(state::bag_id[i]), state::bag_yorn[i], state::bag_lv[i], state::bag_slv[i],
                    core::at(state::res_num, i)});
  }
  return list;
}

void writeList(std::span<const Listed> list) {
  for (int i = 0; const Listed& entry : list) {
    state::bag_id[i] = entry.good.id();
    state::bag_yorn[i] = entry.in_use;
    state::bag_lv[i] = entry.level;
    state::bag_slv[i] = entry.stars;
    // The index advances in this last store, so any further field must be written above it.
    core::store(state::res_num, i++, entry.count);
  }
}

// Gives those that are wanted. The others end up behind them, in reverse.
std::span<Listed> moveToFront(std::vector<Listed>& list, auto wanted) {
  // Not the ranges form, whose subrange clang 14 cannot take from this standard library.
  const auto others =
      std::stable_partition(list.begin(), list.end(), [&](const Listed& e) { return wanted(e.good.id()); });
  // The partition keeps the order within both groups, and then the unwanted are turned round: A b
  // C d e, with capitals wanted, becomes A C e d b.
  std::reverse(others, list.end());
  return {list.begin(), others};
}

// Smaller comes first.
auto sortKey(const Listed& entry, Order order) {
  // Descending orders negate the key: by falling level, 30 becomes -30 and comes before -10. Ties
  // go to the smaller row and then the smaller element, in either direction.
  const int key = order == Order::LevelDown || order == Order::LevelUp ? entry.level : entry.stars;
  const bool upwards = order == Order::StarsUp || order == Order::LevelUp;
  return std::tuple(upwards ? key : -key, entry.good.row(), entry.good.element());
}

// Not a library sort: the order in which these swaps leave equal entries is the one that players know.
void selectionSort(std::span<Listed> list, Order order) {
  const auto key = [order](const Listed& entry) { return sortKey(entry, order); };
  // The first of the smallest entries is swapped with the one in its way, which can throw that one
  // behind its equals: keys 2a, 2b, 1 become 1, 2b, 2a.
  for (auto next = list.begin(); next != list.end(); ++next)
    std::iter_swap(next, std::ranges::min_element(next, list.end(), {}, key));
}

auto nameContains(std::string_view text) {
  // The pattern is converted once here, not for each entry. `text` is only a view, so the test
  // must not outlive the caller's string.
  return [text, pattern = core::u2a(text), whole = core::convertsWhole(text)](int32_t id) {
    const core::Good good(id);
    // A soul is searched with its kind's word added to the name, so that typing the word finds the
    // souls of that kind.
    const core::Gb name = good.isSoul() ? good.rawName() + core::u2a(soulWord(id)) : good.rawName();
    // The rare characters of some names exist only in UTF-8.
    if (!whole) return core::gbkcopy2(name).find(text) != std::string::npos;
    return name.bytes().find(pattern.bytes()) != std::string::npos;
  };
}

int countIds(auto wanted) {
  return static_cast<int>(std::ranges::count_if(core::firstOf(state::bag_id, state::bag_num), wanted));
}

}  // namespace

Filters Filters::inForce() { return {state::filter1, state::filter2, Order{state::filter3}}; }

void Filters::putInForce() const {
  state::filter1 = grades;
  state::filter2 = elements;
  state::filter3 = static_cast<int>(order);
}

bool Filters::pass(int32_t id) const {
  const core::Good good(id);
  // Grades count from 1 and elements from 0, hence the subtraction for grades alone. An entry must
  // be kept in by both.
  return core::at(grades, static_cast<int>(good.grade()) - 1) == 0 &&
         core::at(elements, static_cast<int>(good.element())) == 0;
}

// The order is not compared, since it hides nothing.
bool Filters::leaveOutAny() const { return grades != Filters{}.grades || elements != Filters{}.elements; }

int listLength() { return core::countIn(state::bag_id, state::bag_num); }

void arrangeList(const Filters& filters) {
  std::vector<Listed> list = readList();
  // Just the entries that pass are sorted; the rest stay behind them in reversed order.
  selectionSort(moveToFront(list, [&](int32_t id) { return filters.pass(id); }), filters.order);
  writeList(list);
}

int countPassing(const Filters& filters) {
  return countIds([&](int32_t id) { return filters.pass(id); });
}

// Unlike a filter, a search does not sort: the matches keep the order they had.
void searchList(std::string_view text) {
  std::vector<Listed> list = readList();
  moveToFront(list, nameContains(text));
  writeList(list);
}

int countMatching(std::string_view text) { return countIds(nameContains(text)); }

std::string_view soulWord(int32_t id) { return core::Good(id).isEquipment() ? "魔灵" : "星魂"; }

}  // namespace screens
