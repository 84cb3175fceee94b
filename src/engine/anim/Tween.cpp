/*
 * Runs tweens and sequences from one list that Tweens owns. Update seeks each top-level tween to
 * its new time, and a sequence passes that time on to its steps. Killing only marks a tween as
 * dead; the list drops it at the end of Update, so callbacks may kill or start tweens while the
 * list is being walked.
 */
#include "engine/anim/Tween.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Clock.h"
#include "engine/core/Guard.h"

Tween& Tween::Run(const Object* target, float seconds, std::function<void(float)> apply) {
    Tween& tween = *Tweens::Instance()._tweens.emplace_back(std::make_unique<Tween>());
    tween._target = target;
    tween._duration = std::max(seconds, 0.0f);
    tween._apply = std::move(apply);
    return tween;
}

Tween& Tween::Value(const Object* target, float from, float to, float seconds, std::function<void(float)> set) {
    return Run(target, seconds, [=](float share) { set(std::lerp(from, to, share)); });
}

void Tween::Kill(const Object* target) {
    // Of returns a separate list, so callbacks that add tweens do not disturb this loop.
    for (Tween* tween : Tweens::Instance().Of(target)) tween->Kill();
}

void Tween::Complete(const Object* target) {
    for (Tween* tween : Tweens::Instance().Of(target)) tween->Complete();
}

Tween& Tween::SetEase(Ease ease) {
    _ease = ease;
    return *this;
}

Tween& Tween::Unscaled() {
    _unscaled = true;
    return *this;
}

Tween& Tween::OnUpdate(Action action) {
    _onUpdate = std::move(action);
    return *this;
}

Tween& Tween::OnComplete(Action action) {
    _onComplete = std::move(action);
    return *this;
}

Tween& Tween::Append(Tween& step) { return Nest(step, _duration); }

Tween& Tween::Join(Tween& step) { return Nest(step, _lastStepStart); }

Tween& Tween::AppendInterval(float seconds) { return Append(Delay(this, seconds)); }

Tween& Tween::AppendCallback(Action action) { return Append(Delay(this, 0).OnComplete(std::move(action))); }

// If A lasts 1 s, an appended B 2 s and a joined C 3 s, B and C both start at 1 and the sequence
// lasts 4 s. The step's length is read here, so a step must be complete before it is nested.
Tween& Tween::Nest(Tween& step, float startTime) {
    step._nested = true;
    step._startInSequence = _lastStepStart = startTime;
    _duration = std::max(_duration, startTime + step._duration);
    _steps.emplace_back(&step);
    return *this;
}

void Tween::Kill() {
    if (!IsAlive()) return;
    // Comes first, so that a Kill from within _onKill or a step returns at once.
    Expire();
    for (const Handle<Tween>& step : _steps) {
        if (step) step->Kill();
    }
    if (_onKill && !_target.IsGone()) _onKill();
}

void Tween::Seek(float time) {
    if (_target.IsGone()) Kill();
    if (!IsAlive()) return;
    _elapsed = time;
    const bool ends = time >= _duration;

    // Each callback may kill this tween or its target.
    const auto goesOn = [this] { return IsAlive() && !_target.IsGone(); };
    const bool sound = Guard("a tween", [&] {
        for (size_t i = 0; i < _steps.size() && goesOn(); ++i) {
            Tween* step = _steps[i];
            if (step && time >= step->_startInSequence)
                step->Seek(ends ? step->_duration : time - step->_startInSequence);
        }
        // A tween of no length always ends here, so the division never meets a zero duration.
        if (_apply && goesOn()) _apply(ends ? 1 : Evaluate(_ease, time / _duration));
        if (_onUpdate && goesOn()) _onUpdate();
    });
    if (sound && !ends) return;

    // Must be asked before Kill, after which the tween no longer counts as alive. A tween whose
    // callback threw is killed without completion unless it was at its end.
    const bool completes = ends && goesOn();
    Kill();
    if (completes && _onComplete) Guard("a tween's completion", _onComplete);
}

void Tweens::Update() {
    // A tween that a callback starts takes its first step in the next frame.
    for (size_t i = 0, count = _tweens.size(); i < count; ++i) {
        Tween& tween = *_tweens[i];
        // Its sequence seeks it; advancing it here too would move it twice.
        if (tween._nested) continue;
        tween.Seek(tween._elapsed + (tween._unscaled ? Clock::UnscaledDeltaTime() : Clock::DeltaTime()));
    }
    std::erase_if(_tweens, [](const auto& tween) { return !tween->IsAlive(); });
}

std::vector<Tween*> Tweens::Of(const Object* target) const {
    std::vector<Tween*> found;
    for (const auto& tween : _tweens) {
        if (target && tween->_target.Is(target)) found.push_back(tween.get());
    }
    return found;
}
