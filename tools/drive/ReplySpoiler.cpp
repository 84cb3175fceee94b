#include "drive/ReplySpoiler.h"

#include "engine/anim/Tween.h"

void ReplySpoiler::SpoilNext(const std::string& path, Fault fault, float delaySeconds) {
    _plans[path] = {fault, delaySeconds};
}

void ReplySpoiler::OnInit() { Http::Instance().Intercept = std::bind_front(&ReplySpoiler::Intercept, this); }

bool ReplySpoiler::Intercept(const HttpRequest& request, Http::Completion& completion) {
    const auto planned = _plans.extract(request.Path());
    if (!planned) return false;
    const Plan plan = planned.mapped();
    if (plan.Kind == Fault::Refuse) {
        Http::Instance().Deliver(completion, {true, R"({"code":0,"msg":"服务器拒绝了请求","data":{}})"});
        return true;
    }

    completion = [this, plan, deliver = completion](const HttpReply& reply) {
        if (plan.Kind == Fault::Drop) return deliver({false, "the connection was dropped"});
        if (plan.Kind == Fault::Garble) return deliver({true, reply.Text.substr(0, reply.Text.size() / 2)});
        Tween::Delay(this, plan.DelaySeconds).Unscaled().OnComplete([=] { deliver(reply); });
    };
    return false;
}
