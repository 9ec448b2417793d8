// The notices, and the prize of the day's first login.
#include "core/protocol/replies/entry.h"
#include "core/protocol/requests/entry.h"
#include "practice_server/features.h"
#include "practice_server/zone.h"

namespace practice {
namespace {

using core::Grade;

struct Notice {
  const char* title;
  const char* text;
};
constexpr Notice kNotices[] = {
    {"欢迎来到演武场", "此处是供主公练兵的演武场,各路诸侯皆为陪练。所有进度在关闭后不会保留,请放手一试。"},
    {"礼包激活码", "在主城左侧的大礼包中输入 KINGDOMSPRACTICEGIFT0001 ,即可领取一份见面礼。"},
    {"每日登陆有礼", "每日首次登陆可转动一次大转轮,名将、神兵、宝马皆有机会获得。"},
    {"充值说明", "演武场中的充值只是演练,不收分文,元宝即刻到账。"},
};

// One template for both replies, which carry the same list in the same fields.
template <class Reply>
Reply notices() {
  Reply board;
  board.template set<state::signin_num>(std::size(kNotices));
  for (int i = 0; const Notice& notice : kNotices) {
    board.template set<state::signin_title>(i, core::u2a(notice.title));
    // The index moves on here, in the last use of the row, so title and text share one number.
    board.template set<state::signin_content>(i++, core::u2a(notice.text));
  }
  return board;
}

// A new zone has an opening gift in the second cell, and nothing in the first.
struct DailyWheel {
  static constexpr int kGiftCell = 1;

  explicit DailyWheel(Lord& lord) {
    if (lord.daysToMainCity > 0) {
      // Sets the winner and fills its cell in one step; the other cells stay 0.
      prizes[winner = kGiftCell] = lord.world.draw(generals(Grade::Famous));
      return;
    }
    for (int cell = 0; cell < std::ssize(prizes); ++cell) {
      // Grades run 1, 2, 3 while generals and equipment alternate. Cell 0 is a general of grade 1,
      // cell 3 equipment of grade 1, and cell 4 a general of grade 2. The pattern repeats after
      // six cells, so twelve hold each pair twice.
      const Grade grade{cell % 3 + 1};
      prizes[cell] = lord.world.draw(cell % 2 == 0 ? generals(grade) : equipment(grade));
    }
    // Settled when the wheel is made; spinning merely reveals it.
    winner = lord.world.dice.below(std::ssize(prizes));
  }

  std::array<int, 12> prizes{};
  int winner = 0;
  // Empty until the wheel is spun. It then marks the prize as given and keeps it for repeated
  // answers.
  std::optional<Prize> won;
};

// Asked again, it names the same prize and gives nothing more.
void spin(Session& s) {
  DailyWheel& wheel = s.lord.today<DailyWheel>();
  // The test must guard the giving, since each call of give would hand out another prize.
  if (!wheel.won) wheel.won = s.lord.give({wheel.prizes[wheel.winner]});
  auto result = with<reply::SigninSpin, state::shop_get_tag>(wheel.winner);
  fillPrize(result, *wheel.won);
  s.reply(result);
}

}  // namespace

void addNoticeBoardRules(Zone& zone) {
  zone.on<request::Notices>([](Session& s) {
    auto board = notices<reply::NoticeBoard>();
    // True while the day's spin is still to be had.
    board.set<state::signin_login>(!s.lord.today<DailyWheel>().won);
    s.reply(board);
  });
  zone.on<request::Announcements>([](Session& s) { s.reply(notices<reply::Notices>()); });
  zone.on<request::DailyPrizes>([](Session& s) {
    s.reply(with<reply::SigninPrizes, state::shop_res_id>(s.lord.today<DailyWheel>().prizes));
  });
  zone.on<request::SpinDailyWheel>(spin);
}

}  // namespace practice
