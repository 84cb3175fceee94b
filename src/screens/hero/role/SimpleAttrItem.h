#pragma once

#include <string>
#include <vector>

#include "ui/base/UISimpleItem.h"

class Label;

struct AttrLine {
    int AttrId = 0;
    float Value = 0;
    float ModifierValue = 0;
};

/// One attribute: its name, its value as a plain number and, unless that is 0, a bonus.
class SimpleAttrItem : public UISimpleItem<AttrLine> {
public:
    using AttrData = AttrLine;

    /// From "id:value" texts, without bonuses. A malformed text is logged and left out.
    static std::vector<AttrData> Parse(const std::vector<std::string>& texts);

    void Describe(Fields& field) override;

protected:
    void OnInit(const AttrData& data) override;

private:
    Handle<Label> _attrName, _attrValue, _modifierValue;
    bool _useSymbol = true;
};
