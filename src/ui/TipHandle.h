#pragma once

#include <string>

#include "engine/core/Action.h"

/// The two ways to tell the player something outside a screen's own widgets.
class TipHandle {
public:
    /// A floating toast, from a text id or a literal text. Tags in it are shown as they stand.
    static void ShowSmallTip(const std::string& text);

    /// The confirm dialog. Both buttons close it and then run their action. A request is dropped while it is open.
    static void ShowEnterTip(std::string title, std::string content, Action enterAction, bool showCancel,
                             Action cancelAction = nullptr, bool showAnim = true, bool isTransparentBg = true,
                             bool showVideoIcon = false);
};
