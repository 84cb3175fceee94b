#pragma once

#include "ui/base/UIPopupBase.h"
#include "ui/base/UISimpleItem.h"

class Label;
struct EquipSuitCfg;

/// What a suit gives from some number of pieces on.
class SuitItem : public UISimpleItem<const EquipSuitCfg*> {
public:
    void Describe(Fields& field) override;

    /// Colours the row by whether the hero wears that many.
    void SetSuitState();

protected:
    void OnInit(const EquipSuitCfg* const& cfg) override;

private:
    Handle<Label> _desText, _lvText;
    const EquipSuitCfg* _cfg = nullptr;
};

/// A suit's bonuses, and which of them the hero has. Arguments: {suit id}.
class UISuitPanel : public UIPopupBase {
protected:
    void AddUIListeners() override;
    void OnOpen(const Args& args) override;

private:
    Rows<SuitItem> _itemList;
};
