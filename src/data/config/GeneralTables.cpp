/*
 * Gives the constants, texts, unlock rules, tutorial steps and go-to targets their tables.
 */
#include "data/config/GeneralTables.h"

#include "data/config/CfgSchema.h"

// The key is text here, so lookups use the string overload of GetDataById.
CFG_TABLE(GlobalConstCfg, Id, Parm);
CFG_TABLE(TextCfg, Id, Simplified_Chinese, Traditional_Chinese, English, Japanese, Korean);
CFG_TABLE(FunctionUnlockCfg, ID, FunctionId, FunctionValue, UnlockType, UnlockValue);
CFG_TABLE(GuidanceCfg, Id, Group_Type, TypeParm, PanelName, Icon, Prompt, PromptPosition, FxOffset, MaskHide, ShowUI,
          UIType);
CFG_TABLE(SkipCfg, Id, MainTabType, SecondaryTabName, ToggleList, Button, Effect);
