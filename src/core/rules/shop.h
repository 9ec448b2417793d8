// What the shop sells, and for how much.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string_view>

#include "core/build_settings.h"
#include "core/tables/good_id.h"
#include "core/tables/items.h"

namespace core {

// An article is ordered by its shelf's number times 100, plus its row.
enum class Shelf { Boxes, Props, Packs };

struct Article {
  static constexpr int kFullPrice = 10;

  std::string_view name;
  Reward goods;
  Reward list_price;  // in ingots or rations
  std::string_view description;
  int tenths = kFullPrice;        // of the list price are paid
  Reward gift{0, 0};              // which the server adds
  std::string_view picture = {};  // for goods that are no item

  constexpr Reward price() const { return {list_price.id, list_price.count * tenths / kFullPrice}; }
};

std::span<const Article> articles(Shelf shelf, Channel channel);

constexpr int32_t articleCode(Shelf shelf, int row) { return 100 * static_cast<int>(shelf) + row; }
// Null for a code that the channel lacks.
const Article* articleOf(int32_t code, Channel channel);
// The code under which one such item is sold; 0 if it is not.
int32_t propCode(int32_t item, Channel channel);

// In yuan, each of which buys ten ingots.
inline constexpr std::array kRechargeAmounts{6, 30, 68, 198, 328, 648};
constexpr int kIngotsPerYuan = 10;

// The boxes stand in a row for each faction and each kind of equipment, and a column for each grade.
struct Box {
  static constexpr int kRows = 8;
  static constexpr int kFactionRows = 4;
  static constexpr int kColumns = 3;

  int row = 0;
  int column = 0;

  constexpr int32_t number() const { return row * kColumns + column; }
  constexpr bool holdsGenerals() const { return row < kFactionRows; }
  constexpr int32_t key() const {
    return column == 0 ? item::kGoldKey : column == 1 ? item::kSilverKey : item::kCopperKey;
  }
};

}  // namespace core
