// What the sources in content/tables/ say (see docs/tables.md), with rows and ids worked out.
#pragma once

#include <array>
#include <filesystem>
#include <string>
#include <vector>

#include "bake/source.h"
#include "core/tables/good_id.h"

namespace bake {

// A general, a piece of equipment, an item or a skill. Texts are UTF-8.
struct Record {
  Place place;
  core::Kind kind = core::Kind::None;  // None for a skill.
  int subKind = 1;
  int grade = 1;
  int row = 0;
  int id = 0;
  bool alias = false;  // A copy of an item, on the row of another id.

  std::string key;
  std::string name;
  std::string description;
  std::string tip;
  int attack = 0;
  int defence = 0;
  std::vector<std::string> look;
  std::array<std::vector<std::string>, 2> bonds;  // As main general, and as deputy.

  std::string largePicture() const { return picture("Big", "_b"); }
  std::string smallPicture() const { return picture("Small", ""); }
  // A skill has two more: a mark that fits a line of text, and its name in brush lettering.
  std::string markPicture() const { return picture("", "_p"); }
  std::string namePicture() const { return picture("", "_n"); }

 private:
  std::string picture(std::string_view folder, std::string_view skillSuffix) const;
};

struct Catalogue {
  std::vector<Record> records;
  core::RowBases rowBases{};
};

// Throws an Error at the first faulty line.
Catalogue readCatalogue(const std::filesystem::path& folder);

// The cells of a line, which are separated by '|'. There must be `count` of them.
std::vector<std::string> cellsOf(const Line& line, size_t count);

}  // namespace bake
