// An endless glow of short-lived sparks around a point.
#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/node.h"
#include "engine/random.h"

namespace engine {

class Image;

struct ParticleOptions {
  std::string_view picture;
  Seconds life = 1;  // each spark lives up to a quarter of a second longer
  float size = 30;
  float size_variance = 10;
  Color start_color{194, 64, 31};
  Color end_color = kBlack;
  bool trails = true;  // whether sparks stay behind when the node moves
};

class Particles : public Node {
 public:
  explicit Particles(const ParticleOptions& options);

 protected:
  void advance() override;
  void paint(Device& device, const Transform& transform, const Paint& paint) override;

 private:
  struct Spark {
    Point born_at;  // the node's position then
    Point velocity;
    float size;
    float life;
    float age = 0;
  };

  ParticleOptions options_;
  std::shared_ptr<Image> image_;
  std::vector<Spark> sparks_;
  Random random_{0};  // its own, so that looks never change the course of a game
};

}  // namespace engine
