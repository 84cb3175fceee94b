/*
 * Forwards a share request to the platform activity as a list of texts, whose order is the
 * contract with the receiver. The result callback is moved along and gets a status code.
 */
#pragma once

#include <functional>
#include <string>
#include <utility>

#include "engine/core/Singleton.h"
#include "net/SDKManager.h"

using TapShareIResult = std::function<void(int code)>;

// Shares a text through the platform.
class TapShareSDK : public Singleton<TapShareSDK> {
public:
    static TapShareSDK* GetInstance() { return &Instance(); }

    void Share(const std::string& title, const std::string& content, const std::string& appId, TapShareIResult it) {
        SDKManager::Instance().MainActivity().Share({title, content, appId}, std::move(it));
    }

    void Share(const std::string& title, const std::string& content, const std::string& appId,
               const std::string& groupLabelId, TapShareIResult it) {
        // The group label goes last, so the first three positions mean the same in both overloads.
        SDKManager::Instance().MainActivity().Share({title, content, appId, groupLabelId}, std::move(it));
    }
};
