/*
 * Looks on each update for the underlined run of the description under the pointer, and puts the
 * tip box at the first character of that run or hides it if there is none. SetText has to supply a
 * skill first; without one no lookup is made.
 */
#include "screens/hero/skills/UISkillTipsExtend.h"

#include <optional>

#include "data/config/SkillTables.h"
#include "engine/host/Input.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Node.h"
#include "engine/text/RichText.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Selectable.h"
#include "framework/TextHandle.h"

namespace {

/// The cell of the first character of the keyword at a point of the label.
std::optional<Rect> KeywordStartAt(const Label& label, Vec2 point) {
    const StyledText text = RichText::Parse(label.Text);
    // `start` is moved past each character that is not underlined, so it marks the beginning of
    // the current run. With 4 to 7 underlined, index 3 sets it to 4, and a pointer on 6 returns
    // the cell of 4.
    for (size_t index = 0, start = 0; index < text.size(); ++index) {
        if (!text[index].Underline) {
            start = index + 1;
        } else if (label.CharacterRect(index).Contains(point)) {
            return label.CharacterRect(start);
        }
    }
    return std::nullopt;
}

}  // namespace

void UISkillTipsExtend::Describe(Fields& field) { field("tips", Tips); }

void UISkillTipsExtend::SetText(const SkillCfg* cfg) {
    _cfg = cfg;
    GetComponent<Label>()->Text = cfg ? TextHandle::GetText(cfg->Res) : "";
}

void UISkillTipsExtend::Awake() { Tips->GetNode().Parent()->SetActive(false); }

void UISkillTipsExtend::Update() {
    const Vec2 pointer = PointerEvent{Input::Instance().PointerPosition()}.PointIn(GetNode());
    const std::optional<Rect> start = _cfg ? KeywordStartAt(*GetComponent<Label>(), pointer) : std::nullopt;
    Node& box = *Tips->GetNode().Parent();
    box.SetActive(start.has_value());
    if (start) box.SetWorldPosition(GetNode().WorldTransform().Bounds(*start).Max);
}
