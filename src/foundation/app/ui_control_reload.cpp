/*
 * Reads the level group files one part per frame, gathers the levels KeptLevels returns, and
 * writes them out regrouped after the last group.
 */
#include "board/game_map.h"
#include "engine/core/scene.h"
#include "foundation/app/ui_control.h"
#include "foundation/write_csv.h"
#include "platform/storage/files.h"
#include "services/dev/level_tools.h"

#include <fmt/format.h>

namespace {
// Both ends are included: 125 groups of 5 parts, so 625 reads.
constexpr int kFirstGroup = 69, kLastGroup = 193, kParts = 5;
constexpr float kGroupPause = 0.1f;
constexpr const char* kRegroupFolder = "Assets/StreamingAssets/reLoadLevel";

std::string groupFile(int group, int part) {
    return fmt::format("tempLevels/base_level_group_{}_{}.json", group, part);
}
} // namespace

engine::Routine UIControl::DoReloadlevel0308(engine::NodeHandle self) {
    std::vector<std::string> kept;
    for (int group = kFirstGroup; group <= kLastGroup; ++group) {
        for (int part = 1; part <= kParts; ++part) {
            // Looked up again on each pass, because the node or its control may go away during a
            // wait. Stopping here writes nothing, since output comes only after the loops.
            const UIControl* control = self ? self->get<UIControl>() : nullptr;
            if (!control || !control->gameMap) co_return;
            const auto text = platform::readFile(control->gameMap->resourceRoot / groupFile(group, part));
            // A part that cannot be read is skipped.
            if (text)
                for (auto& level : level_tools::KeptLevels(*text))
                    kept.push_back(std::move(level));
            engine::NextFrame next;
            co_await next;
        }
        engine::Seconds pause{kGroupPause};
        co_await pause;
    }
    for (const auto& [name, text] : level_tools::RegroupFiles(kept))
        WriteCSV::Instance()->WriteNewFile(kRegroupFolder, name, text);
}
