#include "foundation/message_bus.h"

#include "foundation/singleton.h"

#include <algorithm>
#include <fmt/format.h>

namespace foundation {

std::string MessageBus::callbackName(const std::vector<std::type_index>& params) {
    if (params.empty()) return "Callback";
    std::string name = "Callback<";
    for (std::size_t i = 0; i < params.size(); ++i) {
        if (i) name += ", ";
        name += params[i] == typeid(std::string) ? "string" : fullTypeName(params[i]);
    }
    return name + ">";
}

MessageBus::ListenerId MessageBus::add(std::string_view eventType, Listener listener) {
    auto it = eventTable_.find(eventType);
    if (it != eventTable_.end() && !it->second.empty() &&
        !(it->second.front().signature == listener.signature)) {
        throw ListenerException(
            fmt::format("Attempting to add listener with inconsistent signature for event type {}. "
                        "Current listeners have type {} and listener being added has type {}",
                        eventType, it->second.front().signature.name, listener.signature.name));
    }
    listener.id = nextId_++;
    eventTable_[std::string{eventType}].push_back(std::move(listener));
    return nextId_ - 1;
}

void MessageBus::remove(std::string_view eventType, const Signature& signature, ListenerId id) {
    auto it = eventTable_.find(eventType);
    if (it == eventTable_.end()) return;
    auto& chain = it->second;
    if (chain.empty()) {
        throw ListenerException(fmt::format(
            "Attempting to remove listener with for event type \"{}\" but current listener is null.",
            eventType));
    }
    if (!(chain.front().signature == signature)) {
        throw ListenerException(
            fmt::format("Attempting to remove listener with inconsistent signature for event type {}. "
                        "Current listeners have type {} and listener being removed has type {}",
                        eventType, chain.front().signature.name, signature.name));
    }
    auto found = std::find_if(chain.rbegin(), chain.rend(), [id](const Listener& l) { return l.id == id; });
    if (found != chain.rend()) chain.erase(std::next(found).base());
    if (chain.empty()) eventTable_.erase(it);
}

void MessageBus::broadcast(std::string_view eventType, const std::vector<Arg>& args) {
    auto it = eventTable_.find(eventType);
    if (it == eventTable_.end()) return;
    if (it->second.empty() || !it->second.front().accepts(args)) {
        throw BroadcastException(fmt::format(
            "Broadcasting message \"{}\" but listeners have a different signature than the broadcaster.",
            eventType));
    }
    // Listeners added or removed by a listener count from the next broadcast.
    const std::vector<Listener> chain = it->second;
    for (const auto& listener : chain)
        listener.call(args);
}

void MessageBus::MarkAsPermanent(std::string_view eventType) {
    permanentMessages_.emplace_back(eventType);
}

void MessageBus::Cleanup() {
    std::erase_if(eventTable_, [this](const auto& entry) {
        return std::find(permanentMessages_.begin(), permanentMessages_.end(), entry.first) ==
               permanentMessages_.end();
    });
}

std::string MessageBus::PrintEventTable() const {
    std::string out = "\t\t\t=== MESSENGER PrintEventTable ===\n";
    for (const auto& [name, chain] : eventTable_) {
        out += fmt::format("\t\t\t{}\t\t{}\n", name,
                           chain.empty() ? std::string{} : chain.front().signature.name);
    }
    return out + "\n";
}

bool MessageBus::HasListeners(std::string_view eventType) const {
    return eventTable_.contains(eventType);
}

} // namespace foundation
