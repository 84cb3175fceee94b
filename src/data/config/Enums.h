#pragma once

#include <cstdint>

// The tables and the server carry these values as integers: never reorder them.

enum class ItemType : std::uint8_t {
    None,
    Currency,
    Equip,
    SkillChip,
    MonsterGirlEquip,
    MonsterGirlEgg,
    Box,
    SuitStone,
    GirlExp,
    RandomBox,
    Materials,
    QuestProgressPoint,
    MonsterGirl = 97,
    ExpBox = 99
};

/// Weapon to Ring are the hero's slots.
enum class E_SlotType {
    Weapon = 1,
    Armor,
    Pants,
    Gloves,
    Helmet,
    Boots,
    Necklace,
    Ring,
    GirlWeapon,
    GirlArmor,
    GirlRing
};

enum class E_BuildingType { None, Smithy, Library, Canteen, Bank, WritingRoom, TimberMill, Quarry, GameLand };

/// QiangHua is upgrading an equipment slot.
enum class E_QuestType {
    None,
    ChapterAndLevel,
    QiangHua,
    ChallengeDayBoss,
    BuildingLv,
    BuildEquip,
    SkillLvUp,
    SeizeGirl,
    GirlWork,
    EquipByRare,
    EquipByLv,
    EquipSkill,
    KillMonster,
    GirlBattle,
    Login,
    BuildItem,
    GetBuildReward,
    GirlUpgrade,
    TowerBattleWin
};

/// The features that open as the player advances.
enum class E_FunctionType {
    Building = 1,
    Seize,
    DayBoss,
    QiangHua,
    GirlBattle,
    AutoChallenge,
    DayQuest,
    SignIn,
    NewPlayerQuest,
    Tower
};

enum class E_GuideTriggerType { QuestSuccess = 1, LevelClear, FirstEnterGame };

enum class E_MainTabType { Girl, Town, Level, Role, Battle };

/// What the buildings and their workers give the town. The numbers continue those of E_AttributeType.
enum class E_PlayerAttr {
    SmithyMaxMakeNum = 30,
    SmithyMakeSpeed,
    SmithyMakeposition,
    SmithyMonsterGirlNum,
    LibraryMaxMakeNum,
    LibraryMakeSpeed,
    LibraryMakeposition,
    LibraryMonsterGirlNum,
    CanteenItemCostReduce,
    CanteenBuffTime,
    CanteenMonsterGirlNum,
    BankMaxNum,
    BankMonsterGirlNum,
    WritingRoomMaxMakeNum,
    WritingRoomMakeSpeed,
    WritingRoomMakeposition,
    WritingRoomMonsterGirlNum,
    WritingRoomItemCostReduce,
    TimberMillMaxNum,
    TimberMillMonsterGirlNum,
    QuarryMaxNum,
    QuarryMonsterGirlNum,
    GameLandMaxNum,
    GameLandMonsterGirlNum
};
