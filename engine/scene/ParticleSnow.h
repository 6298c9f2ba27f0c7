#pragma once
// Falling snow (or hair): a particle system with a fixed total. Particles start around the system's
// position (spread +- half the window width in x), fall at 5 +- 1 units/s at -90 +- 5 degrees and
// accelerate with the gravity; each lives 45 +- 15 s, keeps its size (10 +- 5) and fades from opaque
// white to transparent over its life. 10 are emitted per second until the total is out or the emission
// duration is over (-1: no end). Non-additive (premultiplied) blending.
//
// Particles move freely in the parent's space: once emitted they stay where they fall even if the
// system moves. The node's scale multiplies their drawn size only (not the spread), so a system
// scaled 4 shows bigger hairs where the unscaled one would. Random numbers come from
// stage::random::lrand48, so seeded tests repeat exactly.
//
//   auto* burst = ParticleSnow::createWithTotalParticles(1);
//   burst->setTexture(TextureCache::instance().addImage("tiger_hair_particle_0.png"));
//   burst->setPosition(comb->position());
//   burst->setGravity(Vec2(100 - x, -y));
//   burst->setDuration(1);
//   burst->setScale(4);
//   burst->setAutoRemoveOnFinish(true);
//   layer->addChild(burst, 0);
#include <vector>

#include "stage/render/Renderer.h"
#include "stage/render/Texture2D.h"
#include "stage/scene/Node.h"

namespace stage {

class ParticleSnow : public Node {
 public:
  static constexpr float kInfinite = -1;

  static ParticleSnow* createWithTotalParticles(unsigned total);
  bool initWithTotalParticles(unsigned total);

  const TexturePtr& texture() const { return texture_; }
  void setTexture(TexturePtr texture) { texture_ = std::move(texture); }
  const Vec2& gravity() const { return gravity_; }
  void setGravity(const Vec2& g) { gravity_ = g; }
  float duration() const { return duration_; }
  void setDuration(float seconds) { duration_ = seconds; }
  bool isAutoRemoveOnFinish() const { return autoRemove_; }
  void setAutoRemoveOnFinish(bool remove) { autoRemove_ = remove; }
  const Vec2& posVar() const { return posVar_; }
  void setPosVar(const Vec2& v) { posVar_ = v; }
  const BlendFunc& blendFunc() const { return blend_; }
  void setBlendFunc(const BlendFunc& b) { blend_ = b; }

  unsigned totalParticles() const { return total_; }
  unsigned emittedCount() const { return emitted_; }
  std::size_t particleCount() const { return particles_.size(); }
  // Still emitting: the duration is not over and not every particle has been emitted.
  bool isActive() const;
  // Emission is over and every particle has died.
  bool isFinished() const { return !isActive() && particles_.empty(); }

  struct Particle {
    Vec2 pos;       // parent space
    Vec2 velocity;  // units per second
    float size = 0;
    float life = 0;       // seconds left
    float alpha = 1;      // 0..1
    float alphaStep = 0;  // per second
  };
  const std::vector<Particle>& particles() const { return particles_; }

  void update(float dt) override;
  void visit(Renderer& renderer, const AffineTransform& parentToWorld) override;

 private:
  void emit();

  unsigned total_ = 0;
  unsigned emitted_ = 0;
  TexturePtr texture_;
  Vec2 gravity_{0, -1};
  Vec2 posVar_;
  float duration_ = kInfinite;
  float elapsed_ = 0;
  float emitCounter_ = 0;
  float emissionRate_ = 10;
  bool autoRemove_ = false;
  BlendFunc blend_ = BlendFunc::premultiplied();
  std::vector<Particle> particles_;
};

}  // namespace stage
