#pragma once

#include <vector>

#include "engine/render/Graphic.h"
#include "engine/render/Sprite.h"

/// Throws out small sprites that fly, turn, change size and fade. They live in the node's own space and units, and
/// are born anywhere in its rectangle. It plays whenever it is enabled.
class ParticleEmitter : public Graphic {
public:
    void Describe(Fields& field) override;
    void Paint(Painter& painter) const override;

    /// Starts over, without the particles of an earlier run.
    void Play();
    /// Emits no more; those in flight live on.
    void Stop() { _emitting = false; }
    void Clear() { _particles.clear(); }
    size_t Count() const { return _particles.size(); }

    const Sprite* Picture = nullptr;
    int Burst = 0;       ///< Particles at the start.
    float Rate = 0;      ///< Particles per second after that ...
    float Duration = 0;  ///< ... for so many seconds; 0 is for ever.
    Vec2 Life{0.5f};     ///< This and the next three are ranges to draw from.
    Vec2 Speed{};
    Vec2 Angle{0, 360};  ///< Of flight, in degrees counter-clockwise from the right.
    Vec2 Spin{};         ///< Degrees per second.
    Vec2 Diameter{1};    ///< At birth and at death.
    float Gravity = 0;
    float Drag = 0;  ///< The share of its speed that a particle loses, per second.
    bool Additive = false;

protected:
    void OnEnable() override { Play(); }

private:
    struct Particle {
        Vec2 Position, Velocity;
        float Rotation, Spin, Age, Life;
    };

    void Update() override;
    void Emit();

    std::vector<Particle> _particles;
    float _time = 0;
    float _owed = 0;
    bool _emitting = false;
};
