/*
 * Shows the climb by sliding a slope of tiles beneath a piece that is not its child. placeOn() and
 * stepTo() both go through movePiece(), which positions the piece, builds the tiles around it and
 * returns the slope's new height; they differ only in whether the slope jumps or slides there.
 */
#include "screens/events/mountain/trail.h"

#include "core/state/events.h"
#include "screens/common/reward_names.h"

namespace screens::events {
namespace {

constexpr int kTileHeight = 80;
constexpr int kTilesInStretch = 10;  // a screenful
constexpr int kLastStretch = Trail::kSummit / kTilesInStretch;
constexpr int kTilesBelowPiece = 4;
constexpr float kPieceScale = 0.86F;

// By the tile's code.
constexpr std::array<std::string_view, 35> mount_tower_pc{
    "Thing/hill0.png",
    "Thing/hill1.png",
    "Thing/hill2.png",
    "Thing/hill3.png",
    "Thing/hill4.png",
    "Thing/hill5.png",
    "Thing/hill6.png",
    "Thing/hill7.png",
    "Thing/hill8.png",
    "Thing/hill9.png",
    "Thing/hill10.png",
    "Thing/hill11.png",
    "Handbook/Equip_Small/Things/cdsp.png",
    "Handbook/Equip_Small/Things/yssp.png",
    "Handbook/Equip_Small/Things/hpsp.png",
    "Handbook/Equip_Small/Things/jtsp.png",
    "Handbook/Equip_Small/Things/flssp.png",
    "Handbook/Equip_Small/Things/ylssp.png",
    "Handbook/Equip_Small/Things/llssp.png",
    "Handbook/Equip_Small/Things/jtlssp.png",
    "Handbook/Equip_Small/Things/nzlsp.png",
    "Handbook/Equip_Small/Things/xqdssp.png",
    "Handbook/Equip_Small/Things/dqdssp.png",
    "Handbook/Equip_Small/Things/xhsp.png",
    "Handbook/Equip_Small/Things/mlsp.png",
    "Thing/icon_jineng.png",
    "Thing/junliang.png",
    "Thing/gongxun.png",
    "Thing/yuanbao.png",
    "Thing/hill29.png",
    "Thing/hill30.png",
    "Thing/hill31.png",
    "Thing/hill32.png",
    "Thing/hill33.png",
    "Thing/hill34.png",
};

}  // namespace

Trail::Trail() : piece_(addSprite(rewardPicture(state::mount_hero), {240, 0, 1})) {
  piece_.setScale(kPieceScale);
}

void Trail::placeOn(int tile) {
  // A slide still running from stepTo() would carry the slope off again.
  slope_.stopActions();
  slope_.setY(movePiece(tile));
}

void Trail::stepTo(int tile) {
  slope_.run(act::moveTo(0.1, {0, movePiece(tile)}));
  // The hop has to follow movePiece(), which stops the piece's actions and resets its scale.
  piece_.run(
      act::sequence({act::scaleTo(0.1, 1), act::scaleTo(0.1, kPieceScale), act::jumpBy(0.1, {}, 10, 1)}));
}

float Trail::movePiece(int tile) {
  piece_.setVisible(has(tile));
  // Off the board the piece is hidden, but the slope still needs a tile to stand at.
  tile = std::clamp(tile, 0, kSummit);
  // Tile 50 gives 46 as the lowest, so the piece stands at 360 and the slope at -3680. Tile 2
  // gives 0 and puts the piece at 200; the summit gives 990 and puts it at 680.
  const int lowest = std::clamp(tile - kTilesBelowPiece, 0, kLastStretch * kTilesInStretch);
  piece_.stopActions();
  piece_.setScale(kPieceScale);
  piece_.setPosition({240, (tile - lowest) * kTileHeight + kTileHeight / 2});

  const int stretch = lowest / kTilesInStretch;
  // `stretch_` starts empty, so the first call always builds. Later ones rebuild only on a change:
  // tiles 40 to 49 as the lowest share the stretches 3 to 5.
  if (std::exchange(stretch_, stretch) != stretch) {
    slope_.removeChildren();
    for (int i = std::max(stretch - 1, 0); i <= std::min(stretch + 1, kLastStretch); ++i) addStretch(i);
  }
  return static_cast<float>(-lowest * kTileHeight);
}

// The tiles show through the windows of the scenery.
void Trail::addStretch(int index) {
  const int first = index * kTilesInStretch;
  slope_.addSprite("Background/dingjunshanbg.png", {0, first * kTileHeight, 1, anchor::kBottomLeft});
  // The last stretch starts at 990 and has nine tiles, as has() ends it at 998.
  for (int tile = first; tile < first + kTilesInStretch && has(tile); ++tile) {
    slope_
        .addSprite(core::at(mount_tower_pc, state::mount_tower[tile]),
                   {258, tile * kTileHeight + 5, 0, anchor::kBottomLeft})
        .setScale(0.745F);
  }
}

}  // namespace screens::events
