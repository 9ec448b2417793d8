// How the handbook's lists are laid out, for both ends of the connection.
#pragma once

#include <array>

#include "core/tables/good_id.h"

namespace core {

struct RowSpan {
  int first = 0;
  int count = 0;
};

// The table rows under each of the two tabs. The second tab of items has more slots than there are items.
constexpr std::array<RowSpan, 2> kHandbookItems{{{0, 8}, {8, 80}}};
constexpr std::array<RowSpan, 2> kHandbookSkills{{{0, 34}, {34, 12}}};

// The order of an entry's five flags.
constexpr std::array<Element, 5> kHandbookElements{Element::Metal, Element::Wood, Element::Water,
                                                   Element::Fire, Element::Earth};

}  // namespace core
