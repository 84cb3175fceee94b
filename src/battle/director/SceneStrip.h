#pragma once

#include <array>
#include <string>

#include "engine/core/Handle.h"

class Node;

// The endless background: two copies of one picture that leapfrog as they scroll.
class SceneStrip {
public:
    bool Exists() const { return _scenes[0] && _scenes[1]; }
    void Spawn(const std::string& spritePath);
    void Destroy();
    // Moves it to the left.
    void Scroll(float distance);

private:
    std::array<Handle<Node>, 2> _scenes;  // From left to right.
    float _size = 0;
};
