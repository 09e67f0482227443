/*
 * Backs the KeyedSaveData templates with LocalStore, fetched anew on each call so that a later
 * bind takes effect.
 */
#include "foundation/game_save_data.h"

#include "foundation/local_store.h"
#include "platform/preferences.h"

#include <spdlog/spdlog.h>

namespace foundation {

std::string KeyedSaveData::GetData(std::string_view name) const {
    // A missing key reads as empty text, which Load treats as no record.
    return LocalStore::get().getString(name, "");
}

bool KeyedSaveData::Exist(std::string_view name) const {
    return LocalStore::get().hasKey(name);
}

void KeyedSaveData::write(std::string_view name, const std::string& text) {
    LocalStore::get().setString(name, text);
}

void KeyedSaveData::flush() {
    LocalStore::get().flush();
}

void KeyedSaveData::logUnreadable(std::string_view name, const std::string& text) {
    // A record "profile" is kept as "profile_rejected"; the next unreadable text of that name
    // replaces it.
    const std::string kept = std::string{name} + "_rejected";
    LocalStore::get().setString(kept, text);
    spdlog::error("GameSaveData: the record under '{}' is not readable; kept under {}, its owner starts "
                  "from defaults",
                  name, kept);
}

} // namespace foundation
