// Sounds and music, played only while the player has them switched on.
#pragma once

#include <string_view>

#include "engine/audio.h"

namespace screens {

// A type apart from `Music`, so that the constant alone settles which `play` is called and which
// switch it obeys. It only refers to the file name, which must live as long as it does; the
// literals below do.
struct Sound {
  std::string_view file;
};

// Held back by `ismusic`, not by `iseffects`, and playing it gives no id.
struct Music {
  std::string_view file;
};

// Those that one screen alone plays are named there.
namespace sound {
constexpr Sound kClick{"music/music_ogg/uppoint_dianji.ogg"};
constexpr Sound kError{"music/music_ogg/cuowuyinxiao.ogg"};
// Goes with a change of screen; a `Quiet` screen has it for the bar's tabs, but not for its way
// back to the hub.
constexpr Sound kPage{"music/music_ogg/qiehuanyemian.ogg"};
constexpr Sound kCheck{"music/music_ogg/check_gouxuan.ogg"};
constexpr Sound kUseItem{"music/music_ogg/shiyongwupin.ogg"};
constexpr Sound kGotGeneral{"music/music_ogg/getnpc_huoderenwu.ogg"};
constexpr Sound kGotRations{"music/music_ogg/huodeliangshi.ogg"};
constexpr Sound kLevelUp{"music/music_ogg/uphero_renwushengji.ogg"};
constexpr Sound kStarUp{"music/music_ogg/upslv_shengxing.ogg"};
constexpr Sound kFeed{"music/music_ogg/upnpc_daojujiangling.ogg"};
constexpr Sound kLoyalty{"music/music_ogg/addloyal_jiazhongcheng.ogg"};
constexpr Sound kBadLuck{"music/music_ogg/meiyun.ogg"};
constexpr Sound kDraw{"music/music_ogg/yaojiang.ogg"};
constexpr Sound kDrawGeneral{"music/music_ogg/renwuyaojiang.ogg"};
constexpr Sound kWeapon{"music/music_ogg/arms_huanwuqi.ogg"};
constexpr Sound kArmour{"music/music_ogg/armor_huanyifu.ogg"};
constexpr Sound kMount{"music/music_ogg/mount_huanzuoqi.ogg"};
constexpr Sound kJewel{"music/music_ogg/jewelry_huanshipin.ogg"};
constexpr Sound kVictory{"music/music_ogg/zhandoushengli.ogg"};
constexpr Sound kDefeat{"music/music_ogg/zhandoushibai.ogg"};
constexpr Sound kAttack{"music/music_ogg/attack.ogg"};
constexpr Sound kDefend{"music/music_ogg/defrnt.ogg"};
constexpr Sound kFireball{"music/music_ogg/huoqiu.ogg"};
constexpr Sound kBomb{"music/music_ogg/bomb_baozha.ogg"};
constexpr Sound kKick{"music/music_ogg/kickball_tiqiu.ogg"};
}  // namespace sound

namespace music {
// A screen that has put on other music must start this again on the way out; `leaveFor` does so
// only for `Exit::ToHubAndItsMusic`.
constexpr Music kCity{"music/music_ogg/background.ogg"};
constexpr Music kLogin{"music/music_ogg/login.ogg"};
constexpr Music kConquest{"music/music_ogg/Fight00.ogg"};
constexpr Music kBattle{"music/music_ogg/Fight01.ogg"};
constexpr Music kInterior{"music/music_ogg/neizheng.ogg"};
constexpr Music kBandits{"music/music_ogg/banditmusic.ogg"};
constexpr Music kPosts{"music/music_ogg/buyjobmusic.ogg"};
constexpr Music kFriends{"music/music_ogg/friendmusic.ogg"};
constexpr Music kMountain{"music/music_ogg/dingjunshan.ogg"};
}  // namespace music

// Gives `kNoEffect` while effects are switched off, so a caller that keeps the id must allow for
// that.
engine::EffectId play(Sound sound);
// Repeats until it is stopped; `leaveFor` does that through `stopEffects`.
engine::EffectId playLooped(Sound sound);
// Looped, from its beginning.
void play(Music music);

// Not limited to one id: call it before the sound that goes with leaving, not after.
void stopEffects();
// Playing through this directly goes past the player's switches.
engine::Audio& audio();

}  // namespace screens
