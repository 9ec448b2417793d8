// What the handbook lists under each category and tab, and which of it the lord has collected.
#pragma once

#include <array>
#include <vector>

#include "core/tables/good.h"

namespace screens::growth {

enum class Category { Generals, Equipment, Items, Skills };
constexpr int kCategories = 4;
constexpr int kGridColumns = 4;

// Whether each variant is collected: metal, wood, water, fire, earth. This is not the order of the ids.
using Variants = std::array<bool, 5>;

// One tab of a category. An index counts the entries of that tab.
struct Shelf {
  Category category;
  int tab = 0;

  std::vector<core::Entry> entries() const;
  int gridRows() const;

  // From the last list that the server sent for this category.
  Variants variants(int index) const;
  bool collected(int index) const;
};

}  // namespace screens::growth
