/*
 * Feeds literal reply bodies to reply::store and checks what lands in the global variables of
 * state, then builds replies with set and checks their bytes. A body starts with its code, which
 * selects the layout; storing it fills variables, limits or derives some values, and raises flags
 * for the views. The state is shared by all tests and several expect its initial values, so each
 * test has to start with a fresh state: one expects s_skill_lv to be all zeros, and another fills
 * two of its elements.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <climits>
#include <map>

#include "core/build_settings.h"
#include "core/protocol/registry.h"
#include "core/protocol/replies/army.h"
#include "core/protocol/replies/conquest.h"
#include "core/protocol/replies/entry.h"
#include "core/protocol/replies/events.h"
#include "core/protocol/replies/growth.h"
#include "core/protocol/replies/shop.h"
#include "core/protocol/replies/social.h"

namespace {

using core::literals::operator""_gb;
using core::wire::Bytes;
using testing::Each;
using testing::ElementsAre;

// A body made without the declarations: each word at its literal offset, zeros between.
Bytes bodyOf(int code, std::map<size_t, int> words) {
  // The map is a copy, so the code can be added as the word at offset 0, replacing a word given
  // there.
  words[0] = code;
  // The map is sorted, so its last key is the highest offset, and the body ends right after that
  // word. With the code alone it has 4 bytes.
  Bytes body(words.rbegin()->first + 4);
  for (const auto& [offset, word] : words) {
    // The low byte goes first: 300 becomes 2c 01 00 00.
    for (size_t i = 0; i < 4; ++i) body[offset + i] = static_cast<uint8_t>(word >> (8 * i));
  }
  return body;
}

void receive(int code, const std::map<size_t, int>& words) { ASSERT_TRUE(reply::store(bodyOf(code, words))); }

// A body of one byte over and over, longer than any layout.
void receiveFilled(int code, uint8_t byte) {
  Bytes body = bodyOf(code, {});
  // resize fills only the new bytes, so the code in the first four stays intact.
  body.resize(8192, byte);
  ASSERT_TRUE(reply::store(body));
}

// The sizes include the code word and are not rounded up: reply 5 is 4 + 13 + 65 = 82 bytes, a
// name and a text. Comparing whole maps also reports a code that was added or lost.
TEST(Replies, EveryLayoutHasTheLengthThatTheServerSends) {
  const std::map<int, size_t> expected = {
      {3, 1876},   {5, 82},    {8, 180},    {10, 84},   {12, 40},   {14, 12},    {16, 24},   {18, 4488},
      {20, 2808},  {22, 728},  {24, 52},    {26, 28},   {30, 96},   {32, 52},    {34, 52},   {36, 40},
      {38, 72},    {40, 64},   {42, 64},    {44, 60},   {46, 204},  {48, 36},    {50, 57},   {52, 3848},
      {54, 52},    {56, 2408}, {58, 136},   {60, 61},   {62, 576},  {64, 36},    {65, 256},  {67, 36},
      {69, 72},    {71, 644},  {73, 404},   {75, 82},   {77, 38},   {79, 336},   {81, 20},   {83, 28},
      {85, 28},    {87, 20},   {89, 48},    {91, 57},   {93, 88},   {95, 16},    {97, 56},   {99, 96},
      {101, 16},   {103, 12},  {105, 108},  {107, 12},  {109, 368}, {111, 72},   {113, 496}, {117, 360},
      {119, 28},   {121, 152}, {123, 28},   {125, 428}, {127, 140}, {129, 200},  {132, 516}, {134, 288},
      {136, 40},   {138, 44},  {143, 2968}, {146, 8},   {148, 76},  {151, 73},   {153, 64},  {155, 28},
      {157, 36},   {160, 16},  {162, 16},   {164, 339}, {166, 8},   {168, 1224}, {170, 16},  {172, 28},
      {174, 65},   {176, 16},  {178, 12},   {180, 76},  {182, 8},   {184, 60},   {187, 40},  {190, 68},
      {192, 1764}, {194, 52},  {196, 20},   {200, 12},  {215, 8},   {217, 17},   {223, 8},   {225, 8},
      {231, 1760}, {302, 12},  {304, 10},   {306, 8},   {308, 76},  {310, 5},    {312, 16},  {314, 16},
      {316, 16},   {318, 16},  {320, 8},    {322, 264}, {324, 28},  {326, 8},    {327, 40},  {329, 140},
      {331, 16},   {335, 180}, {337, 104},  {339, 8},   {341, 52},  {345, 140},  {347, 8},   {349, 5},
      {351, 496},  {354, 20},  {356, 1031}, {358, 40},  {360, 40},  {362, 248},  {364, 60},  {366, 32}};
  std::map<int, size_t> sizes;
  for (const reply::Entry& entry : reply::registry()) sizes[entry.code] = entry.size;
  EXPECT_EQ(sizes, expected);
}

TEST(Replies, UnknownCodesAreNotStored) {
  // The word 9 at offset 4 is where reply 8 carries the money, so the check below would notice a
  // body stored under a wrong layout.
  for (const int code : {INT_MIN, 0, 7, 213, 367, INT_MAX})
    EXPECT_FALSE(reply::store(bodyOf(code, {{4, 9}})));
  EXPECT_FALSE(reply::store({}));
  EXPECT_EQ(state::money, 0);
}

TEST(Replies, TheHubFillsTheSummaryAndRaisesItsFlagOnce) {
  EXPECT_EQ(state::name.text(), " "_gb);
  // 0x6261 is "ab" with the low byte first. The word at 164 holds two one-byte fields, 1 for
  // isbox_yorn and 2 for main_isjob.
  receive(8, {{4, -5}, {20, 0x6261}, {36, 17}, {48, 3}, {52, 4}, {116, 21100010}, {164, 0x0201}, {176, 2}});
  EXPECT_EQ(state::money, -5);
  EXPECT_EQ(state::name.text(), "ab"_gb);
  EXPECT_THAT((std::array{state::level, state::battle, state::task, state::hero[9], state::main_pay_hd}),
              ElementsAre(17, 3, 4, 21100010, 2));
  EXPECT_EQ(state::isbox_yorn, 1);
  EXPECT_EQ(state::main_isjob, 2);
  // take lowers the flag as it reads it, so the second call finds nothing.
  EXPECT_TRUE(state::take(state::MainView1));
  EXPECT_FALSE(state::take(state::MainView1));
}

TEST(Replies, OneReplyMayRaiseSeveralFlags) {
  receive(81, {});
  EXPECT_TRUE(state::RankView2 && state::FullScreenTalk3 && state::NewsView2);
  EXPECT_FALSE(state::RankView1);
}

TEST(Replies, WhatAShortBodyLacksIsZero) {
  // A value left by an earlier reply must not survive a reply that breaks off before that field.
  state::isbox_num = 9;
  // Six bytes: the code 200 and half a word, 0x012c, which reads as 300.
  reply::store(Bytes{200, 0, 0, 0, 0x2c, 0x01});
  EXPECT_EQ(state::isbox_type, 300);
  EXPECT_EQ(state::isbox_num, 0);
}

TEST(Replies, ATextThatFillsItsFieldEndsThere) {
  receiveFilled(192, 'x');
  // The field has 17 bytes and no zero among them, so reading has to stop at its width, not at a
  // terminator.
  EXPECT_EQ(state::signin_title[0].text().bytes(), std::string(17, 'x'));
}

TEST(Replies, AShorterListLeavesTheRestOfTheArray) {
  receiveFilled(18, 1);
  // Reply 18 carries 640 items and reply 20 only 400. Index 399 is the last one overwritten, and
  // 400 still shows the first reply.
  receiveFilled(20, 2);
  EXPECT_EQ(state::bag_id[399], 0x02020202);
  EXPECT_EQ(state::bag_id[400], 0x01010101);
  EXPECT_EQ(state::bag_slv[399], 2);
  EXPECT_EQ(state::bag_slv[400], 1);

  receiveFilled(3, 'a');
  // The name at 4 and the text at 17 are those of the first entry; the second keeps its 65 letters
  // from reply 3.
  receive(5, {{4, 'b'}, {17, 'c'}});
  EXPECT_EQ(state::talkinfo2name[0].text(), "b"_gb);
  EXPECT_EQ(state::talkinfo2[0].text(), "c"_gb);
  EXPECT_EQ(state::talkinfo2[1].text().size(), 65U);
}

TEST(Replies, CountsStayWithinWhatTheReplyCarries) {
  const struct {
    int code;
    size_t offset;
    // A reference, so each row sees the variable as it is after the reply was stored.
    const int& count;
    // The number of elements that this reply carries, which can differ between replies that share
    // a count: bag_num is limited to 640, 400 or 90.
    int most;
  } cases[] = {{18, 4, state::bag_num, 640},
               {20, 4, state::bag_num, 400},
               {22, 4, state::bag_num, 90},
               {52, 4, state::bag_num, 640},
               {56, 4, state::bag_num, 400},
               {192, 8, state::signin_num, 12},
               {231, 4, state::signin_num, 12},
               {329, 8, state::boss_d_number, 16},
               {168, 4, state::huodongnum, 16},
               {351, 72, state::Present_number, 13},
               {125, 12, state::friend_slave_curnum, 9},
               {132, 12, state::friendf_curnum, 15},
               {143, 24, state::news, 30}};
  for (const auto& [code, offset, count, most] : cases) {
    // One too many is cut to the limit, -1 becomes 0, and 3 passes unchanged: for reply 18, 641
    // gives 640.
    for (const auto& [sent, stored] : {std::pair{most + 1, most}, {-1, 0}, {3, 3}}) {
      receive(code, {{offset, sent}});
      EXPECT_EQ(count, stored) << "reply " << code;
    }
  }
}

// Some values are shifted: task_id is one less than sent, but INT_MIN stays as it is instead of
// overflowing. The sum in tolnum stops at INT_MAX. mount_cur_j is one less but not below 0, so 7
// gives 6 and 0 gives 0. For gzkq 7 becomes 0, while -1 and 8 become 6. The boss's values have a
// floor, 1 for boss_t_hp and boss_i_t_hp, 0 for boss_s_hp and boss_i_s_hp.
TEST(Replies, SingleValuesAreConvertedOrDerived) {
  // Read from the settings, because the addend belongs to the build and the expected sums have to
  // follow it.
  const int addend = core::buildSettings().arenaAddend;
  const struct {
    int code;
    std::map<size_t, int> words;
    const int& variable;
    int expected;
  } cases[] = {
      {97, {{24, 0}}, state::task_id, -1},
      {99, {{24, 3}}, state::task_id, 2},
      {97, {{24, INT_MIN}}, state::task_id, INT_MIN},
      {14, {{4, 30}, {8, 12}}, state::tolnum, 42},
      {14, {{4, INT_MAX}, {8, 1}}, state::tolnum, INT_MAX},
      {129, {{8, 40}}, state::food, 40},
      {129, {{8, 2}}, state::food, 42},
      {196, {{4, 5}}, state::shop_get_tag2, 29},
      {155, {{12, 7}}, state::shop_get_tag2, 31},
      {12, {{16, -1}}, state::gzkq, 6},
      {12, {{16, 8}}, state::gzkq, 6},
      {12, {{16, 7}}, state::gzkq, 0},
      {12, {{16, 3}}, state::gzkq, 3},
      {356, {{24, 7}}, state::mount_cur_j, 6},
      {358, {{20, 0}}, state::mount_cur_j, 0},
      {360, {{20, 5}}, state::mount_cur_j, 4},
      {362, {{16, 9}}, state::mount_cur_j, 8},
      {366, {{24, 3}}, state::mount_cur_j, 2},
      {322, {{12, 0}}, state::boss_t_hp, 1},
      {322, {{16, -5}}, state::boss_s_hp, 0},
      {324, {{4, -2}}, state::boss_i_t_hp, 1},
      {326, {{4, -3}}, state::boss_i_s_hp, 0},
      {174, {{20, 50}}, state::sports_enemy_att, 50 + addend},
      {364, {{56, 60}}, state::sports_self_troops, 60 + addend},
      {354, {{12, 90}}, state::level, 90},
  };
  // The rows run in order on the same state. It matters for food, which adds up: 40 from the first
  // reply, then 2 more make 42.
  for (const auto& [code, words, variable, expected] : cases) {
    receive(code, words);
    EXPECT_EQ(variable, expected) << "reply " << code;
  }
}

TEST(Replies, TheLevelFollowsOnlyAPlausibleLevelUp) {
  // Without the up mark the level stays at 20. With it, 22 and 18 are taken as reported, but 23
  // and INT_MIN are too far off and the level rises by one to 21.
  for (const auto& [up, reported, expected] :
       {std::tuple{0, 21, 20}, {1, 22, 22}, {1, 18, 18}, {1, 23, 21}, {1, INT_MIN, 21}}) {
    // Set again before each reply, since the rule compares the reported level with the current
    // one.
    state::level = 20;
    receive(99, {{12, reported}, {72, up}});
    EXPECT_EQ(state::level, expected);
    state::level = 20;
    receive(113, {{24, reported}, {44, up}});
    EXPECT_EQ(state::level, expected);
  }
}

TEST(Replies, TimersFollowTheLevelAndTheBonus) {
  const auto timers = [](int level, int seconds) {
    // The level has to be set first, because the timers are worked out while the reply is stored.
    state::level = level;
    receive(10, {{12, seconds}, {20, seconds}, {28, seconds}});
    return std::array{state::token_time_n, state::token_time_t, state::task_t_n,
                      state::task_t_t,     state::battle_t_n,   state::battle_t_t};
  };
  EXPECT_THAT(timers(100, 7100), ElementsAre(100, 7100, 60, 7100, 500, 7100));
  // The second number of each pair is the time as sent. The first depends on the level: at 1200 it
  // is 0 for task and battle, and at 3600 for the token too. INT_MAX for both must not overflow.
  EXPECT_THAT(timers(1200, 250), ElementsAre(250, 250, 0, 250, 0, 250));
  EXPECT_THAT(timers(3600, 250), ElementsAre(0, 250, 0, 250, 0, 250));
  EXPECT_THAT(timers(INT_MAX, INT_MAX), ElementsAre(0, INT_MAX, 0, INT_MAX, 0, INT_MAX));
  // The bonus shortens the task time alone: 250 becomes 237, while token and battle keep 250.
  state::task_add = 10;
  EXPECT_THAT(timers(1, 250), ElementsAre(250, 250, 11, 237, 250, 250));
}

TEST(Replies, AnAttackIsSummedUpForEachSide) {
  // Each side has ten words per list. Skills are the entries other than -1: two of them are -1 in
  // 96-132, leaving 8, and one in 136-172, leaving 9. The restrain values are added up, 2 + 3 = 5,
  // and the second sum stops at INT_MAX.
  receive(113, {{4, 0x0001}, {96, -1}, {132, -1}, {136, -1}, {176, 2}, {212, 3}, {216, INT_MAX}, {252, 1}});
  EXPECT_THAT(state::figd_skill, ElementsAre(8, 9));
  EXPECT_THAT(state::figd_restrain, ElementsAre(5, INT_MAX));
  EXPECT_TRUE(state::FightView2_2 && !state::FightView2);

  // Bytes 4 and 5 are separate marks. With both set FightView2 goes up, with the first alone
  // FightView2_2, and raising one lowers the other.
  receive(113, {{4, 0x0101}});
  EXPECT_TRUE(state::FightView2 && !state::FightView2_2);
}

TEST(Replies, TheMountainAlwaysHasItsFootAndSummit) {
  // The reply says 5 for every place, yet the first becomes 33 and the last, 998, becomes 34; only
  // those between keep what was sent.
  receiveFilled(356, 5);
  EXPECT_THAT((std::array{state::mount_tower[0], state::mount_tower[1], state::mount_tower[998]}),
              ElementsAre(33, 5, 34));
}

TEST(Replies, AnElementGoesWhereItsIndexSays) {
  // The reply brings the index along, here 7 at offset 48. The level is kept in a byte, so 261
  // (0x105) is stored as 5.
  receive(24, {{44, 261}, {48, 7}});
  EXPECT_EQ(state::s_skill_lv[7], 5);
  receive(67, {{24, 3}, {28, 900}, {32, 45}});
  EXPECT_EQ(state::s_skill_lv[45], 3);
  EXPECT_EQ(state::s_skill_book[45], 900);
  // Reply 107 carries no index: re_tag says which element it is for, and must be set before the
  // reply is stored.
  state::re_tag = 12;
  receive(107, {{4, 1}, {8, 2}});
  EXPECT_EQ(state::com_res_num[12], 2);
  EXPECT_EQ(state::com_res_num[0], 0);
}

TEST(Replies, AnElementOutsideItsArrayIsSkippedAndTheRestStored) {
  // For replies 337 and 347 the index comes from the state, so these two are put outside their
  // arrays beforehand.
  state::manor_cur_city = 8;
  state::everyday_tag = -1;
  // Index 46 is just past the end, since 45 is still stored in the test above. The bad element is
  // passed over, but eq_cur_exp and the flag are set as usual.
  receive(26, {{4, 11}, {20, 1}, {24, 46}});
  receive(67, {{24, 1}, {28, 1}, {32, INT_MIN}});
  receive(337, {{12, 1}});
  receive(347, {{4, 1}});
  EXPECT_THAT(state::s_skill_lv, Each(0));
  EXPECT_THAT(state::s_skill_book, Each(0));
  EXPECT_THAT(state::manor_fl_type, Each(0));
  EXPECT_THAT(state::everyday_wanc, Each(0));
  EXPECT_EQ(state::eq_cur_exp, 11);
  EXPECT_TRUE(state::UserBagView7);
}

TEST(Replies, WritingGivesTheWireBytesAndLeavesTheStateAlone) {
  reply::BossRecord record;
  // set writes into the reply's own body only, so a reply can be built without touching the state
  // of the same process.
  record.set<state::boss_g_nick>("关羽"_gb);
  record.set<state::boss_g_res_id1>(0x01020304);
  record.set<state::boss_g_rank>(-1);
  // 0x147 is code 327. The name takes 13 bytes from offset 4, and three zeros bring the next word
  // to 20.
  EXPECT_EQ(record.body(),
            (Bytes{0x47, 1, 0, 0, 0xb9, 0xd8, 0xd3, 0xf0, 0, 0, 0, 0, 0, 0, 0, 0, 0,    0,    0,    0,
                   4,    3, 2, 1, 0,    0,    0,    0,    0, 0, 0, 0, 0, 0, 0, 0, 0xff, 0xff, 0xff, 0xff}));
  EXPECT_EQ(state::boss_g_rank, 0);
  EXPECT_FALSE(state::BossView5);
  static_assert(reply::Hub::has<state::money> && !reply::Statistics::has<state::money>);
}

TEST(Replies, ElementsAreWrittenOnlyWhereTheReplyHasThem) {
  reply::BagItems items;
  // Reply 22 has room for 90 ids from offset 8, so only index 89 is written, at 8 + 4 * 89 = 364.
  // The other three are ignored, though 90 is a valid index of the state's array.
  for (const int index : {-1, 89, 90, 640}) items.set<state::bag_id>(index, 7);
  EXPECT_EQ(items.body(), bodyOf(22, {{364, 7}, {724, 0}}));

  reply::Compose compose;
  // No index is given: the reply carries one element, and where it goes is settled only when it is
  // stored.
  compose.set<state::com_res_num>(4);
  EXPECT_EQ(compose.body(), bodyOf(107, {{8, 4}}));
}

TEST(Replies, AnArrayMayLieInterleaved) {
  reply::Formation formation;
  // The elements lie 8 bytes apart, at 100, 108 and 116, with another field at 112. Copying them
  // as one block would overwrite that 9 or read it back as an id.
  formation.set<state::army_equip_id>({1, 2, 0});
  formation.set<state::army_equip_id>(2, 3);
  formation.set<state::friendc_horse_slv>(9);
  EXPECT_EQ(formation.body(), bodyOf(46, {{100, 1}, {108, 2}, {112, 9}, {116, 3}, {200, 0}}));
  reply::store(formation.body());
  EXPECT_THAT(state::army_equip_id, ElementsAre(1, 2, 3));
}

}  // namespace
