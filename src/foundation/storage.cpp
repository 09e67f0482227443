#include "foundation/storage.h"

#include "foundation/local_store.h"
#include "foundation/utils.h"
#include "platform/preferences.h"

#include <spdlog/spdlog.h>

namespace {

// Default of the setting "salt" (17 characters); the settings file will supply it.
constexpr std::string_view kDefaultSalt = "Lw7!pQ2#xR9$mT4&k";
static_assert(kDefaultSalt.size() == 17);

constexpr std::string_view kPrefix = "key_";

} // namespace

std::string_view Storage::salt() {
    return kDefaultSalt;
}

std::string Storage::ValueKey(std::string_view type) {
    return std::string{kPrefix}.append(type);
}
std::string Storage::DigestKey(std::string_view type) {
    return ValueKey(type).append("_s");
}
std::string Storage::RejectedKey(std::string_view type) {
    return ValueKey(type).append("_rejected");
}

std::string Storage::md5(std::string_view input) {
    return foundation::SharedUtils::Md5Sum(input);
}

std::string Storage::Digest(std::string_view value) {
    std::string salted;
    salted.reserve(value.size() + 2 * salt().size());
    salted.append(salt()).append(value).append(salt());
    return md5(salted);
}

void Storage::WriteConfig(std::string_view type, std::string_view value) {
    spdlog::debug("WriteConfig {} {}", type, value);
    auto& store = foundation::LocalStore::get();
    // Text and digest change together; the end-of-frame flush writes both at once.
    store.setString(ValueKey(type), value);
    store.setString(DigestKey(type), Digest(value));
}

std::string Storage::ReadConfig(std::string_view type, std::string_view defaultValue) {
    auto& store = foundation::LocalStore::get();
    auto value = store.getString(ValueKey(type));
    std::string digest = store.getString(DigestKey(type), "");
    std::string text = value.value_or(std::string{defaultValue});
    spdlog::debug("ReadConfig {} {}", type, text);
    if (Digest(text) == digest) return text;
    if (value) KeepRejected(type, *value);
    return std::string{defaultValue};
}

void Storage::KeepRejected(std::string_view type, std::string_view text) {
    spdlog::error("Storage: the stored '{}' could not be used; kept under {}", type, RejectedKey(type));
    foundation::LocalStore::get().setString(RejectedKey(type), text);
}

void Storage::SaveConfig() {
    foundation::LocalStore::get().flush();
}

void Storage::RemoveConfig(std::string_view type) {
    foundation::LocalStore::get().deleteKey(type);
}

void Storage::RemoveAllConfig() {
    spdlog::debug("Storage RemoveAllConfig");
    foundation::LocalStore::get().deleteAll();
}
