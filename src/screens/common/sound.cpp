/*
 * Plays effects and music through the director's audio, each behind its own switch in the
 * settings.
 */
#include "screens/common/sound.h"

#include "core/state/settings.h"
#include "engine/director.h"

namespace screens {

engine::Audio& audio() { return engine::director().audio(); }

engine::EffectId play(Sound sound) {
  return state::iseffects ? audio().playEffect(sound.file) : engine::kNoEffect;
}

engine::EffectId playLooped(Sound sound) {
  return state::iseffects ? audio().playEffect(sound.file, true) : engine::kNoEffect;
}

void play(Music music) {
  // With music off the request is dropped; nothing here remembers it for later.
  if (state::ismusic) audio().playMusic(music.file);
}

void stopEffects() { audio().stopAllEffects(); }

}  // namespace screens
