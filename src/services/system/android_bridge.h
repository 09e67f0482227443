#pragma once

#include "engine/core/node.h"

#include <string>
#include <vector>

namespace platform {
class AndroidSystem;
}

// The game's door to its own system-side code: the contact mail and the restart after a restore.
class AndroidBridge : public engine::Component {
public:
    static inline AndroidBridge* Instance = nullptr;
    static inline std::string objName;
    // The system-side object; bound by the app.
    static inline platform::AndroidSystem* callHander = nullptr;

    ~AndroidBridge() override;
    void awake() override { Instance = this; }
    void start() override;
    void AndroidInit();
    void FuncCall(const std::string& methodName, const std::vector<std::string>& param);
    void FuncCallStatic(const std::string& methodName, const std::vector<std::string>& param);
    void GotoEmail();
    void RrestartGame();

    // The contact mail's body.
    static std::string EmailBody();
};
