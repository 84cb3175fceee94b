#pragma once

#include "engine/host/ActivityBridge.h"

// Stands in for the phone's account and payment SDK: one local account for each installation, and no money.
class DesktopSdk : public ActivityBridge {
public:
    void Call(std::string_view method, const Arguments& arguments) override;
    int KeyboardHeight() const override { return 0; }
    void Share(const std::vector<std::string>& texts, std::function<void(int code)> onComplete) override;

private:
    void LogIn(std::string userId);
    void Pay(int productId, int count) const;

    std::string _userId;
};
