#include "screens/hero/role/SimpleAttrItem.h"

#include "data/config/HeroTables.h"
#include "engine/core/Console.h"
#include "engine/core/Lists.h"
#include "engine/scene/Fields.h"
#include "engine/widgets/Label.h"
#include "framework/TextHandle.h"

std::vector<AttrLine> SimpleAttrItem::Parse(const std::vector<std::string>& texts) {
    std::vector<AttrData> attributes;
    for (const std::string& text : texts) {
        const std::vector<std::string> pieces = Split(text, ':');
        const auto id = ParseNumber<int>(pieces.front());
        const auto value = ParseNumber<float>(ElementOr(pieces, 1));
        if (id && value) {
            attributes.push_back({.AttrId = *id, .Value = *value});
        } else {
            Console::Error("属性配置错误:{}", text);
        }
    }
    return attributes;
}

void SimpleAttrItem::Describe(Fields& field) {
    field("attrName", _attrName);
    field("attrValue", _attrValue);
    field("modifierValue", _modifierValue);
    field("useSymbol", _useSymbol);
}

void SimpleAttrItem::OnInit(const AttrData& data) {
    const AttrCfg* attribute = AttrCfg::GetDataById(data.AttrId);
    if (!attribute) return SetActive(false);
    _attrName->Text = TextHandle::GetText(attribute->Name);
    _attrValue->Text = ToText(data.Value);
    if (!_modifierValue) return;
    _modifierValue->Text = data.ModifierValue == 0 ? "" : Format("{0}{1}", _useSymbol ? "+" : "", data.ModifierValue);
}
