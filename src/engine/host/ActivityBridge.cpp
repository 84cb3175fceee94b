#include "engine/host/ActivityBridge.h"

#include <utility>

#include "engine/core/Console.h"
#include "engine/net/MainThreadQueue.h"
#include "engine/scene/Scene.h"

void ActivityBridge::SendMessage(std::string nodeName, std::string message, std::string text) {
    MainThreadQueue::Instance().Post([nodeName = std::move(nodeName), message = std::move(message), text = std::move(text)] {
        const Handle<Node> node = Scene::Find(nodeName);
        MessageReceiver* receiver = node ? node->FindComponent<MessageReceiver>() : nullptr;
        if (!receiver) return Console::Error("no node {} receives the message {}", nodeName, message);
        receiver->OnMessage(message, text);
    });
}
