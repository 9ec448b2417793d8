/*
 * Plays the intro scenes one after another, then lets the player pick a faction and a nickname and
 * asks the server to create the lord. Requests are answered through two shared flags, AFirstName1
 * for the verdict on the name and AFirstName2 for a random name, which myUpdate() polls. The
 * buttons and the banners do nothing while the screen is busy.
 */
#include "screens/entry/new_lord/a_first_name.h"

#include "core/protocol/requests/entry.h"
#include "core/state/entry.h"
#include "core/state/handover.h"
#include "engine/director.h"
#include "screens/common/panel.h"
#include "screens/entry/stored.h"

namespace screens::entry {
namespace {

constexpr std::string_view kIntro[] = {"zhanzheng", "wuguo", "qunxiong"};

struct Banner {
  std::string_view highlight;
  std::string_view heroes;
  float x;
  float right;  // of its hit box
};

// A banner's index is the faction number sent to the server, so the order matters. The right edges
// must ascend, because onRelease() finds the banner by counting them.
constexpr Banner kBanners[] = {
    {"Button/first_shu.png", "Button/first_shu2.png", 63, 123},
    {"Button/first_wei.png", "Button/first_wei2.png", 180.5, 240},
    {"Button/first_wu.png", "Button/first_wu2.png", 298, 357},
    {"Button/first_qun.png", "Button/first_qun2.png", 415.5, Zone::kFar},
};
constexpr Zone kBannerBand{.top = 450, .bottom = 560};

enum Verdict { kBadFormat = -1, kTaken = 0, kAccepted = 1, kWrongInvitation = 2 };
constexpr std::string_view kBadFormatTip = "昵称格式错误!";

}  // namespace

AFirstName::AFirstName()
    : highlight_(addSprite(kBanners[0].highlight, {kBanners[0].x, 294, 1})),
      heroes_(addSprite(kBanners[0].heroes, {240, 520, 1})) {
  initbg();
  state::isteach = true;
  state::newplayer_teach_step = 0;
  for (const stored::Switch& each : stored::kSwitches) each.set(true);
  if (!audio().isMusicPlaying()) play(music::kCity);
}

void AFirstName::initbg() {
  addSprite("Background/firstname.png", kScreenCentre);
  add<CaptionedButton>({240, 89, 1}, Face{"Button/bt4_nor.png", "Button/bt4_pre.png"},
                       "Button/kaiqizhengcheng.png", [this] { SureIsPressed(); });
  addButton("Button/sz1.png", "Button/sz2.png", {390, 176, 1}, [this] { CancelIsPressed(); });
  playIntro(0);
}

// Runs from the member initialisers, before the constructor's body. The box starts hidden and
// stays so until playIntro() has run out of scenes.
InputBox& AFirstName::addBox(Point at, InputOptions options) {
  options.picture = "Thing/input.png";
  options.color = {175, 250, 255};
  InputBox& box = addInputBox(*this, {at, 1}, std::move(options));
  box.hide();
  return box;
}

// Each scene's end callback starts the next one, so scenes 0, 1 and 2 play in turn and the call
// with 3 uncovers the form. The scenes lie at depth 40, above the cover at 38.
void AFirstName::playIntro(size_t scene) {
  if (scene < std::size(kIntro)) {
    addArmature(kIntro[scene], "", {kScreenCentre, 40}).play("1", [=, this] { playIntro(scene + 1); });
    return;
  }
  nickBox.show();
  inviteBox.show();
  cover_.hide();
  setBusy(false);
}

// Lowered before anything is asked, so that a flag left up earlier is not taken for an answer to
// this screen's requests.
void AFirstName::onShown() { lower(state::AFirstName1, state::AFirstName2); }

void AFirstName::myUpdate() {
  if (answered(state::AFirstName1)) {
    onVerdict();
  } else if (answered(state::AFirstName2)) {
    nickBox.setText(a2u(state::first_name, core::Placeholders::On));
  }
}

void AFirstName::onVerdict() {
  if (state::first_num == kAccepted) go(Route::Hub, Transition::PageTurn);
  if (state::first_num == kTaken) refuse("该昵称已存在!");
  if (state::first_num == kBadFormat) refuse(kBadFormatTip);
  if (state::first_num == kWrongInvitation) refuse("邀请码错误!");
}

void AFirstName::SureIsPressed() {
  if (busy()) return;
  if (nickBox.text().empty()) return refuse("请输入昵称!");
  // The lord would get only the part before the character that the servers lack.
  if (!core::convertsWhole(nickBox.text())) return refuse(kBadFormatTip);
  play(sound::kClick);
  // Written before the server has answered. After a refusal it stays, and the next accepted press
  // overwrites it.
  state::newplayer_chocity = faction;
  ask(request::CreateLord{core::u2a(nickBox.text()), inviteBox.text(), faction}, state::AFirstName1);
}

void AFirstName::CancelIsPressed() {
  if (busy()) return;
  play(sound::kCheck);
  ask(request::RandomName{}, state::AFirstName2);
}

void AFirstName::onRelease(const Touch& touch) {
  if (busy() || !kBannerBand.contains(touch.at)) return;
  // Counts the banners that end at or left of the tap. At x = 200 only the edge 123 is passed,
  // which gives 1, the second banner; x = 123 itself also gives 1. The last edge is kFar to keep
  // the count from reaching 4, which would index past the table.
  choose(std::ranges::count_if(kBanners, [&](const Banner& banner) { return banner.right <= touch.at.x; }));
}

void AFirstName::choose(int chosen) {
  // A tap on the current faction must not replay the sound or restart the fade.
  if (chosen == faction) return;
  faction = chosen;
  play(sound::kClick);
  const Banner& banner = kBanners[faction];
  highlight_.setPicture(banner.highlight);
  highlight_.setX(banner.x);
  heroes_.setPicture(banner.heroes);
  // A fade still running from the previous choice would go on changing the opacity that is reset
  // here.
  heroes_.stopActions();
  heroes_.setOpacity(0);
  heroes_.run(act::fadeIn(1));
}

void AFirstName::onBackKey() { director().end(); }

}  // namespace screens::entry
