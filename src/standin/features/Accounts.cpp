#include "standin/features/Accounts.h"

#include <array>
#include <string_view>

#include "data/config/HeroTables.h"
#include "engine/core/Text.h"
#include "standin/features/Entry.h"
#include "standin/features/Shop.h"
#include "standin/features/Veteran.h"
#include "standin/host/Secrets.h"
#include "standin/rules/Bag.h"
#include "standin/rules/Refusal.h"
#include "standin/rules/Wire.h"

namespace standin::accounts {
namespace {

constexpr std::array ServerNames{"苔谷一区", "萤溪二区"};
constexpr int ServerCount = ServerNames.size();
constexpr size_t LongestName = 32;
constexpr int TokenLength = 40;
// The ids of the device accounts; a user id never takes this form.
constexpr std::string_view DevicePrefix = "device:";

Json Notice(const char* title, const char* content) {
    return Json::Object({{"time", "长期有效"}, {"title", title}, {"content", content}});
}

// An account keeps its token: the client may still have requests queued with it when it logs out or in again.
// There is no account service to ask about a sign, so the one that logs in first is the one that the account takes.
Json IssueToken(Store& store, const std::string& userId, const std::string& sign) {
    Account account = store.AccountById(userId).value_or(Account{userId, RandomDigits(TokenLength)});
    const std::string fingerprint = Fingerprint(sign);
    Require(account.Sign.empty() || account.Sign == fingerprint, "登录校验失败");
    account.Sign = fingerprint;
    store.Save(account);
    return Json::Object({{"token", account.Token}});
}

Json RoleIdReply(const std::optional<Role>& role) {
    return Json::Object({{"role_id", role ? std::to_string(role->Id) : ""}});
}

}  // namespace

Account Caller(Store& store, const Form& form) {
    const auto account = store.AccountByToken(form.Unchecked("token").AsText());
    Require(account.has_value(), "登录已失效，请重新登录");
    return *account;
}

Role CurrentRole(Store& store, const Account& account) {
    auto role = store.RoleOf(account.Id, account.Server);
    Require(role.has_value(), "角色不存在");
    return std::move(*role);
}

Json Init(const Visit& visit, const Form& form) {
    Require(form.Text("md5") == visit.Options.InitMd5, "客户端校验失败");
    const std::vector notices{
        Notice("欢迎来到苔谷", "勇者会自动战斗，离线时也能积累最多12小时的收益。\n跟随主线任务，逐步开启城镇、捕捉、试炼与竞技场吧！"),
        Notice("见面礼", "在设置中输入兑换码 MOSSVALE，即可领取钻石、金币和捕捉道具。"),
        Notice("关于充值", "这是运行在本机的服务器，充值不会花费任何真实货币，道具将在一分钟内到账。")};
    return Json::Object({{"notice", notices}});
}

// Whoever logged in first under a device account's id would lock the device out of it.
Json LogIn(const Visit& visit, const Form& form) {
    const std::string userId = form.Text("qv_user_id");
    Require(!userId.starts_with(DevicePrefix), "参数错误: qv_user_id");
    return IssueToken(visit.Records, userId, form.Text("qv_sign"));
}

// A device has nothing but its code to show, so that is its account's sign.
Json LogInDevice(const Visit& visit, const Form& form) {
    const std::string device = form.Text("device_code");
    return IssueToken(visit.Records, std::string(DevicePrefix) + device, device);
}

Json ListServers(const Visit& visit, const Form& form) {
    const Account account = Caller(visit.Records, form);
    Json servers = Json::Array();
    for (int id = 1; id <= ServerCount; ++id) {
        const auto role = visit.Records.RoleOf(account.Id, id);
        servers.Add(RoleIdReply(role)
                        .Set("id", id)
                        .Set("name", ServerNames[id - 1])
                        .Set("role_name", role ? role->Name : "")
                        .Set("role_grade", role ? PlayerLevel(*role) : 0)
                        .Set("avatar_id", role ? role->Avatar : 0));
    }
    return servers;
}

Json EnterServer(const Visit& visit, const Form& form) {
    Account account = Caller(visit.Records, form);
    account.Server = form.Int("server_id", 1, ServerCount);
    visit.Records.Save(account);
    return RoleIdReply(visit.Records.RoleOf(account.Id, account.Server));
}

Json CreateRole(const Visit& visit, const Form& form) {
    const Account account = Caller(visit.Records, form);
    const std::string name = form.Text("role_name");
    Require(account.Server > 0, "请先选择服务器");
    Require(!visit.Records.RoleOf(account.Id, account.Server), "该服务器已有角色");
    Require(DecodeUtf8(name).size() <= LongestName, "名字太长了");
    Role role = entry::NewRole(name, Row<PlayerSkinCfg>(form.Int("avatar_id")).Id, visit.Now);
    if (visit.Options.Veteran) MakeVeteran(role);
    visit.Records.AddRole(account, role);
    return RoleIdReply(role);
}

Json ClearRole(const Visit& visit, const Form& form) {
    visit.Records.DeleteRole(Caller(visit.Records, form));
    return EmptyReply();
}

Json LogOut(const Visit& visit, const Form& form) {
    Caller(visit.Records, form);
    return EmptyReply();
}

Json TopUp(const Visit& visit, const Form& form) {
    const Account account = Caller(visit.Records, form);
    Require(account.Id == form.Text("qv_user_id"), "账号不符");
    Role role = CurrentRole(visit.Records, account);
    entry::CatchUp(role, visit.Now);
    const Json reply = shop::Pay(role, form);
    visit.Records.Save(role);
    return reply;
}

}  // namespace standin::accounts
