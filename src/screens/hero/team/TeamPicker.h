#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <vector>

#include "screens/hero/team/UIMonsterIconItem.h"
#include "ui/UIManager.h"

/// One place of a team, with a button that takes its girl out.
class GirlTeamSlotItem : public Component {
public:
    void Describe(Fields& field) override;

    /// Null empties the slot.
    void Init(BagItemPtr girl);
    void SetRemoveCallback(std::function<void(const BagItem&)> callback) { _removeCallback = std::move(callback); }
    const BagItemPtr& Item() const { return _item; }

private:
    void Awake() override;
    void OnClickRemove();

    Handle<Image> _avatarImage;
    Handle<Label> _nameText, _lvText;
    Handle<Button> _removeBtn;
    Handle<Node> _root;
    BagItemPtr _item;
    std::function<void(const BagItem&)> _removeCallback;
};

/// The part that the arena's and the tower's team editors share: the slots below its node, and the roster to fill
/// them from.
class TeamPicker : public Component {
public:
    void Describe(Fields& field) override;

    /// Shows a team of the store, and from then on edits it in place. `onChanged` runs now and after every change.
    void Edit(std::span<std::string> team, Action onChanged);
    int64_t GirlsPower() const;

private:
    void OnSelectItem(const UIMonsterIconItem& icon);
    void RemoveGirlTeamPos(const BagItem& girl);
    void ShowTeam();

    Handle<Node> _girlRoot, _emptyGo;
    std::vector<Handle<GirlTeamSlotItem>> _slotItemList;
    Items<UIMonsterIconItem> _iconItemList;
    std::span<std::string> _team;
    Action _onChanged;
};
