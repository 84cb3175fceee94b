#pragma once

#include <string>

#include "engine/scene/Fields.h"
#include "engine/widgets/Label.h"

/// A count against what an upgrade needs, coloured by whether it is enough.
class UpgradeNeedItem : public Component {
public:
    void Describe(Fields& field) override {
        field("countText", Text_UpgradeNeedItemCount);
        field("greenColor", GreenColor);
        field("redColor", RedColor);
    }

    void Init(int /*itemId*/, int curCount, int maxCount) const {
        const std::string& color = curCount < maxCount ? RedColor : GreenColor;
        Text_UpgradeNeedItemCount->Text = Format("<color=#{0}>{1}</color>/{2}", color, curCount, maxCount);
    }

private:
    Handle<Label> Text_UpgradeNeedItemCount;
    /// As "RRGGBB".
    std::string GreenColor = "3A8A2E", RedColor = "C2321E";
};
