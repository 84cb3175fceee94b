/*
 * Stands between the client and its replies, recording each request's path and latest reply, and
 * spoils the request numbered in ThisRun or one planned by path. Completions are wrapped from the
 * inside out: recording first, then the note that the numbered request was answered, then the
 * fault. The recorded text is therefore the spoiled one that the client gets.
 */
#include "drive/ReplySpoiler.h"

#include "engine/anim/Tween.h"
#include "engine/core/OrderedMap.h"

ReplySpoiler::Numbered ReplySpoiler::ThisRun;

std::optional<ReplySpoiler::Fault> ReplySpoiler::FaultNamed(const std::string& name) {
    using enum Fault;
    const OrderedMap<std::string, Fault> faults{{"refuse", Refuse}, {"drop", Drop}, {"garble", Garble}, {"delay", Delay}};
    const Fault* fault = faults.Find(name);
    return fault ? std::optional(*fault) : std::nullopt;
}

void ReplySpoiler::OnInit() { Http::Instance().Intercept = std::bind_front(&ReplySpoiler::Intercept, this); }

bool ReplySpoiler::Intercept(const HttpRequest& request, Http::Completion& completion) {
    ThisRun.Paths.push_back(request.Path());
    completion = [path = request.Path(), heard = completion](const HttpReply& reply) {
        ThisRun.LastReplies[path] = reply.Text;
        heard(reply);
    };
    // The path was added above, so size - 1 is this request's own number, counted from 0.
    if (ThisRun.Place == ThisRun.Paths.size() - 1) {
        completion = [answered = completion](const HttpReply& reply) {
            ThisRun.IsAnswered = true;
            answered(reply);
            if (ThisRun.AfterAnswer) ThisRun.AfterAnswer();
        };
        return Apply(ThisRun.Spoil, completion);
    }
    // Extracting removes the plan, so it spoils a single request.
    const auto planned = _plans.extract(request.Path());
    return planned && Apply(planned.mapped(), completion);
}

bool ReplySpoiler::Apply(Plan plan, Http::Completion& completion) {
    if (plan.Kind == Fault::Refuse) {
        Http::Instance().Deliver(completion, {true, R"({"code":0,"msg":"服务器拒绝了请求","data":{}})"});
        return true;
    }

    completion = [this, plan, deliver = completion](const HttpReply& reply) {
        if (plan.Kind == Fault::Drop) return deliver({false, "the connection was dropped"});
        if (plan.Kind == Fault::Garble) return deliver({true, reply.Text.substr(0, reply.Text.size() / 2)});
        // The wait starts when the reply arrives, so it adds to the server's own time.
        Tween::Delay(this, plan.DelaySeconds).Unscaled().OnComplete([=] { deliver(reply); });
    };
    return false;
}
