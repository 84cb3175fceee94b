/*
 * Checks how the saved record is read from the preferences, filled with defaults, and written back
 * as JSON. Each test puts raw text into the store first, because the first use of SaveData loads
 * it, and then compares the stored text itself. The order of the fields therefore matters as much
 * as their values.
 */
#include "framework/SaveData.h"

#include <gmock/gmock.h>

#include "engine/core/Text.h"
#include "engine/io/Credentials.h"
#include "engine/io/Preferences.h"
#include "support/EngineTest.h"

namespace {

class SaveDataTest : public EngineTest {
protected:
    static void Store(std::string_view text) { Preferences::Instance().SetString("SaveData", text); }
    static std::string Stored() { return Preferences::Instance().GetString("SaveData"); }
};

// What a record with nothing but defaults is written as.
const std::string Fresh =
    R"({"Setting":{"LanguageType":1,"AutoPlayStory":false,"MainVolume":50,"BgmVolume":50,"AudioVolume":50,)"
    R"("IsActiveBgm":true,"IsActiveAudio":true},"LastRecordIndex":-1,"PreLv":0,)"
    R"("AccountData":{"UserId":null,"Sign":null,"Flag":null,"LastServerId":-1,"LoginServerIdList":[]},)"
    R"("ReadData":{"NoticeReadDict":{},"ReadItemType":[],"ReadSlotType":[]},"QuestData":{"QuestDict":{}},)"
    R"("LastBossLevelId":0,"IsAgree":false,"IsAutoChallenge":false,"UnlockFunctionTypeList":[]})";

TEST_F(SaveDataTest, AFullRecordComesBackUnchanged) {
    const std::string full =
        R"({"Setting":{"LanguageType":3,"AutoPlayStory":true,"MainVolume":1,"BgmVolume":2,"AudioVolume":3,)"
        R"("IsActiveBgm":false,"IsActiveAudio":false},"LastRecordIndex":4,"PreLv":5,)"
        R"("AccountData":{"UserId":"u","Sign":null,"Flag":"","LastServerId":6,"LoginServerIdList":[6,2]},)"
        R"("ReadData":{"NoticeReadDict":{"9":["开服","b"],"":["c"]},"ReadItemType":[97],"ReadSlotType":[8,1]},)"
        R"("QuestData":{"QuestDict":{"12":7,"3":1}},)"
        R"("LastBossLevelId":8,"IsAgree":true,"IsAutoChallenge":true,"UnlockFunctionTypeList":[7,9]})";
    Store(full);

    EXPECT_EQ(SaveData::Instance().GetQuestProgress(12), 7);
    // Clear empties the store but keeps the loaded record in memory. What is compared below is
    // therefore newly written and not the text put in above.
    SaveData::Clear();
    SaveData::Save();
    EXPECT_EQ(Stored(), full);
}

TEST_F(SaveDataTest, WhatIsMissingKeepsItsDefault) {
    // A value of the wrong type, a null object and an unknown name are each passed over without
    // spoiling the rest: only BgmVolume is taken.
    Store(R"({"Setting":{"BgmVolume":7,"MainVolume":"loud"},"ReadData":null,"Unknown":1})");

    SaveData::Save();

    EXPECT_EQ(Stored(), Replace(Fresh, R"("BgmVolume":50)", R"("BgmVolume":7)"));
}

TEST_F(SaveDataTest, AnUnreadableRecordIsSetAside) {
    Store(R"({"PreLv":9,)");

    SaveData::Save();

    EXPECT_EQ(Stored(), Fresh);
    // The damaged text is kept under a second key before the defaults replace it, so nothing is
    // lost.
    EXPECT_EQ(Preferences::Instance().GetString("SaveData.unreadable"), R"({"PreLv":9,)");
}

TEST_F(SaveDataTest, AnOldRecordsSignMovesToTheCredentialsAtOnce) {
    Store(R"({"AccountData":{"Sign":"secret"}})");

    // Loading alone must move the sign and rewrite the record; no Save is called here.
    SaveData::Instance();

    EXPECT_EQ(Credentials::Instance().Get(PlayerAccountData::SignKey), "secret");
    EXPECT_EQ(Stored(), Fresh);
}

TEST_F(SaveDataTest, OnlyANewReadMarkIsSaved) {
    SaveData::Instance().Read("9", "开服");
    EXPECT_THAT(Stored(), testing::HasSubstr(R"({"9":["开服"]})"));
    // A mark belongs to its key and text together, so the same text under another key is still
    // unread.
    EXPECT_FALSE(SaveData::Instance().IsReaded("10", "开服"));

    SaveData::Clear();
    SaveData::Instance().Read("9", "开服");
    // The mark is still in memory after Clear, so reading it again changes nothing and writes
    // nothing. A needless save would show up in the emptied store.
    EXPECT_EQ(Stored(), "");
}

}  // namespace
