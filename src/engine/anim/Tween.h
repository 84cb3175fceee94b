#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/anim/Ease.h"
#include "engine/core/Action.h"
#include "engine/core/Color.h"
#include "engine/core/Geometry.h"
#include "engine/core/Handle.h"
#include "engine/core/Singleton.h"

class CanvasGroup;
class Graphic;
class Image;
class Node;

/// A change spread over time. It starts by itself, from the value that it finds at its first step, and dies with
/// its target. Set it up where it is made, and keep a Handle<Tween> if you need it later:
///
///     Tween::Scale(node, Vec2(1), 0.25f).SetEase(Ease::OutCirc).Unscaled().OnComplete([this] { Rise(); });
///
/// The callbacks run only while the target lives.
class Tween : public Object {
public:
    /// Calls apply(share) with the eased share of the way, from 0 to 1.
    static Tween& Run(const Object* target, float seconds, std::function<void(float)> apply);
    static Tween& Value(const Object* target, float from, float to, float seconds, std::function<void(float)> set);
    static Tween& Delay(const Object* target, float seconds) { return Run(target, seconds, nullptr); }

    static Tween& Scale(Node* node, Vec2 to, float seconds);
    static Tween& MoveAnchored(Node* node, Vec2 to, float seconds);
    static Tween& MoveLocal(Node* node, Vec2 to, float seconds);
    static Tween& MoveWorld(Node* node, Vec2 to, float seconds);
    /// Jolts the node that many times about its place, each time back the other way, up to `randomness` degrees off,
    /// from `strength` away down to rest; puts it back when killed too.
    static Tween& Shake(Node* node, float strength, float seconds, int jolts, float randomness = 90);
    static Tween& Fade(CanvasGroup* group, float alpha, float seconds);
    static Tween& Fade(Graphic* graphic, float alpha, float seconds);
    static Tween& Tint(Graphic* graphic, Color to, float seconds);
    static Tween& Fill(Image* image, float amount, float seconds);

    /// An empty tween that plays those given to Append and Join on its own clock.
    static Tween& Sequence(const Object* target) { return Delay(target, 0).SetEase(Ease::Linear); }

    /// Stops a target's tweens where they are, without their completion.
    static void Kill(const Object* target);
    /// Jumps a target's tweens to their end and runs their completion.
    static void Complete(const Object* target);

    Tween& SetEase(Ease ease);
    Tween& Unscaled();
    Tween& OnUpdate(Action action);
    Tween& OnComplete(Action action);

    /// Plays the step after all that the sequence holds so far.
    Tween& Append(Tween& step);
    /// Plays the step beside the one appended last.
    Tween& Join(Tween& step);
    Tween& AppendInterval(float seconds);
    Tween& AppendCallback(Action action);

    void Kill();
    void Complete() { Seek(_duration); }

private:
    friend class Tweens;

    Tween& Nest(Tween& step, float startTime);
    void Seek(float time);

    Owner _target;
    std::function<void(float)> _apply;
    Action _onUpdate, _onComplete, _onKill;
    std::vector<Handle<Tween>> _steps;
    Ease _ease = Ease::OutQuad;
    float _duration = 0;
    float _elapsed = 0;
    float _startInSequence = 0;
    float _lastStepStart = 0;
    bool _unscaled = false;
    bool _nested = false;
};

/// Owns the tweens and advances them once a frame.
class Tweens : public Singleton<Tweens> {
public:
    void Update();
    size_t Count() const { return _tweens.size(); }

private:
    friend class Tween;

    std::vector<Tween*> Of(const Object* target) const;

    std::vector<std::unique_ptr<Tween>> _tweens;
};
