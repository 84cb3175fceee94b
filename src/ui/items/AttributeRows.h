#pragma once

#include <string>
#include <vector>

#include "ui/base/UISimpleItem.h"

class Image;
class Label;

/// Localized; "无" for a piece without a suit.
std::string SuitName(int suitId);

/// One entry of a piece of equipment, by its EquipEntryCfg id.
class EntryAttrItem : public UISimpleItem<int> {
public:
    void Describe(Fields& field) override;

protected:
    void OnInit(const int& entryId) override;

private:
    Handle<Label> _attrName, _attrValue;
    Handle<Image> _gradeImage;
};

struct AttrChange {
    int AttrId = 0;
    int AttrValue = 0;
    bool IsEquals = false;
    bool IsUp = false;
};

/// One attribute and, where the row has the marks, whether it is higher or lower than the one it is compared with.
class SimpleAttrChangeItem : public UISimpleItem<AttrChange> {
public:
    using AttrData = AttrChange;

    /// From "id:value" texts, without a comparison. A malformed text is logged and left out.
    static std::vector<AttrData> Parse(const std::vector<std::string>& texts);

    void Describe(Fields& field) override;

protected:
    void OnInit(const AttrData& data) override;

private:
    Handle<Label> _attrName, _attrValue;
    Handle<Node> _upGo, _downGo;
};
