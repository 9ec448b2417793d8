/*
 * Takes a gift code from the player, sends it to the server and shows what came of it. The input
 * panel sends the code and closes, and the reply raises state::MainView3. The hub then calls
 * reportGiftCode(), and goes on to the rewards only if that returns true.
 */
#include "screens/entry/hub/gift_code.h"

#include "core/protocol/requests/entry.h"
#include "core/state/entry.h"
#include "screens/entry/hub/reward_grid.h"

namespace screens::entry {
namespace {

constexpr size_t kCodeLength = 24;

// The values are the server's, from 0 up: 1 is a used code, 2 a pack already received, and
// whyRefused() calls any other refusal a wrong code.
enum Verdict { kRedeemed, kUsed, kSamePack };

std::string_view whyRefused(int verdict) {
  if (verdict == kUsed) return "激活码已经使用";
  return verdict == kSamePack ? "已经领取相同礼包,请勿重复领取" : "激活码错误";
}

}  // namespace

GiftCodeInput::GiftCodeInput(Screen& screen)
    : HubPanel(screen),
      cdkbox(addInputBox(*this, {onScreen(240, 436), 1},
                         {.picture = "Thing/input.png",
                          .size = {390, 30},
                          .placeholder = "请输入激活码",
                          .limit = kCodeLength,
                          .color = {175, 250, 255},
                          .priority = kBeforeMenus})) {
  addSprites({{"Background/dialogbox440238.png", {0, 41}},
              {"Title/caozuoqueren.png", {0, 127}},
              {"Thing/task_tou.png", {0, 80}},
              {"Thing/intput.png", {0, 35}}});
  addLabel("点击输入礼品兑换激活码:", {.size = 16, .color = kBlack}, {0, 82});
  addButton("Button/thing_x.png", "Button/thing_xl.png", {193, 134}, [this] { CancelIsPressed(); });
  add<CaptionedButton>(
      {0, -38}, face::kWide, "Button/queding.png", [this] { SureIsPressed(); }, CaptionedButton::kWellRaised);
}

void GiftCodeInput::SureIsPressed() {
  if (hub.busy()) return;
  // A code of the wrong length never reaches the server, and the panel stays open so that it can
  // be corrected.
  if (cdkbox.text().size() != kCodeLength) return refuse("请输入正确激活码!");
  play(sound::kClick);
  remove();
  hub.ask(request::GiftCode{cdkbox.text()}, state::MainView3);
}

bool reportGiftCode() {
  if (state::CDK_yorn != kRedeemed) {
    refuse(whyRefused(state::CDK_yorn));
    return false;
  }
  showtip("兑换成功");
  play(sound::kUseItem);
  return true;
}

GiftCodeResult::GiftCodeResult(Screen& screen) : HubPanel(screen, {.dims = false}) {
  addSprites({{"Background/dialogbox440352red.png", {0, 41}}, {"Title/shouhuojiangli2.png", {0, 187}}});
  add<CaptionedButton>(
      {0, -100}, face::kRow, "Button/queding2.png", [this] { CancelIsPressed(); },
      CaptionedButton::kWellRaised);
  // Ids and amounts lie in two parallel arrays of the state; entry i of both makes reward i.
  std::array<core::Reward, 6> rewards;
  for (size_t i = 0; i < rewards.size(); ++i) rewards[i] = {state::CDK_id[i], state::CDK_num[i]};
  addRewardGrid(*this, rewards);
}

}  // namespace screens::entry
