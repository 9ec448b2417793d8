/*
 * Compiles short animation scripts held in strings and compares the resulting library with exact
 * key times, positions and JSON text. The helper cuts a script at its semicolons and numbers the
 * pieces as lines of one pretend source, so that the last test can ask for the line named in an
 * error.
 */
#include <gmock/gmock.h>

#include "bake/animations_model.h"

namespace bake::animations {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

// Statements are separated by ';' here.
Library compiled(const std::string& source) {
  std::vector<Line> lines;
  for (const std::string& text : split(source, ';'))
    lines.push_back({{"a.anim", int(lines.size()) + 1}, text});
  return compile(lines);
}

TEST(Animations, WritesWhatTheEngineReads) {
  const Library library = compiled(
      "armature hit;movement 1 .5;glow dot anchor=0,1 0 x=3 c=#ff8000 out | .2 s=2 | .5 x=0 o=0;end;end");
  EXPECT_EQ(toJson(library.armatures.at(0)), R"({"name":"hit","movements":[
 {"name":"1","duration":0.5,"loop":false,"bones":[
  {"picture":"Action/parts/dot.png","anchor":[0,1],"additive":true,"keys":[)"
                                             R"({"t":0,"x":3,"color":[255,128,0],"ease":"out"},)"
                                             R"({"t":0.2,"sx":2,"sy":2},{"t":0.5,"x":0,"opacity":0}]}]}]}
)");
}

// The second bone has i = 1. Its time is 3 + 1 + .5 = 4.5, and its x is 100 + 2 * (10 * 1 + 1) =
// 122, since the outer zoom scales the offsets within it.
TEST(Animations, EffectsAndRepeatsNestTheirPlaceAndTime) {
  const Library library = compiled(
      "effect row count=1 part=dot;repeat count at=i x=10*i;draw {part}{i+1} .5 x=1;end;end;"
      "armature a;movement 1 9;row count=2 at=3 x=100 zoom=2;end;end");
  const auto& bones = library.armatures.at(0).movements.at(0).bones;
  ASSERT_EQ(bones.size(), 2);
  EXPECT_EQ(bones[1].picture, "Action/parts/dot2.png");
  EXPECT_EQ(bones[1].keys.at(0).t, 4.5);
  EXPECT_EQ(bones[1].keys.at(0).x, 122);
  EXPECT_EQ(bones[1].keys.at(0).sy, 2);
}

// The drawing runs from 1.5 to 3 in a loop of 2. An extra bone carries the same keys 2 earlier, at
// -0.5 and 1, and then a key that hides it.
TEST(Animations, WhatOverhangsALoopGoesOnAtItsBeginningAndThenVanishes) {
  const Library library = compiled("armature a;movement 1 2 loop;draw dot 1.5 | 3 x=9;end;end");
  const auto& bones = library.armatures.at(0).movements.at(0).bones;
  ASSERT_EQ(bones.size(), 2);
  EXPECT_EQ(bones[0].keys.at(0).t, -0.5);
  EXPECT_EQ(bones[0].keys.at(1).t, 1);
  EXPECT_EQ(bones[0].keys.at(2).opacity, 0);
}

TEST(Animations, FaultsNameTheirLine) {
  const std::pair<std::string, std::string> faults[] = {
      {"draw dot 0 | 2", "past the end"}, {"draw dot 1 | 0", "in order"},   {"draw dot 0 z=1", "no 'z'"},
      {"draw dot 0 c=puce", "colour"},    {"draw dot 0 x=far", "'far'"},    {"sparkle", "unknown effect"},
      {"puff colour=1", "takes no"},      {"draw dot 0 |", "needs a time"},
  };
  for (const auto& [line, message] : faults) {
    EXPECT_THAT([&] { compiled("effect puff;end;armature a;movement 1 1;" + line + ";end;end"); },
                ThrowsMessage<Error>(AllOf(HasSubstr("a.anim:5:"), HasSubstr(message))));
  }
}

}  // namespace
}  // namespace bake::animations
