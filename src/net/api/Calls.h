#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Action.h"
#include "engine/core/Args.h"
#include "engine/core/Json.h"
#include "engine/core/Lists.h"
#include "net/Form.h"
#include "net/ReplyHandler.h"

// The vocabulary that requests and their reply handlers are written in.

// Sends the form. On success the chain's handlers run in order, each whatever became of the one before;
// empty ones are passed over.
void Post(std::string path, Form form, std::vector<ReplyHandler> chain = {}, Action onFailure = {});

// A handler that reads the reply.
ReplyHandler Own(std::function<void(const Json& reply)> handler);
template <class Self>
ReplyHandler Own(Self* self, void (Self::*handler)(const Json&)) {
    return Own(std::bind_front(handler, self));
}

// A handler that does not.
ReplyHandler Then(Action action);

// The form entry for the few requests that have the token first instead of last.
Form::Entry TokenFirst();

void Raise(std::string_view event, const Args& args = {});

// What `read` makes of each element of a JSON array.
template <class Read>
auto ReadEach(const Json& array, Read read) {
    return Map(array.Elements(), read);
}
