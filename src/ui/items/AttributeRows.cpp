/*
 * Fills list rows that show equipment entries and attributes, taking names and values from the
 * config tables. Each binding looks up its row by id, and an unknown id hides the list row instead
 * of leaving old texts on it.
 */
#include "ui/items/AttributeRows.h"

#include "data/config/EquipTables.h"
#include "data/config/HeroTables.h"
#include "engine/core/Lists.h"
#include "engine/scene/Fields.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/layout/Layout.h"
#include "framework/TextHandle.h"
#include "ui/items/AttributeTexts.h"

std::string SuitName(int suitId) {
    // Every row of a suit's group is taken to carry its name, so the first will do. An id of 0 or
    // less skips the lookup.
    const EquipSuitCfg* row = suitId > 0 ? ElementOr(EquipSuitCfg::GetGroupDataListByGroupId("Group_id", suitId), 0) : nullptr;
    return TextHandle::GetText(row ? row->Name : "无");
}

void EntryAttrItem::Describe(Fields& field) {
    field("attrName", _attrName);
    field("attrValue", _attrValue);
    field("gradeImage", _gradeImage);
}

void EntryAttrItem::OnInit(const int& entryId) {
    const EquipEntryCfg* entry = EquipEntryCfg::GetDataById(entryId);
    if (!entry) return SetActive(false);
    _attrName->Text = TextHandle::GetAttrName(entry->Attr);
    _attrValue->Text = TextHandle::GetAttrValueStr(entry->Attr, entry->Num);
    _gradeImage->Picture = Sprite::Load("Sprites/EntryGrade/" + std::to_string(entry->Quality));
}

std::vector<AttrChange> SimpleAttrChangeItem::Parse(const std::vector<std::string>& texts) {
    // The text "3:120" becomes AttrId 3 and AttrValue 120; both comparison flags keep their
    // default of false.
    return ParseAttributeTexts<AttrChange, int>(texts);
}

void SimpleAttrChangeItem::Describe(Fields& field) {
    field("attrName", _attrName);
    field("attrValue", _attrValue);
    field("upGo", _upGo);
    field("downGo", _downGo);
}

void SimpleAttrChangeItem::OnInit(const AttrData& data) {
    const AttrCfg* attribute = AttrCfg::GetDataById(data.AttrId);
    if (!attribute) return SetActive(false);
    _attrName->Text = TextHandle::GetText(attribute->Name);
    _attrValue->Text = std::to_string(data.AttrValue);
    // IsEquals outranks IsUp: when it is set, both marks are hidden whatever IsUp says.
    if (_upGo) _upGo->SetActive(!data.IsEquals && data.IsUp);
    if (_downGo) _downGo->SetActive(!data.IsEquals && !data.IsUp);
    // The new texts and marks can change the widths, so the layout is rebuilt last.
    Layout::Rebuild(GetNode());
}
