/*
 * Lists the settings in rows and opens help, announcements, the account question or the rename
 * dialog over them, one at a time. mode_ tells which is open, and setMode() is where it changes,
 * along with closing the old panel and locking or hiding the list. Replies are polled in
 * myUpdate(): SETTINGVIEW1 lets the list be built, SETTINGVIEW2 carries the result of a rename and
 * SETTINGVIEW3 the announcements.
 */
#include "screens/entry/settings/setting_view.h"

#include "core/build_settings.h"
#include "core/protocol/requests/entry.h"
#include "core/state/conquest.h"
#include "core/state/entry.h"
#include "host/methods.h"
#include "screens/common/confirm_box.h"
#include "screens/entry/notice_board/notices.h"
#include "screens/entry/settings/help_page.h"

namespace screens::entry {
namespace {

using core::Channel;

constexpr Picture kFrame[] = {
    {"Background/bg_big480718.png", {240, 441}},
    {"Background/bg_guangbo.png", {240, 780, 1}},
    {"Background/bg_big474678.png", {240, 420, 1}},
    {"Button/thing_x.png", {451, 733, 1}},
};

// The values are the row indices from the table, and kRows is their count, so it must stay last. A
// new row also needs its own case in buildRow(), or it would be drawn as the battle animation.
enum Row { kReading, kAccount, kName, kMusic, kEffects, kBattleAnimation, kRows };
constexpr Point kRowTitle{104, 71};

enum RenameResult { kNoneLeft = -2, kBadFormat = -1, kTaken = 0, kRenamed = 1 };

std::string_view captionOf(const stored::Switch& which) {
  return which.on ? "Button/yikaiqi.png" : "Button/yiguanbi.png";
}

// On these two channels the host handles the switch itself, so GoIsPressed2() calls it directly
// and shows no question.
bool hostSwitchesAccount() {
  return core::_TERRACE() == Channel::BackKeyExits || core::_TERRACE() == Channel::HostExits;
}

std::string_view accountTitle() {
  if (core::_TERRACE() == Channel::BackKeyExits) return "Title/qiehuanzhanghu_47.png";
  return core::_TERRACE() == Channel::HostExits ? "Title/qiehuanzhanghu_ve.png" : "Title/qiehuanzhanghu.png";
}

// The clicking channels play the sound and then fall through to the same host call as the two
// below them. A channel not listed does nothing here.
void signOutOfChannel() {
  switch (core::_TERRACE()) {
    case Channel::ClickingSwitch:
    case Channel::ClickingSwitchToo: play(sound::kClick); [[fallthrough]];
    case Channel::LongSplash:
    case Channel::Standard: host::showSocial(); break;
    case Channel::OwnAccountSwitch: host::showSocial2(); break;
    default: break;
  }
}

}  // namespace

SettingView::SettingView() : Screen({.touch_priority = kBeforeMenus}) {
  addSprites(kFrame);
  addBottomBar({.z = 2});
}

void SettingView::buildRow(Node& cell, int row) {
  cell.addSprite("Background/bag_bg.png", {0, 0, 0, anchor::kBottomLeft});
  switch (row) {
    // The one row without a title: a second button stands where the others have it.
    case kReading:
      addRowButton(cell, "Button/youxibangzhu_b.png", &SettingView::GoIsPressed1, kRowTitle);
      return addRowButton(cell, "Button/chakangonggao.png", &SettingView::GoIsPressed0);
    case kAccount:
      cell.addSprite(accountTitle(), kRowTitle);
      return addRowButton(
          cell, hostSwitchesAccount() ? "Button/biangengzhanghu_ve.png" : "Button/biangengzhanghu.png",
          &SettingView::GoIsPressed2);
    case kName:
      cell.addSprites({{"Title/xiugainichen.png", {104, 86}}, {"Thing/tou19126.png", {104, 56}}});
      // The count is written into the label when the row is built, so a change shows only after
      // the list is built again.
      cell.addLabel(fmt::format("剩余修改次数{}次", state::name_num), {.size = 15}, {104, 56});
      return addRowButton(cell, "Button/lijixiugai.png", &SettingView::GoIsPressed3);
    case kMusic:
      cell.addSprite("Title/yinyueshezhi.png", kRowTitle);
      return addRowButton(cell, captionOf(stored::kMusic), &SettingView::GoIsPressed4);
    case kEffects:
      cell.addSprite("Title/yinxiaoshezhi.png", kRowTitle);
      return addRowButton(cell, captionOf(stored::kEffects), &SettingView::GoIsPressed5);
    default:
      cell.addSprite("Title/zhandoudonghuabiaoti.png", kRowTitle);
      return addRowButton(cell, captionOf(stored::kBattleAnimation), &SettingView::GoIsPressed6);
  }
}

// Every row button gets the same guard, so the handlers need not test the mode or busy()
// themselves. The caption's offset makes up for the button's height: at y = 71 it is 7, and the
// two always add up to 78.
void SettingView::addRowButton(Node& cell, std::string_view caption, Handler handler, Point at) {
  const auto guarded = [this, handler] {
    if (mode_ == Mode::List && !busy()) (this->*handler)();
  };
  cell.add<CaptionedButton>(at, face::kDialog, caption, guarded, Point{0, 78 - at.y});
}

// Closes whatever was open.
void SettingView::setMode(Mode mode) {
  // Must look at mode_ before it is overwritten, as the topic is reset only on leaving the help.
  if (mode_ == Mode::Help) state::task_id = 0;
  mode_ = mode;
  panel_.remove();
  // The rename dialog is hidden, not removed, so what was typed is still there when it is opened
  // again.
  if (rename_dialog_) rename_dialog_->setVisible(mode == Mode::Rename);
  title_.setPicture(mode == Mode::Help ? "Title/youxibangzhu_t.png" : "Title/shezhi.png");
  // A rename under way keeps the list locked even in List mode, until onRenamed() releases it.
  list_->setTouchable(mode == Mode::List && !rename_pending_);
  list_->setVisible(mode != Mode::Help && mode != Mode::Announcements);
  if (!list_->visible()) list_->reload();
}

void SettingView::onShown() {
  lower(state::SETTINGVIEW2, state::SETTINGVIEW3);
  ask(request::Settings{}, state::SETTINGVIEW1);
}

void SettingView::myUpdate() {
  if (answered(state::SETTINGVIEW1)) {
    // The list is built once, on the first answer, and a repeated answer leaves it alone. The
    // branches below test list_ because their handlers use it.
    if (list_) return;
    list_ = addTable(*this, {32, 92, 1},
                     {.view = {416, 600},
                      .cell = {416, 140},
                      .count = [] { return kRows; },
                      .build = [this](Node& cell, int row) { buildRow(cell, row); }});
    initmarquee();
  } else if (list_ && answered(state::SETTINGVIEW2)) {
    onRenamed();
  } else if (list_ && answered(state::SETTINGVIEW3)) {
    showAnnouncements();
  }
}

void SettingView::onRenamed() {
  // Cleared before the list is unlocked below, as it also holds back taps and the back key.
  rename_pending_ = false;
  switch (state::setpw_iswin) {
    case kRenamed:
      showtip("恭喜主公,主公大名修改成功!");
      // Only a successful rename uses up a chance: 3 becomes 2, and 0 stays 0 instead of wrapping
      // or going negative.
      state::name_num = core::saturatingSub(state::name_num, 1);
      break;
    case kTaken: showtip("很遗憾,该昵称已被占用!"); break;
    case kBadFormat: showtip(kBadNicknameTip); break;
    case kNoneLeft: showtip("很遗憾,已经木有改名的机会啦!"); break;
  }
  list_->setTouchable(mode_ == Mode::List);
  list_->reload();
}

void SettingView::showAnnouncements() {
  // Comes first because it removes whatever panel_ refers to; called after the assignment below,
  // it would close the new panel.
  setMode(Mode::Announcements);
  Panel& panel = open<Panel>(4);
  panel_ = panel;
  panel.addSprites({{"Background/bg_big474553.png", {0, 35}},
                    {"Title/gonggao.png", {0, 280}},
                    {"Thing/gonggaozhuangshi.png", {135, -165}}});
  addCloseButton(panel, {216, 285}, [this] { XGoIsPressed(); });

  const std::vector<Notice> notices = receivedNotices();
  ScrollView& sheet = panel.add<ScrollView>(Panel::onScreen(20, 180), Size{440, 460});
  // Takes the same spacing as addNotices() below, or the texts would not match the length of the
  // sheet.
  sheet.setContentLength(heightOf(notices, kAnnouncementSpacing));
  addNotices(sheet.content(), notices, kAnnouncementSpacing);
}

void SettingView::GoIsPressed0() {
  play(sound::kClick);
  ask(request::Announcements{}, state::SETTINGVIEW3);
}

void SettingView::GoIsPressed1() {
  play(sound::kClick);
  setMode(Mode::Help);
  panel_ = add<HelpPage>({0, 0, 2}, *this);
}

void SettingView::GoIsPressed2() {
  play(sound::kClick);
  if (hostSwitchesAccount()) {
    host::showSocial();
    return;
  }
  setMode(Mode::ConfirmSwitch);
  panel_ = open<ConfirmBox>(5, ConfirmOptions{.confirm = [this] { GoIsPressed2_1(); },
                                              .cancel = [this] { XGoIsPressed(); },
                                              .title_at = {0, 85},
                                              .confirm_at = {-120, -76},
                                              .close_at = Point{195, 91}});
  panel_->addLabel("确定切换至登陆界面,更改账户吗?", {.size = 22, .color = kBlack}, {0, 20});
}

// Reached from the confirm box and not through a row button, so it has to test busy() itself. The
// channel is signed out and the socket destroyed before the change to the login.
void SettingView::GoIsPressed2_1() {
  if (busy()) return;
  signOutOfChannel();
  core::CGameSocket::GetSocket2().Destroy();
  stored::setAutoenter(false);
  play(sound::kClick);
  audio().stopMusic();
  go(Route::Login);
}

void SettingView::GoIsPressed3() {
  if (state::name_num == 0) return refuse("已经没有改名的机会了!");
  play(sound::kClick);
  // A dialog that was only cancelled is reused. A new one is made the first time and after a name
  // has been sent.
  if (!rename_dialog_) {
    rename_dialog_ = open<RenameDialog>(
        5, *this, [this](const core::Gb& name) { rename(name); }, [this] { XGoIsPressed(); });
  }
  setMode(Mode::Rename);
}

// Called from inside the dialog that it removes. rename_pending_ must be set before setMode(),
// which would otherwise make the list touchable while the answer is awaited.
void SettingView::rename(const core::Gb& name) {
  ask(request::Rename{name}, state::SETTINGVIEW2);
  play(sound::kClick);
  rename_dialog_.remove();
  rename_pending_ = true;
  setMode(Mode::List);
}

void SettingView::GoIsPressed4() {
  play(sound::kClick);
  // Has to come before the next line, which chooses between playing and pausing by the new
  // setting.
  toggle(stored::kMusic);
  state::ismusic ? play(music::kCity) : audio().pauseMusic();
}

void SettingView::GoIsPressed5() {
  // Switched before the click, unlike in the other two, so that the click is played under the new
  // setting.
  toggle(stored::kEffects);
  play(sound::kClick);
}

void SettingView::GoIsPressed6() {
  play(sound::kClick);
  toggle(stored::kBattleAnimation);
}

void SettingView::toggle(const stored::Switch& which) {
  which.set(!which.on);
  // The captions show on or off as of when a row was built, so the rows must be brought up to
  // date.
  list_->refresh();
}

// The common way back to the list, used by the close buttons, by the cancel button and by the
// return corner of the help.
void SettingView::XGoIsPressed() {
  if (busy()) return;
  play(sound::kClick);
  setMode(Mode::List);
}

void SettingView::onTap(Point at) {
  if (rename_pending_) return;
  if (mode_ == Mode::List) {
    tapReturn(at);
  } else if (mode_ == Mode::Help && kReturnCorner.contains(at)) {
    XGoIsPressed();
  }
  // The bottom bar works in each mode. Once it has taken a tap the screen is made busy, so that
  // the row buttons and dialogs ignore further presses.
  if (tapBottomBar(at)) setBusy(true);
}

void SettingView::onBackKey() {
  // Leaves from whatever mode is open, but not while the answer to a rename is awaited.
  if (!rename_pending_) leaveFor(Route::Hub);
}

}  // namespace screens::entry
