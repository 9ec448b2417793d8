/*
 * Keeps a glow going: each step ages the sparks, drops those past their life and adds new ones at
 * the node's position. Painting works out a spark's place, colour and opacity from its age and
 * what it was born with.
 */
#include "engine/particles.h"

#include "engine/director.h"
#include "engine/textures.h"

namespace engine {
namespace {

constexpr int kSparksPerStep = 2;
constexpr float kSpeed = 25;
constexpr float kLifeVariance = 0.25F;

}  // namespace

Particles::Particles(const ParticleOptions& options)
    : options_(options), image_(director().textures().loadtexture(options.picture)) {}

void Particles::advance() {
  for (Spark& spark : sparks_) spark.age += static_cast<float>(kStep);
  std::erase_if(sparks_, [](const Spark& spark) { return spark.age >= spark.life; });
  for (int i = 0; i < kSparksPerStep; ++i) {
    sparks_.push_back({.born_at = position(),
                       .velocity = {random_.between(-kSpeed, kSpeed), random_.between(-kSpeed, kSpeed)},
                       .size = options_.size + random_.between(-1, 1) * options_.size_variance,
                       .life = static_cast<float>(options_.life) + random_.between(0, kLifeVariance)});
  }
}

void Particles::paint(Device& device, const Transform& transform, const Paint& paint) {
  const Texture* texture = image_ ? image_->texture() : nullptr;
  // A scale of zero shows nothing, and would be divided by below.
  if (!texture || scale().x == 0) return;
  for (const Spark& spark : sparks_) {
    const float share = spark.age / spark.life;
    Point centre = spark.velocity * spark.age;
    // The transform moves with the node, so the way back to the birthplace is added, less the
    // scale still to be applied: at scale 2, a node now 10 further right shifts the spark by -5
    // here.
    if (options_.trails) centre = centre + (spark.born_at - position()) * (1 / scale().x);
    const Rect box{centre - Point{spark.size, spark.size} * 0.5F, {spark.size, spark.size}};
    const Color color = mix(options_.start_color, options_.end_color, share);
    device.draw(*texture, {{}, texture->pixels()}, box, transform,
                {color, paint.opacity * (1 - share), true});
  }
}

}  // namespace engine
