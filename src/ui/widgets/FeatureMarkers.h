#pragma once

#include "data/config/Enums.h"
#include "engine/scene/Component.h"

class Toggle;

/// Shows a node once a feature is open. Like LockGo, it looks at the gate only when it is enabled.
class UnlockGo : public Component {
public:
    void Describe(Fields& field) override;

private:
    void OnEnable() override;

    E_FunctionType _functionType{};
    Handle<Node> _go;
};

/// Shows a lock, and holds a toggle still, until a feature is open.
class LockGo : public Component {
public:
    void Describe(Fields& field) override;

private:
    void OnEnable() override;

    E_FunctionType _functionType{};
    Handle<Node> _lockGo;
    Handle<Toggle> _toggle;
};
