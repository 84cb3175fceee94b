#pragma once

#include <memory>

/// Tells whether an Object still lives, and stays safe to ask after the object is gone.
class Lifeline {
public:
    Lifeline() = default;
    explicit Lifeline(const std::shared_ptr<void>& life) : _life(life) {}

    bool IsAlive() const { return !_life.expired(); }

private:
    std::weak_ptr<void> _life;
};

/// The base of everything that a Handle can point at or that can own a listener, tween, timer or routine.
class Object {
public:
    Object() = default;
    // A copy is a new object with a life of its own.
    Object(const Object&) {}
    Object& operator=(const Object&) { return *this; }
    virtual ~Object() = default;

    bool IsAlive() const { return _life != nullptr; }
    Lifeline Watch() const { return Lifeline(_life); }

protected:
    /// Ends the object's life ahead of its destructor.
    void Expire() { _life.reset(); }

private:
    std::shared_ptr<void> _life = std::make_shared<char>();
};

/// Whom a callback belongs to. One that belongs to nobody (nullptr) never lapses.
class Owner {
public:
    Owner(const Object* object = nullptr) : _object(object), _lifeline(object ? object->Watch() : Lifeline()) {}

    bool IsGone() const { return _object && !_lifeline.IsAlive(); }
    bool Is(const Object* object) const { return _object == object && !IsGone(); }

private:
    const Object* _object;
    Lifeline _lifeline;
};
