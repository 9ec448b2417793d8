/*
 * Builds the dialog for a finished arena match, entirely in the constructor and from the global
 * state, which must already hold the match's figures. The sign of the points change picks one of
 * two sets of pictures and words. Nothing is refreshed later, so another result needs another
 * panel.
 */
#include "screens/events/arena/arena_result.h"

#include "core/state/events.h"
#include "core/state/lord.h"
#include "core/tables/good.h"

namespace screens::events {
namespace {

struct Look {
  std::string_view box, title, close, banner, versus, trophy, face, no_spoils;
};

constexpr Look kWon{"Background/dialogbox440352.png",
                    "Title/chenggong.png",
                    "Button/thing_x.png",
                    "Thing/zf_bantour.png",
                    "Thing/thing_vs.png",
                    "Thing/thing_jingji.png",
                    "Thing/kulianb.png",
                    "主公,我军虽胜,却未能缴获任何战利品!"};
constexpr Look kLost{"Background/dialogbox440352h.png",
                     "Title/shibai.png",
                     "Button/thing_xl.png",
                     "Thing/bag_tou.png",
                     "Thing/thing_vsl.png",
                     "Thing/thing_jingji2.png",
                     "Thing/kulianl.png",
                     "主公,我军虽已尽全力,但仍不敌对手!"};

}  // namespace

ArenaResult::ArenaResult(const Callback& close) {
  // A change of 0 counts as a win, the same test that SportsView::onRecord() uses for the outcome.
  const bool won = state::sports_getnum >= 0;
  const Look& look = won ? kWon : kLost;
  addSprites({{look.box, {0, 0}},
              {look.title, {0, 152}},
              {"Thing/bag_tou.png", {0, 91}},
              {look.banner, {0, 60}},
              {look.versus, {0, 94}},
              {look.trophy, {-32, 60}}});
  // The pressed face is the defeat picture in both cases, so after a defeat the button looks the
  // same pressed or not.
  addButton(look.close, kLost.close, {194, 150}, close);
  add<CaptionedButton>({0, -124}, face::kDialog, "Button/queding.png", close, CaptionedButton::kWellRaised);
  addLabel(a2u(state::name), {.size = 18}, {-28, 92, 0, anchor::kRight});
  addLabel(a2u(state::sports_name), {.size = 18}, {28, 92, 0, anchor::kLeft});
  // The sign is always printed: 12 gives "+12", -5 gives "-5" and 0 gives "+0".
  addAtlas(fmt::format("{:+}", state::sports_getnum), font::kCounter, {0, 60, 0, anchor::kLeft});

  // An id of 0 means that nothing was taken.
  if (won && state::sports_res_id != 0) {
    addSpoils();
  } else {
    addSprite(look.face, {-140, -28});
    addLabel(look.no_spoils, {.size = 17, .color = kBlack, .fit = 290}, {60, -28});
  }
}

void ArenaResult::addSpoils() {
  const core::Good spoils(state::sports_res_id);
  addSprites({{"Title/jiaohuo.png", {-90, -28}}, {"Thing/d10230.png", {100, -28}}});
  addSprite(spoils.smallPicture(), {0, -28});
  addLabel(spoils.name(), {.size = 16, .color = kBlack, .fit = 96}, {100, -28});
}

}  // namespace screens::events
