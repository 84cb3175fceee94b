#pragma once

#include <string>
#include <vector>

#include "data/config/JsonCfg.h"

/// A chapter.
struct SectionCfg : JsonCfg<SectionCfg> {
    int Id = 0;
    std::string Chapter;
    std::string ChapterName;
    std::string ChapterMap;
    std::string Music;
};

/// One level of a chapter: its waves, its boss and its income.
struct GameLevelCfg : JsonCfg<GameLevelCfg> {
    int Group_ChapterID = 0;  ///< chapter
    int Group_LevelID = 0;    ///< level
    std::string Enemy;
    std::vector<int> Monster;
    std::vector<int> MonsterWeight;
    int MonsterLevel = 0;
    std::vector<int> AttributeSet;  ///< AttributeSetCfg ids
    int Boss = 0;
    int BossLevel = 0;
    int BOSSAttributeSet = 0;
    std::vector<int> Boss2;
    int BossLevel2 = 0;
    std::vector<int> BOSSAttributeSet2;
    std::vector<std::string> Efficiency;      ///< item:count, idle income
    std::vector<std::string> FirstPassBonus;  ///< item:count
    std::string Map;
    int Challenge = 0;  ///< waves to clear before the chapter boss
};

/// A monster.
struct MonsterCfg : JsonCfg<MonsterCfg> {
    int Id = 0;
    std::string Icon;
    float Zoom = 0;
    std::string Name;
    int CaptureCrew = 0;
    int Race = 0;
    bool Boss = false;
    std::vector<std::string> Skill;  ///< skill:level, the normal attack included
    std::vector<int> NormalAttack;
};

/// The stats of a monster or girl at one level.
struct AttributeSetCfg : JsonCfg<AttributeSetCfg> {
    int Group_Id = 0;  ///< set id
    int Group_Lv = 0;  ///< level
    int Hp_Max = 0;
    int Returnbloodevery5seconds = 0;
    int PhysicalDefense = 0;
    int MagicDefense = 0;
    int Physicalattack = 0;
    int MagicAttack = 0;
    int Physicalpenetration = 0;
    int Magicpenetration = 0;
    int Percentageincreaseinliferecovery = 0;
    int Increaseddamage = 0;
    float Attackspeed = 0;
    float CriticalStrike = 0;
    float CriticalStrikeResistance = 0;
    float Criticaldamage = 0;
    float Hit = 0;
    float Dodge = 0;
    float Activeskilldamage = 0;
    float Normalattackdamage = 0;
    float Fireattributedamageincreases = 0;
    float Waterattributedamageincreases = 0;
    float Windattributedamageincreases = 0;
    float Groundattributedamageincreases = 0;
    float Fireattributedamagereduction = 0;
    float Waterattributedamagereduction = 0;
    float Windattributedamagereduction = 0;
    float Groundattributedamagereduction = 0;
    float Increasedphysicaldamage = 0;
    float Magicdamageincreases = 0;
    float Physicaldamagereduction = 0;
    float Magicdamagereduction = 0;
};

/// The girls that a captured monster can turn out to be. Read by the server.
struct CaptureCrewCfg : JsonCfg<CaptureCrewCfg> {
    int Id = 0;
    std::vector<int> RoleId;
    std::vector<int> weight;
};

/// A model's offsets and sounds. Reserved: nothing reads it.
struct ShapeCfg : JsonCfg<ShapeCfg> {
    int Id = 0;
    std::string StateMachine;
    int Bullet = 0;
    std::vector<float> BulletDeflection;
    std::vector<float> BeAttackedDeflection;
    std::string AttackedEffects;
    std::string AttackSound;
    std::string HurtSound;
    float HitSettlement = 0;
    float HpBarDeflection = 0;
    std::vector<int> BuffEffectsId;
    std::vector<float> BuffEffectsXDeflection;
    std::vector<float> BuffEffectsYDeflection;
    std::vector<float> BuffEffectsYZoom;
};
