/*
 * Simulates and draws the particles of one emitter. Play empties the list and throws the burst;
 * each Update then moves the particles, drops those that have outlived their life and emits new
 * ones at the set rate, until the duration is over or Stop is called. Paint derives size and
 * fading from a particle's age alone, so it changes no state.
 */
#include "engine/anim/ParticleEmitter.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Clock.h"
#include "engine/core/Numbers.h"
#include "engine/core/Random.h"
#include "engine/render/Painter.h"

namespace {

/// The last part of its life, over which a particle fades.
constexpr float FadingShare = 0.4f;

/// Kept apart from the game's stream, so that what is merely shown cannot change a fight.
struct ParticleRandom : Singleton<ParticleRandom> {
    RandomGenerator Generator;
};

float Pick(Vec2 range) { return ParticleRandom::Instance().Generator.Range(range.x, range.y); }

}  // namespace

void ParticleEmitter::Describe(Fields& field) {
    Graphic::Describe(field);
    field("sprite", Picture);
    field("burst", Burst);
    field("rate", Rate);
    field("duration", Duration);
    field("life", Life);
    field("speed", Speed);
    field("angle", Angle);
    field("spin", Spin);
    field("diameter", Diameter);
    field("gravity", Gravity);
    field("drag", Drag);
    field("additive", Additive);
}

void ParticleEmitter::Play() {
    Clear();
    _time = _owed = 0;
    _emitting = true;
    for (int i = 0; i < Burst; ++i) Emit();
}

void ParticleEmitter::Update() {
    const float step = Clock::DeltaTime();
    for (Particle& particle : _particles) {
        particle.Age += step;
        // The exponential makes drag independent of the frame rate: two half steps slow a particle
        // as much as one whole step.
        particle.Velocity = particle.Velocity * std::exp(-Drag * step) - Vec2(0, Gravity * step);
        particle.Position += particle.Velocity * step;
        particle.Rotation += particle.Spin * step;
    }
    std::erase_if(_particles, [](const Particle& particle) { return particle.Age >= particle.Life; });

    if (!_emitting) return;
    // Carries the fraction of a particle over to later frames. At a rate of 10 and steps of 0.016
    // s, each frame owes 0.16, so the seventh reaches 1.12, emits one and keeps 0.12.
    for (_owed += Rate * step; _owed >= 1; --_owed) Emit();
    _time += step;
    if (Duration > 0 && _time >= Duration) Stop();
}

void ParticleEmitter::Emit() {
    const Vec2 place = GetNode().LocalRect().At({Pick({0, 1}), Pick({0, 1})});
    // The scale of 1 makes this a unit vector, so the speed picked below is the particle's real
    // speed.
    const Vec2 heading = Transform::From({}, Vec2(1), Pick(Angle)).XAxis;
    // Particles that do not spin all start upright; the others start at a random angle.
    const float rotation = Spin == Vec2{} ? 0 : Pick({0, 360});
    _particles.push_back({place, heading * Pick(Speed), rotation, Pick(Spin), 0, Pick(Life)});
}

void ParticleEmitter::Paint(Painter& painter) const {
    if (_particles.empty()) return;
    // Keeps the picture's proportions with Diameter as the width: a 200 by 100 sprite gives (1,
    // 0.5).
    const Vec2 shape(1, Picture ? Picture->Size.y / Picture->Size.x : 1);
    const TextureRegion region = painter.Region(Picture, shape * std::max(Diameter.x, Diameter.y));
    for (const Particle& particle : _particles) {
        const float lived = Fraction(particle.Age, particle.Life);
        Polygon quad({shape * -0.5f, shape * 0.5f}, region.UV);
        quad.Apply(
            Transform::From(particle.Position, Vec2(glm::mix(Diameter.x, Diameter.y, lived)), particle.Rotation));
        // Full alpha until 0.6 of the life, then a straight fade: at 0.8 it is (1 - 0.8) / 0.4, or
        // half.
        painter.Draw(region, quad, Tint.WithAlpha(Tint.A * Clamp01((1 - lived) / FadingShare)),
                     Additive ? Painter::Blend::Add : Painter::Blend::Over);
    }
}
