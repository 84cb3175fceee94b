/*
 * Feeds spoiled copies of valid input to the client's readers: formulas, markup, tables,
 * templates, saves, server replies and chat frames. The tests check robustness, not results: a
 * reader may accept the input or throw its own kind of error with a message. Feed runs that loop
 * for them all, and each test supplies samples, a seed and a function that does the reading.
 */
#include <functional>

#include "battle/formula/FormulaCalculator.h"
#include "battle/formula/FormulaDataStack.h"
#include "data/config/CfgCell.h"
#include "data/config/SkillTables.h"
#include "engine/io/Files.h"
#include "engine/io/Preferences.h"
#include "engine/io/Resources.h"
#include "engine/net/MainThreadQueue.h"
#include "engine/templates/Markup.h"
#include "engine/text/RichText.h"
#include "framework/SaveData.h"
#include "net/LinkTest.h"
#include "net/chat/ClientManage.h"
#include "net/chat/MessageHandle.h"
#include "net/chat/RequestManager.h"
#include "net/chat/Requests.h"
#include "support/Mutator.h"
#include "support/TestFile.h"
#include "ui/UIManager.h"
#include "ui/overlays/UIMaskPanel.h"

namespace {

/// Never thrown: for readers that take anything.
struct NoError : std::exception {};

std::string Shipped(std::string_view path, std::string_view extension) {
    // A missing file fails the test but does not stop it: the sample is then an empty text.
    const auto text = Resources::Read(path, extension);
    EXPECT_TRUE(text) << path;
    return text.value_or("");
}

std::string Reply(const std::string& name) { return ReadWholeFile(TestFile("app/replies/" + name + ".json")).value(); }

std::string Printable(std::string_view text) {
    std::string shown;
    // Newlines stay, while other control characters become hex codes, so a tab shows as \x09. The
    // cut at 400 bytes keeps a failure message readable.
    for (const char c : text.substr(0, 400)) shown += c >= ' ' || c == '\n' ? std::string(1, c) : fmt::format("\\x{:02x}", c);
    return shown;
}

class MutatedInput : public LinkTest {
protected:
    /// Hands the reader each spoiled sample. It may give a value or throw Error with a message; anything else, a
    /// fault that the client reports included, fails the test.
    template <class Error>
    void Feed(std::vector<std::string> samples, uint64_t seed, const std::function<void(const std::string&)>& read) {
        // The seed is fixed per call and no two calls share one, which ties a failure to a
        // particular run of samples.
        Mutator mutator(std::move(samples), seed);
        for (int trial = 0; trial < Mutator::Cases(); ++trial) {
            const std::string input = mutator.Next();
            try {
                read(input);
            } catch (const Error& error) {
                // This handler must come before the general one, which would otherwise take the
                // expected error as a failure. With NoError it never matches, so every exception
                // fails the test.
                EXPECT_STRNE(error.what(), "") << Printable(input);
            } catch (const std::exception& error) {
                FAIL() << error.what() << "\n  from: " << Printable(input);
            }
            // Checked after each sample, so a reported fault is blamed on the input that caused
            // it. A failure here leaves only Feed: the test that called it carries on with its
            // next statement.
            ASSERT_EQ(TakeFaults(), 0) << Log << "\n  from: " << Printable(input);
            Log.clear();
        }
    }
};

TEST_F(MutatedInput, Formulas) {
    Feed<FormulaError>({"1+2*3", "(1+2)*3", "2:3:Pow", "3:5:Comparer", "Owner : Attr = 5 * 1.5", "Target:HpMax",
                        "Target:HpRatio:0.5:Comparer:if", "Target:BuffLayer=7", "99:HasBuff=7", "1+5<3", "2*5>3",
                        "99:HpRatio+99:HpMax+99:Attr=5+Owner:Attr=77+Currency=1", "Random=1"},
                       1, [](const std::string& formula) { FormulaCalculator::Instance().Calculate(formula, 1, 2); });
}

TEST_F(MutatedInput, RichText) {
    Feed<NoError>({"<color=red>红</color>", "<b>粗<u>下划线</u></b>", "<color=#6AA95A>绿色</color> 和 <b>x</b>",
                   RichText::Literal("<b>玩家</b>说")},
                  2, [](const std::string& markup) { RichText::Parse(markup); });
}

TEST_F(MutatedInput, ConfigTables) {
    // Both shipped tables go to the skill reader, so it also meets rows laid out for buffs.
    Feed<CfgError>({Shipped("GameConfig/BuffCfg", ".json"), Shipped("GameConfig/SkillCfg", ".json")}, 3,
                   [](const std::string& table) { SkillCfg::LoadCfgByString(table); });
}

TEST_F(MutatedInput, Templates) {
    Feed<MarkupError>({Shipped("UI/Common/UIEnterPanel", ".xml"), Shipped("UI/UILoadingPanel/UILoadingPanel", ".xml")},
                      4, [this](const std::string& xml) {
                          // A picture that is not there is reported by name: that is a clear error too.
                          try {
                              Templates::Parse(xml, "mutated.xml");
                          } catch (const MarkupError&) {
                              // The faults are taken on this path as well as on the normal one, or
                              // Feed would count them. Throwing again lets Feed still check that
                              // the message is not empty.
                              TakeFaults();
                              throw;
                          }
                          TakeFaults();
                      });
}

TEST_F(MutatedInput, SaveRecords) {
    Feed<NoError>({R"({"Setting":{"LanguageType":3,"AutoPlayStory":true,"MainVolume":1,"BgmVolume":2},"PreLv":5,)"
                   R"("AccountData":{"UserId":"u","Sign":null,"LastServerId":6,"LoginServerIdList":[6,2]},)"
                   R"("ReadData":{"NoticeReadDict":{"9":["开服","b"]},"ReadItemType":[97],"ReadSlotType":[8,1]},)"
                   R"("QuestData":{"QuestDict":{"12":7,"3":1}},"LastBossLevelId":8,"UnlockFunctionTypeList":[7,9]})"},
                  5, [](const std::string& record) {
                      Preferences::Instance().SetString("SaveData", record);
                      SaveData::Clear();
                      // Asks for a quest that the unspoiled sample holds with the value 7. With
                      // the save that follows, the record goes through use and writing, not just
                      // parsing.
                      SaveData::Instance().GetQuestProgress(12);
                      SaveData::Save();
                  });
}

TEST_F(MutatedInput, ServerReplies) {
    const std::vector<std::pair<std::string, std::function<void()>>> requests = {
        {"mail", [this] { Game.RequestMailList(); }},
        {"shop_info", [this] { Game.RefreshShop(); }},
        {"daily_getList", [this] { Game.RequestDayQuestList(); }},
        {"new_player_task_getList", [this] { Game.RequestNewPlayerQuestList(); }},
        {"hatch_info", [this] { Game.RequestHatchList(); }},
        {"tower_getList", [this] { Game.GetTowerDataList(); }},
        {"role_info", [this] { Game.EnterGame(); }},
    };
    uint64_t seed = 6;
    for (const auto& [reply, request] : requests) {
        // The seven replies use up the seeds 6 to 12, and the chat test goes on with 13.
        Feed<NoError>({Reply(reply)}, seed++, [&](const std::string& data) {
            // The request goes out first, so that the spoiled reply has something to answer.
            // Whatever it triggers is refused until nothing waits, so that the next round starts
            // with its own request.
            request();
            Server.Accept(data);
            // What an entry asks for next is not the reply under test.
            while (Server.Waiting() > 0) Server.Refuse();
            // The mask is closed here in each round, so that one left open by a spoiled reply is
            // not carried into the next.
            UIManager::Instance().ClosePanel<UIMaskPanel>(false);
            Step();
        });
    }
}

TEST_F(MutatedInput, ChatFrames) {
    using enum Protocol::ActionCode;
    const auto line = [](const char* content) {
        return MessageHandle::Pack(Chat, Json::Object({{"name", "小枫"}, {"content", content}, {"role_id", "7"}}).Dump());
    };
    // The chain behind the socket, with nobody to answer to.
    ClientManage unconnected;
    const auto chat = std::make_shared<ChatRequest>(unconnected);
    std::vector<std::string> heard;
    chat->Init([&](E_ChatType, bool, const std::string& name, const std::string& content) {
        heard.push_back(name + content);
    });
    RequestManager& requests = RequestManager::Instance();
    requests.AddRequest(Login, std::make_shared<LoginRequest>(unconnected));
    requests.AddRequest(Chat, chat);
    requests.AddRequest(Heart, std::make_shared<HeartRequest>(unconnected));

    // The first sample holds two chat frames in one stream, the second a heartbeat followed by a
    // chat line without content.
    Feed<NoError>({line("你好") + line("<b>在吗</b>"), MessageHandle::Pack(Heart, "ping") + line("")}, 13,
                  [&](const std::string& stream) {
                      // A new reader for each stream: bytes left over from a broken frame cannot
                      // run into the next sample.
                      MessageHandle().Read(stream, std::bind_front(&RequestManager::HandleReponse, &requests));
                      // Work queued for the main thread runs here, inside Feed's try block, so its
                      // exceptions count against this input.
                      MainThreadQueue::Instance().Drain();
                  });
    // Guards against an empty success: if no message ever got through to the listener, the samples
    // would have tested little beyond the framing.
    EXPECT_FALSE(heard.empty());
}

}  // namespace
