// Client and practice server share these declarations, so only literal bytes can show a mistake in them.
#include <gtest/gtest.h>

#include "core/hex.h"
#include "core/protocol/login.h"
#include "core/protocol/requests/army.h"
#include "core/protocol/requests/conquest.h"
#include "core/protocol/requests/entry.h"
#include "core/protocol/requests/events.h"
#include "core/protocol/requests/growth.h"
#include "core/protocol/requests/shop.h"
#include "core/protocol/requests/social.h"

namespace request {
namespace {

using namespace core::literals;
using core::test::hex;
using core::wire::Bytes;
using core::wire::decode;
using core::wire::encode;

// A dot is one zero byte to hex(), so zeros(9) fills nine bytes, not nine digits.
std::string zeros(size_t count) { return std::string(count, '.'); }

// The request is written as those bytes, and what is read from them is written the same again.
template <class Request>
void expectLayout(const Request& request, const std::string& literal) {
  // The code is added to each failure message, which otherwise would not tell which request of a
  // long test broke.
  SCOPED_TRACE(Request::kCode);
  EXPECT_EQ(encode(request), hex(literal));
  Request read;
  EXPECT_TRUE(decode(hex(literal), read));
  // Comparing the bytes written again spares the requests an equality operator, and shows that
  // decode filled each field that encode writes.
  EXPECT_EQ(encode(read), hex(literal));
}

// Names take 13 bytes: here two characters of two GB bytes each, then zeros.
const std::string kLiuBei = "c1f5b1b8" + zeros(9);
const std::string kCaoCao = "b2dcb2d9" + zeros(9);

// Each literal starts with the code as a little-endian word, and the fields follow as words:
// 5201.. is 0x152, or 338.
TEST(Requests, OfNumbers) {
  expectLayout(LordSummary{}, "07...");
  expectLayout(BlackMarket::buy(3), "b3... 03...");
  expectLayout(BlackMarket{BlackMarket::Action::Refresh}, "b3... 05...");
  expectLayout(TeachingProgress{TeachingProgress::Stage::PostBought}, "b5... 07...");
  expectLayout(CollectionReward{}, "0f... 05...");
  // 21300057 is 0x01450359, hence 59034501. The seat's position is 15 (0f) for slot 4, and a zero
  // word ends the body.
  expectLayout(ArmySeat{.general = 21300057, .position = positionOfSlot(4)}, "2d... 59034501 0f... ....");
  expectLayout(PlaceGeneral{.general = 1, .position = positionOfSlot(5), .seat = 3},
               "39... 01... 15... 03...");
  expectLayout(Equip{.equipment = 1, .position = 2, .seat = 3}, "3b... 01... 02... 03...");
  expectLayout(Unequip{.general = 1, .equipment = 2}, "31... 01... 02...");
  expectLayout(ConferPost{.general = 1, .post = 1702}, "3f... 01... a606..");
  expectLayout(StaminaPills{PillOrder::BuyLarge}, "af... 02...");
  expectLayout(UseEnergyPill{Pill::Small}, "66... 01...");
  expectLayout(LairStep{.lair = 1, .step = 5}, "5c... 01... 05...");
  expectLayout(RaiseGeneralLevel{.general = 1, .smallItems = 2, .largeItems = 3}, "1f... 01... 02... 03...");
  expectLayout(RaiseSpirit{.equipment = 1, .items = {2, 3, 4, 5}}, "29... 01... 02... 03... 04... 05...");
  // Nothing is set here, so the -1 is the default that the declaration gives.
  expectLayout(Arena{}, "ab... ffffffff");
  expectLayout(JoinTerritorySide{.territory = 7, .side = 1}, "5201.. 07... 01...");
  expectLayout(EndMountainDuel{EndMountainDuel::Duel::Won}, "6d01.. 01...");
  expectLayout(Pray{.box = 3, .slot = 4, .prize = 5, .stone = Pray::Stone::Large},
               "98... 03... 04... 05... 02...");
  expectLayout(ConvertElement{.good = 9, .target = ConvertElement::Target::Wood}, "3901.. 09... 01...");
  expectLayout(ChatLog{}, "01... 01...");
}

// Texts are padded with zeros to a fixed width, and a longer one is cut: of the 70 bytes given to
// Chat, 64 are written.
TEST(Requests, WithTexts) {
  const core::Name liuBei = "刘备"_gb;
  const core::Name caoCao = "曹操"_gb;
  // Code, name and the 8 bytes of the invitation end at offset 25; three zeros bring the faction
  // to 28, a multiple of four.
  expectLayout(CreateLord{.name = liuBei, .invitation = "12345678", .faction = 2},
               "d6..." + kLiuBei + "3132333435363738 ... 02...");
  expectLayout(GiftCode{"12"}, "bd... 3132" + zeros(26));
  expectLayout(Rename{liuBei}, "e0..." + kLiuBei + "...");
  // The truce is a single byte right behind the name, at offset 17, and two zeros round the body
  // up to 20 bytes.
  expectLayout(Attack{.target = caoCao, .truce = 1}, "70..." + kCaoCao + "01..");
  expectLayout(StealRations{.target = caoCao, .captive = liuBei}, "76..." + kCaoCao + kLiuBei + "..");
  expectLayout(SeizeCaptive{.target = caoCao, .captive = liuBei}, "7a..." + kCaoCao + kLiuBei + "..");
  expectLayout(LordCard{.source = LordCard::kFromMessages, .name = liuBei}, "50... 07..." + kLiuBei + "...");
  // The name ends at 17, so the place, 31 (1f) for these arguments, starts at 20.
  expectLayout(LordArmy{.name = liuBei, .place = LordArmy::placeOf(1, 2, 3)},
               "7e..." + kLiuBei + "... 1f...");
  expectLayout(GiveTreasure{.brother = liuBei, .treasure = 8}, "89..." + kLiuBei + "... 08...");
  // The text starts at 17 without a gap. Its 4 bytes and 63 zeros bring the body to 84.
  expectLayout(Whisper{.name = liuBei, .text = "曹操"_gb}, "8d..." + kLiuBei + "b2dcb2d9" + zeros(63));
  expectLayout(AnswerProposal{.name = liuBei, .answer = AnswerProposal::Answer::Accept},
               "91..." + kLiuBei + "01..");
  // A full line fills its 64 bytes, and the terminator follows.
  expectLayout(Chat{core::Gb::fromBytes(std::string(70, '\x33'))}, "02..." + std::string(128, '3') + "....");
}

TEST(Requests, OfTheLogin) {
  constexpr auto kChannel = core::Channel::Standard;
  // The part that both logins share: 32 bytes of account, 64 of key and the channel, 7 for
  // Standard.
  const std::string credentials = "61" + zeros(31) + "6b" + zeros(63) + "07...";
  expectLayout(ZoneList{.account = "a", .key = "k", .channel = kChannel}, "4a01.." + credentials);
  expectLayout(ZoneLogin{.account = "a", .key = "k", .channel = kChannel, .keyfrom = 9},
               "d4..." + credentials + "09...");
  expectLayout(Relogin{.account = "a", .channel = kChannel}, "6f01.. 61" + zeros(31) + "07...");
  // Account and password take 16 bytes each here, while the login requests give the account 32.
  expectLayout(
      ManageAccount{
          .action = ManageAccount::Action::ChangePassword, .mail = "m", .account = "a", .password = "p"},
      "5601.. 01... 6d" + zeros(31) + "61" + zeros(15) + "70" + zeros(15));
}

TEST(LoginReplies, LieAsTheServersSendThem) {
  // Each list has four places whatever zoneCount says. The names take 9 bytes each, so the second
  // starts 9 bytes into its list; states and ports are words, and addresses take 16 bytes. Port
  // 258 is 0x0102, sent as 0201.., and stands in the last place.
  expectLayout(reply::ZoneList{.zoneCount = 2,
                               .zoneName = {core::Gb{}, "刘备"_gb},
                               .zoneState = {reply::ZoneList::State::New},
                               .zonePort = {0, 0, 0, 258},
                               .zoneIp = {"", "1."},
                               .accountZone = -1,
                               .userId = "u",
                               .key = "k"},
               "4b01.. 02..." + zeros(9) + "c1f5b1b8" + zeros(23) + "02" + zeros(15 + 12) + "0201.." +
                   zeros(16) + "312e" + zeros(46) + "ffffffff 75" + zeros(31) + "6b" + zeros(31));
  // The results are signed: feffffff is -2.
  expectLayout(reply::ManageAccount{reply::ManageAccount::Result::MailInUse}, "5701.. feffffff");
  expectLayout(reply::ZoneLogin{.result = reply::ZoneLogin::Result::NewPlayer, .keyValue = 5, .userId = "u"},
               "d5... 02... 05... 75" + zeros(31));
  // Coding starts only above 1,000,000,000; the limit itself does not count.
  EXPECT_FALSE(reply::ZoneLogin{.keyValue = 1'000'000'000}.startsCoding());
  EXPECT_TRUE(reply::ZoneLogin{.keyValue = 1'000'000'001}.startsCoding());
}

TEST(Requests, AShortBodyIsReportedAndReadsAsZeros) {
  // Both fields start at 9, so a decode that left absent fields alone would show.
  LairStep step{.lair = 9, .step = 9};
  // One byte of the first field is there. It becomes the low byte of a word filled up with zeros,
  // so lair is 2, and step is overwritten with 0 even though decode returns false.
  EXPECT_FALSE(decode(hex("5c... 02"), step));
  EXPECT_EQ(step.lair, 2);
  EXPECT_EQ(step.step, 0);
}

}  // namespace
}  // namespace request
