/*
 * Files one job for each score line, named after its first word; the whole line is the
 * fingerprint, and the score is parsed only when the job runs.
 */
#include "bake/sounds.h"

#include "bake/sounds_score.h"

namespace bake {

void addSounds(Plan& plan) {
  for (const auto& file : filesIn(plan.content() / "sounds", ".score")) {
    for (const Line& line : readLines(file)) {
      plan.add({"music/music_ogg/" + splitWords(line.text).at(0) + ".ogg", line.place, line.text,
                [text = line.text] { return sounds::encodeOgg(sounds::render(sounds::parseScore(text))); }});
    }
  }
}

}  // namespace bake
