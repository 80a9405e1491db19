#pragma once

#include <gmock/gmock.h>

#include "engine/core/log.h"
#include "engine/engine.h"
#include "state/global_role.h"

namespace myriad {

/// An engine and a fresh state whose toasts are collected; no tables, no scene.
class ServiceTest : public testing::Test {
protected:
    using Texts = std::vector<std::string>;

    ServiceTest() { state.SetHost(std::make_unique<ToastCollector>(toasts)); }

    /// Lets the other threads finish, and runs what they have posted.
    void Settle() {
        engine.mailbox.WaitForSenders();
        engine.Frame(0.01f);
    }
    Texts TakeToasts() { return std::exchange(toasts, {}); }

    std::string logged;
    LogRedirect log{[this](LogLevel, std::string_view line) { logged += line; }};
    Engine engine;
    GlobalRole state{"unused"};

private:
    struct ToastCollector final : StateHost {
        explicit ToastCollector(Texts& list) : shown(list) {}
        void PopText(const std::string& text) override { shown.push_back(text); }

        Texts& shown;
    };

    Texts toasts;
};

}  // namespace myriad
