#pragma once

// The battle's enumerations whose numbers stand in configuration cells.

enum class E_TriggerType {
    Passivity,
    Active,
    Attack,
    Crit,
    AttackHit,
    SecondTrigger,
    OwnerUseSkill,
    AfterOwnerUseSkill,
    OwnerDodge,
    OwnerHurt,
};

enum class E_TargetType { CurTarget, Owner, Enemy, AllEnemy, Buddy, AllBuddy };

enum class E_SkillActionConditionType { None, DamageTarget, HitTarget, KillTarget, Random, Formula };

enum class E_SkillActionType {
    Damage,
    Audio,
    Effect,
    Buff,
    Bullet,
    RecoverHp,
    ChangeAttr,
    Dead,
    RemoveBuff,
    RemoveBuffByStatusType,
    MountPassivitySkill,
    BuffBoom,
    RefreshBuff,
    ShakeCamera,
    RemovePassivitySkill,
};

enum class E_BuffType {
    None,
    Damage,
    Attribute,
    Stun,
    Recouver,
    Shield,
    HpRatio,
    IgnoreStatusType = 10,
    ModifierAttrToAttr = 12,
    MountSkill = 13,
};

enum class E_BulletType { Follow = 1, Line = 2 };

/// Physical, magic, and damage that ignores defence.
enum class E_DamageType { Ad, Ap, True };

/// The element of a hit.
enum class E_DamageEffectType { None, Fire, Water, Wind, Ground };

/// Custom: a skill step's formula decides between ForceCrit and NoneCrit.
enum class E_CritType { NoneCrit, Crit, Custom, ForceCrit };
