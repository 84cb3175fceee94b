/*
 * Turns attribute texts into lines and fills one row with the translated name, the value and the
 * bonus.
 */
#include "screens/hero/role/SimpleAttrItem.h"

#include "data/config/HeroTables.h"
#include "engine/scene/Fields.h"
#include "engine/widgets/Label.h"
#include "framework/TextHandle.h"
#include "ui/items/AttributeTexts.h"

std::vector<AttrLine> SimpleAttrItem::Parse(const std::vector<std::string>& texts) {
    return ParseAttributeTexts<AttrLine, float>(texts);
}

void SimpleAttrItem::Describe(Fields& field) {
    field("attrName", _attrName);
    field("attrValue", _attrValue);
    field("modifierValue", _modifierValue);
    field("useSymbol", _useSymbol);
}

void SimpleAttrItem::OnInit(const AttrData& data) {
    const AttrCfg* attribute = AttrCfg::GetDataById(data.AttrId);
    // An id without a table row hides the whole item.
    if (!attribute) return SetActive(false);
    _attrName->Text = TextHandle::GetText(attribute->Name);
    _attrValue->Text = ToText(data.Value);
    // The bonus label is optional. A bonus of 0 writes an empty text rather than skipping the
    // label, so a reused row keeps nothing from its last binding.
    if (!_modifierValue) return;
    _modifierValue->Text = data.ModifierValue == 0 ? "" : Format("{0}{1}", _useSymbol ? "+" : "", data.ModifierValue);
}
