// Whether a picture's lettering can be read against what it is drawn on.
#pragma once

#include "bake/canvas.h"
#include "bake/composer.h"

namespace bake {

// Throws if a caption stands fainter than 4.5 : 1 against the ground around it, or 3 : 1 if it is over 24
// pixels tall. `drawn` holds the composition as it was drawn. The ground is the ring of pixels just outside
// the characters, which is the outline of outlined lettering. Lettering drawn over copies of itself in
// another colour, its edge or its shadow, may instead stand so against them. A caption whose ground the
// picture leaves mostly transparent is judged where it is used, not here.
void checkContrast(const Composition& composition, const Canvas& drawn);

}  // namespace bake
