#pragma once

#include <string>

#include "ui/base/UIPanelBase.h"

/// A poster that opens a web page. Arguments: its `const Sprite*` and the page's address.
class UIActivityPanel : public UIPanelBase {
private:
    void AddUIListeners() override;
    void OnInit() override { Type = E_PanelType::Forever; }
    void OnOpen(const Args& args) override;

    std::string _url;
};
