#pragma once

#include <any>
#include <functional>
#include <string>
#include <vector>

#include "engine/scene/Node.h"

/// The item tip's operation buttons. It also knows the tip's other buttons, since a press on none of them closes it.
class UIItemTipOpBtnGroup : public Component {
public:
    class TipOpData {
    public:
        using Operation = std::function<void(const std::any& object)>;

        TipOpData(std::string text, std::any object, Operation operation)
            : BtnText(std::move(text)), _opObj(std::move(object)), _btnFunc(std::move(operation)) {}

        /// Runs the operation and closes the tip.
        void OnClick() const;

        const std::string BtnText;

    private:
        std::any _opObj;
        Operation _btnFunc;
    };

    void Describe(Fields& field) override;

    void Init() { _btnTemplate->SetActive(false); }
    /// Replaces the operation buttons; without any, the group hides.
    void Show(const std::vector<TipOpData>& operations);
    void AddBtn(Node& button) { _allBtn.emplace_back(&button); }
    bool IsPressOnBtn(Vec2 screenPoint) const;

private:
    Handle<Node> _layoutRoot, _btnTemplate;
    std::vector<Handle<Node>> _allBtn;
    /// Those of the buttons that Show made.
    std::vector<Handle<Node>> _clones;
};
