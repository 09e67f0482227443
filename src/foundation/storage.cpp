#include "foundation/storage.h"

#include "foundation/local_store.h"
#include "foundation/utils.h"
#include "platform/preferences.h"

#include <spdlog/spdlog.h>

namespace {

constexpr std::string_view kPrefix = "key_";
constexpr std::size_t kSaltLength = 17;

} // namespace

void Storage::UseSalt(std::string_view salt) {
    if (salt.size() != kSaltLength)
        spdlog::warn("Storage: the salt has {} characters, not {}", salt.size(), kSaltLength);
    salt_ = salt;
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
    return foundation::SharedUtils::Md5Sum({salt_, value, salt_});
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
