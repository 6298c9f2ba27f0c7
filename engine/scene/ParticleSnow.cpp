/*
 * Emits a fixed number of textured particles, moves and fades them, and draws the live ones as one
 * batch of quads. Each update first turns elapsed time into new particles, then moves and ages all
 * live ones, erases the dead and may take the node out of its parent. Emission counts upwards
 * only, so a particle that dies makes no room for another.
 */
#include "stage/scene/ParticleSnow.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "stage/core/Director.h"
#include "stage/platform/Random.h"

namespace stage {
namespace {

// -1 .. 1
float spread() { return static_cast<float>(random::lrand48()) / 1073741823.5f - 1.0f; }

}  // namespace

ParticleSnow* ParticleSnow::createWithTotalParticles(unsigned total) {
  auto* p = new ParticleSnow();
  if (!p->initWithTotalParticles(total)) {
    p->release();
    return nullptr;
  }
  p->autorelease();
  return p;
}

bool ParticleSnow::initWithTotalParticles(unsigned total) {
  if (!init()) return false;
  total_ = total;
  particles_.reserve(total);
  // Half the width is enough because spread() covers both signs: in a window 768 wide, x offsets
  // run from -384 to 384.
  posVar_ = Vec2(Director::instance().winSize().width / 2, 0);
  scheduleUpdate();  // starts when the system enters a running scene
  return true;
}

// A negative duration leaves the total as the only limit. With a total of 0 the system is never
// active and counts as finished at once.
bool ParticleSnow::isActive() const { return emitted_ < total_ && (duration_ < 0 || elapsed_ < duration_); }

void ParticleSnow::emit() {
  Particle p;
  p.pos = Vec2(position_.x + posVar_.x * spread(), position_.y + posVar_.y * spread());
  const float speed = 5 + 1 * spread();
  const float angle = (-90 + 5 * spread()) * std::numbers::pi_v<float> / 180;
  p.velocity = Vec2(std::cos(angle) * speed, std::sin(angle) * speed);
  p.life = std::max(0.0f, 45 + 15 * spread());
  p.size = std::max(0.0f, 10 + 5 * spread());
  p.alpha = 1;
  // Fading is tied to life: 45 s gives -1/45 per second, so alpha reaches 0 as the particle dies.
  // The test avoids dividing by a zero life.
  p.alphaStep = p.life > 0 ? -1 / p.life : 0;
  particles_.push_back(p);
  ++emitted_;
}

void ParticleSnow::update(float dt) {
  if (isActive()) {
    emitCounter_ += dt;
    const float interval = 1 / emissionRate_;
    // The first particle comes at once; then one per 1/rate seconds.
    if (emitted_ == 0) {
      emit();
      emitCounter_ = 0;
    }
    // The remainder carries over, so the rate does not depend on the frame rate: at 10 per second,
    // a counter of 0.25 emits two and keeps about 0.05.
    while (emitted_ < total_ && emitCounter_ >= interval) {
      emitCounter_ -= interval;
      emit();
    }
    elapsed_ += dt;
  }
  for (auto& p : particles_) {
    p.velocity = Vec2(p.velocity.x + gravity_.x * dt, p.velocity.y + gravity_.y * dt);
    p.pos = Vec2(p.pos.x + p.velocity.x * dt, p.pos.y + p.velocity.y * dt);
    p.life -= dt;
    p.alpha = std::max(0.0f, p.alpha + p.alphaStep * dt);
  }
  std::erase_if(particles_, [](const Particle& p) { return p.life <= 0; });
  // Must stay the last statement, since the node may not outlive its removal from the parent.
  if (autoRemove_ && isFinished() && parent_ != nullptr) removeFromParent(true);
}

void ParticleSnow::visit(Renderer& renderer, const AffineTransform& parentToWorld) {
  if (!visible_) return;
  if (texture_ && !particles_.empty()) {
    std::vector<Quad> quads;
    quads.reserve(particles_.size());
    for (const auto& p : particles_) {
      const float hw = p.size * scaleX_ / 2, hh = p.size * scaleY_ / 2;
      const auto a = static_cast<std::uint8_t>(std::lround(p.alpha * opacity_));
      // White faded by alpha, premultiplied.
      auto corner = [&](float dx, float dy, float u, float v) {
        const Vec2 w = parentToWorld.apply(Vec2(p.pos.x + dx, p.pos.y + dy));
        return QuadVertex{w.x, w.y, u, v, a, a, a, a};
      };
      quads.push_back({corner(-hw, -hh, 0, 1), corner(hw, -hh, 1, 1), corner(-hw, hh, 0, 0), corner(hw, hh, 1, 0)});
    }
    renderer.drawQuads(texture_.get(), blend_, quads.data(), quads.size());
  }
  Node::visit(renderer, parentToWorld);  // children, if any (the node itself draws nothing more)
}

}  // namespace stage
