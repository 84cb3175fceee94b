/*
 * Declares the selectable row for an arena opponent, which keeps the shown data so that the arena
 * panel can start a fight with it.
 */
#pragma once

#include <memory>

#include "ui/items/SelectableItem.h"

class Image;
class Label;
class MonsterIconItem;
struct PlayerData;

/// An arena opponent and their girls.
class ChallengePlayerItem : public SelectableItem<ChallengePlayerItem, std::shared_ptr<PlayerData>> {
public:
    void Describe(Fields& field) override;

    // Null until OnInit has run. Copy the pointer to keep the data beyond the life of the row.
    const std::shared_ptr<PlayerData>& Data() const { return _data; }

private:
    void OnInit(const std::shared_ptr<PlayerData>& data) override;

    Handle<Image> _playerIcon, _playerDanImage;
    Handle<Label> _playerName, _playerLv, _playerDan, _powerPoint;
    // The template from which the rows of _iconItemList are filled.
    Handle<MonsterIconItem> _iconItem;
    Rows<MonsterIconItem> _iconItemList;
    std::shared_ptr<PlayerData> _data;
};
