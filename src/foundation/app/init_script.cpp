/*
 * Applies the start-up settings once; alreadyInited, set before the profile is read, turns later
 * calls into no-ops.
 */
#include "foundation/app/init_script.h"

#include "foundation/player/game_user.h"

#include <spdlog/spdlog.h>

void InitScript::InitAll() {
    if (alreadyInited) return;
    spdlog::set_level(spdlog::level::err);
    alreadyInited = true;
    multiTouchEnabled = false;
    targetFrameRate = kTargetFrameRate;
    GameUser::ReadFromLocal();
}
