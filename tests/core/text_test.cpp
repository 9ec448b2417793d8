/*
 * Checks the conversions between UTF-8 and Gb, whose Chinese characters take two bytes, and what
 * is built on such texts: placeholders, cuts to a byte limit, times and leading numbers.
 * Conversion stops at the first character that has no counterpart and keeps what came before.
 */
#include <gtest/gtest.h>

#include "core/text/gb.h"
#include "core/text/numbers.h"
#include "core/text/utf8.h"

namespace core {
namespace {

TEST(Text, ConvertsBothWays) {
  // The literal is split because a hex escape would take the following "a" as another digit.
  EXPECT_EQ(u2a("三国a").bytes(),
            "\xC8\xFD\xB9\xFA"
            "a");
  EXPECT_EQ(a2u(Gb::fromBytes("\xC8\xFD\xB9\xFA"
                              "A")),
            "三国A");
  // An empty Gb becomes one space, while an empty UTF-8 text stays empty.
  EXPECT_EQ(a2u(Gb()), " ");
  EXPECT_TRUE(u2a("").empty());
}

TEST(Text, StopsAtWhatDoesNotConvert) {
  EXPECT_EQ(a2u(Gb::fromBytes("\xC8\xFD\x81\x40xy")), "三");
  EXPECT_EQ(a2u(Gb::fromBytes("\xFFxy")), "");
  EXPECT_EQ(u2a("荀彧令君"), "荀"_gb);
  EXPECT_FALSE(convertsWhole("荀彧"));
  EXPECT_TRUE(convertsWhole("荀攸 2"));
}

TEST(Text, ExpandsPlaceholders) {
  // B to N each take the next two bytes along, so "BAAO" becomes one character and "O". With a
  // single byte left, or a Chinese character next, the letter stays. A becomes a line break and
  // takes nothing along.
  const std::pair<const char*, const char*> cases[] = {
      {"费B  ", "费\u794E"},
      {"C  D  E  F  G  H  I  J  K  L  M  N  ",
       "\u60C7\u90C3\u73A0\u5F67\u73EA\u80C4\u7EAE\u756F\u5095\u4F37\u5101\u7307"},
      {"上A  下A", "上\n  下\n"},
      {"BAAO", "\u794EO"},
      {"末B ", "末B "},
      {"B级", "B级"},
  };
  for (const auto& [written, shown] : cases) EXPECT_EQ(gbkcopy2(u2a(written)), shown);
}

TEST(Text, CutsAtWholeCharacters) {
  // 1 + 2 bytes fit into 4, and the next character would need 5.
  EXPECT_EQ("a三国"_gb.cut(4), "a三"_gb);
  EXPECT_EQ("a三国"_gb.cut(3), "a三"_gb);
  EXPECT_EQ("三国"_gb.cut(1), Gb());
  EXPECT_EQ(Name("a一二三四五六"_gb).text(), "a一二三四五"_gb);
  EXPECT_EQ(Utf8Field<6>("a三国").text(), "a三");
  EXPECT_EQ(Utf8Field<6>("三国志").text(), "三国");

  const Gb endless = Gb::fromBytes(std::string(2000, 'x'));
  EXPECT_EQ(a2u(endless).size(), 1023U);
  EXPECT_EQ(gbkcopy2(endless).size(), 511U);
}

TEST(Text, ShowsTheTwoLargestUnitsOfATime) {
  // 90061 seconds are 1 day, 1 hour, 1 minute and 1 second; the last two are dropped.
  const std::pair<int, const char*> cases[] = {{90061, "1天1小时"},
                                               {86399, "23小时59分"},
                                               {3600, "1小时0分"},
                                               {60, "1分0秒"},
                                               {59, "59秒"},
                                               {0, " "},
                                               {-5, " "}};
  for (const auto& [seconds, shown] : cases) EXPECT_EQ(timetext(seconds), shown);
}

TEST(Text, ReadsALeadingNumber) {
  const std::pair<const char*, int> cases[] = {{"12\r", 12}, {" -3x", -3}, {"+7", 7},
                                               {"x1", 0},    {"", 0},      {"99999999999", 0}};
  for (const auto& [text, number] : cases) EXPECT_EQ(leadingNumber(text), number) << text;
}

}  // namespace
}  // namespace core
