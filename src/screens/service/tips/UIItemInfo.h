#pragma once

#include <functional>
#include <string>

#include "engine/scene/Node.h"

class Image;
class Label;
class ScrollView;
struct PointerEvent;

/// A general item cell, any of whose widgets may be missing. It reports clicks and hovering, and after a long press
/// its picture can be dragged about; other drags go on to its list.
class UIItemInfo : public Component {
public:
    using IdCallback = std::function<void(int id)>;
    using HoverCallback = std::function<void(int id, bool isInside)>;
    /// Asked at both ends of a drag whether the picture is to be lifted out of the cell, or put back.
    using DragCallback = std::function<bool(int id, bool isBegin, Vec2 screenPoint)>;

    void Describe(Fields& field) override;

    void Init(int id);
    int ID() const { return _id; }
    Vec2 IconPos() const;
    Node& GetRootRectTransform() const { return GetNode(); }

    void SetClickCallback(IdCallback callback) { _clickCallback = std::move(callback); }
    void SetHoverCallback(HoverCallback callback) { _hoverCallback = std::move(callback); }
    void SetDragCallback(DragCallback callback) { _dragStateCallback = std::move(callback); }
    void InheritScrollRectEvent(ScrollView* view);

    void SetBg(const std::string& spritePath) const;
    void SetIcon(const std::string& spritePath) const;
    void SetGrade(const std::string& spritePath) const;
    void SetItemName(const std::string& name) const;
    void SetItemDesc(const std::string& description) const;
    void SetItemCount(int count, bool needPrefix, bool show) const;
    void SetSelectState(bool isSelected) const { ShowMark(_selectTagGo, isSelected); }
    virtual void SetLockState(bool isLocked) const { ShowMark(_lockGo, isLocked); }
    void SetSpecialGoState(bool isSpecial) const { ShowMark(_specialGo, isSpecial); }
    void SetEquipState(bool isWorn) const { ShowMark(_equipGo, isWorn); }

    /// Fades the background, while a copy of the icon burns away in that direction.
    void Dissolution(Vec2 dir) const;

private:
    static void ShowMark(Node* mark, bool shown);

    template <class Source>
    void ListenTo(Source& source);
    void OnClick() const;
    void OnPointerEnter() const;
    void OnPointerExit() const;
    void OnPointerPress();
    void OnPointerRelease();
    void OnBeginDrag(const PointerEvent& event);
    void OnDrag(const PointerEvent& event) const;
    void OnEndDrag(const PointerEvent& event);
    Routine Hold();
    void StopHold() const;
    bool IsCarried() const { return _isLongPress && _dragStateCallback; }

    Handle<Image> _bgImage, _iconImage, _gradeImage;
    Handle<Label> _itemNameText, _itemDescText, _itemCountText;
    /// It takes the input, and is what is dragged.
    Handle<Node> _interactiveGo;
    Handle<Node> _selectTagGo, _lockGo, _equipGo, _specialGo;
    int _id = 0;
    IdCallback _clickCallback;
    HoverCallback _hoverCallback;
    DragCallback _dragStateCallback;
    Handle<ScrollView> _cachedScrollRect;
    bool _isDragging = false;
    bool _isLongPress = false;
    Handle<RunningRoutine> _hold;
};
