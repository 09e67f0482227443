#include "app/play_probe.h"

#include "engine/core/scene.h"
#include "foundation/app/ui_control.h"
#include "foundation/player/game_user.h"

namespace letterwing {

// The screens' side of these answers arrives with the screens: until a first screen registers, the
// probe sees the profile only.
bool PlayProbe::firstScreenOpen(const engine::Scene& scene) {
    return scene.find("uiCanvas") != nullptr;
}

std::vector<std::string> PlayProbe::stack() {
    return {};
}

std::vector<std::string> PlayProbe::openDialogs(const engine::Scene&) {
    return {};
}

std::vector<WheelKey> PlayProbe::wheel() {
    return {};
}

std::vector<std::string> PlayProbe::missingAnswers() {
    return {};
}

std::string PlayProbe::levelJson() {
    return "null";
}

std::string PlayProbe::profileJson() {
    return GameUser::GetMyDataWithJson();
}

std::string PlayProbe::mergeProfile(const std::string& json) {
    return GameUser::Instance().MergeJson(json) ? std::string{}
                                                : std::string{"the profile fields do not fit"};
}

std::string PlayProbe::dismissButton(const engine::Scene&) {
    return {};
}

std::string PlayProbe::advanceButton(const engine::Scene&) {
    return {};
}

int PlayProbe::levelsWon() {
    return GameUser::Instance().levelProcress;
}

} // namespace letterwing
