#pragma once

#include "data/town/BuildingData.h"
#include "engine/scene/Component.h"

/// One building's page of the building screen: its workers, and whatever it produces.
class BuildingPage : public Component {
public:
    /// Works while the page is hidden too. A building that the server has not described yet has no slots or workers.
    void Init();

    const E_BuildingType Type;

protected:
    explicit BuildingPage(E_BuildingType type) : Type(type) {}

    virtual void Show(const BuildingData& building) = 0;
    void ShowWorkers(const BuildingData& building) const;
};

/// The page of a building that makes recipes to order.
class WorkshopPage : public BuildingPage {
protected:
    using BuildingPage::BuildingPage;

    void Show(const BuildingData& building) override;
};

/// The page of a building that fills a store by itself. Without a slot it keeps its meter as it was, and its workers
/// too, but for the bank's.
class GatheringPage : public BuildingPage {
protected:
    using BuildingPage::BuildingPage;

    void Show(const BuildingData& building) override;
};

struct SmithyPanel : WorkshopPage {
    SmithyPanel() : WorkshopPage(E_BuildingType::Smithy) {}
};

struct LibraryPanel : WorkshopPage {
    LibraryPanel() : WorkshopPage(E_BuildingType::Library) {}
};

struct WritingRoomPanel : WorkshopPage {
    WritingRoomPanel() : WorkshopPage(E_BuildingType::WritingRoom) {}
};

struct BankPanel : GatheringPage {
    BankPanel() : GatheringPage(E_BuildingType::Bank) {}
};

struct TimberMillPanel : GatheringPage {
    TimberMillPanel() : GatheringPage(E_BuildingType::TimberMill) {}
};

struct QuarryPanel : GatheringPage {
    QuarryPanel() : GatheringPage(E_BuildingType::Quarry) {}
};

struct GameLandPanel : GatheringPage {
    GameLandPanel() : GatheringPage(E_BuildingType::GameLand) {}
};
