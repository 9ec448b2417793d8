/*
 * Draws a ball game and feeds the finger to its pitch, leaving the rules to the derived class. The
 * constructor lays out the scene and starts a timer, open() unrolls the scroll, and only then does
 * the timer reach tick(). The derived tick() moves the pitch, passes the resulting Flight to
 * showFlight(), and calls finish() when the game is decided. Pieces and pitch_.generals share one
 * numbering.
 */
#include "screens/events/duel/field.h"

#include "core/state/lord.h"
#include "core/tables/good.h"
#include "engine/director.h"
#include "engine/particles.h"
#include "screens/common/result_scroll.h"
#include "screens/common/screen.h"
#include "screens/events/duel/match.h"

namespace screens::events {
namespace {

constexpr Sound kWall{"music/music_ogg/SND088.ogg"};

constexpr float kBallScale = 0.681818F;
constexpr float kPieceScale = 0.680851F;
constexpr float kPieceScaleBreathedOut = 0.600851F;
constexpr BySide<float> kBlastY{.self = 10, .enemy = 726};

constexpr ParticleOptions kFlames{
    .picture = "fire.png", .life = 0.07, .size_variance = 60, .end_color = {0, 0, 255}};

}  // namespace

// pitch_ has to be initialised first, since the flames and the ball are placed where it puts the
// ball.
Field::Field(std::string_view ground, const Team& enemies)
    : pitch_(director().random()),
      loopeffect_(playLooped(sound::kFireball)),
      marker_(addSprite("Thing/second.png", {kClockStart, 21, kBall})),
      flames_(add<Particles>({pitch_.ball, kBall}, kFlames)),
      ball_(addSprite("Thing/ball.png", {pitch_.ball, kBall})) {
  play(music::kConquest);
  addSprites({{ground, {kScreenCentre, kGround}}, {"Thing/timeclock.png", {260, 21, kMarks}}});
  addArmature("naozhong", "1", {35, 28, kMarks});
  flames_.setScale(1.5F);
  ball_.setScale(kBallScale);
  addTeam(teamOf(std::span(state::hero).first<kTeamSize>()), 0);
  // The enemies follow the own team in the numbering, so they begin at index kTeamSize.
  addTeam(enemies, kTeamSize);

  setTouchPriority(kBeforeMenus);
  // The timer runs from the start, but the game's clock stands still during the scroll and after
  // finish().
  every(kBallTick, [this] {
    if (phase_ == Phase::Running) tick();
  });
}

std::string Field::pictureOf(int general) {
  const std::string picture = core::Good(general).smallPicture();
  return picture.empty() ? "Thing/footman.png" : picture;
}

// Static, as a derived constructor calls it to prepare an argument for this class before the
// object exists.
Field::Team Field::teamOf(std::span<const int, kTeamSize> generals) {
  Team team;
  std::ranges::transform(generals, team.begin(), pictureOf);
  return team;
}

void Field::addTeam(const Team& team, int first) {
  for (int i = first; const std::string& picture : team) {
    Sprite& piece = addSprite(picture, {pitch_.generals[i], kGenerals});
    piece.setScale(kPieceScale);
    // One breath takes 0.1 + 0.4 + 0.2 = 0.7 seconds and repeats for as long as the piece stands.
    piece.run(act::forever(act::sequence(
        {act::scaleTo(0.1, kPieceScaleBreathedOut), act::scaleTo(0.4, kPieceScale), act::delay(0.2)})));
    pieces_[i++] = &piece;
  }
}

void Field::open() {
  // A second call, or one after the game, changes nothing: a field serves one match.
  if (!waiting()) return;
  phase_ = Phase::Opening;
  showScroll(*this, Scroll::DuelBegins, kEffects, [this] { phase_ = Phase::Running; });
}

void Field::showFlight(const Flight& flight) {
  ball_.setPosition(flight.from);
  flames_.setPosition(flight.from);
  if (flight.goal) {
    play(sound::kBomb);
    // goal names the side that was hit, so the blast appears at that side's edge, at the x where
    // the flight ended.
    addArmature("qingtianji", "2", {flight.to.x, kBlastY[*flight.goal], kEffects}).removeWhenDone();
  }
  if (flight.wall) play(kWall);
  if (flight.touched) play(sound::kKick);
  // Every piece is placed anew on each flight, since formations move even when the ball meets
  // nothing.
  for (int i = 0; i < kPieces; ++i) {
    pieces_[i]->setPosition(pitch_.generals[i]);
    if (flight.kicked[i]) pieces_[i]->run(act::orbit(0.5));
  }
}

void Field::finish() {
  // Stops both the ticks and the looping sound of the ball that the constructor started.
  phase_ = Phase::Over;
  audio().stopEffect(loopeffect_);
}

Claim Field::onPress(const Touch& touch) {
  pitch_.press(touch.at.x);
  return Claim::Share;
}

}  // namespace screens::events
