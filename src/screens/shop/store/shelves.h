// The rows of the shop's three lists, and the lord's stock of what they sell.
#pragma once

#include "core/rules/shop.h"
#include "screens/common/toolkit.h"

namespace screens::shop {

constexpr Size kBoxRow{445, 273};
constexpr Size kArticleRow{445, 112};
constexpr int kBoxWidth = 148;

struct BoxKind {
  std::string_view word;      // in its name
  std::string_view contents;  // in its promise
  std::string_view pinyin;    // in its pictures' names
  std::string_view bubble;
};

struct BoxGrade {
  std::string_view word;
  std::string_view pinyin;
  std::string_view key_word;
  std::string_view key_pinyin;
  std::string_view ground;
};

const BoxKind& kindOf(core::Box box);
const BoxGrade& gradeOf(core::Box box);

// The count in the game state of a currency or of an item that the shop sells.
int& stockOf(int32_t id);
void changeStock(int32_t id, int by);

std::string_view currencyPicture(int32_t currency);

void addBoxRow(Node& cell, int row);
void addArticleRow(Node& cell, const core::Article& article, core::Shelf shelf);

}  // namespace screens::shop
