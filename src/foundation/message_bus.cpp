/*
 * Keeps a chain of listeners per event name and calls them in the order they were added, on the
 * caller's stack. Adding and removing pass through the OnListener checks, which compare the
 * signature with that of the first listener, so a chain never mixes parameter types. The name's
 * entry is made before the first listener goes in and dropped when the last one leaves. Cleanup
 * clears the names not marked permanent, and the scene helper triggers it.
 */
#include "foundation/message_bus.h"

#include "engine/core/scene.h"
#include "foundation/singleton.h"

#include <algorithm>
#include <fmt/format.h>

namespace foundation {

// No parameters give "Callback"; a text and an int give "Callback<string, int>", provided
// fullTypeName renders int as "int".
std::string MessageBus::callbackName(const std::vector<std::type_index>& params) {
    if (params.empty()) return "Callback";
    std::string name = "Callback<";
    for (std::size_t i = 0; i < params.size(); ++i) {
        if (i) name += ", ";
        name += params[i] == typeid(std::string) ? "string" : fullTypeName(params[i]);
    }
    return name + ">";
}

namespace {
// The exception texts stand whole so that they can be searched for as they appear.
// clang-format off
constexpr std::string_view kAddingMismatch = "Attempting to add listener with inconsistent signature for event type {}. Current listeners have type {} and listener being added has type {}";
constexpr std::string_view kRemovingNull = "Attempting to remove listener with for event type \"{}\" but current listener is null.";
constexpr std::string_view kRemovingMismatch = "Attempting to remove listener with inconsistent signature for event type {}. Current listeners have type {} and listener being removed has type {}";
constexpr std::string_view kBroadcastMismatch = "Broadcasting message \"{}\" but listeners have a different signature than the broadcaster.";
// clang-format on
} // namespace

void MessageBus::OnListenerAdding(std::string_view eventType, const Signature& listenerBeingAdded) {
    auto it = eventTable.find(eventType);
    if (it == eventTable.end())
        it = eventTable.emplace(std::string{eventType}, std::vector<Listener>{}).first;
    const auto& chain = it->second;
    // Looking at the first listener is enough, since each later one had to match it to get in.
    if (!chain.empty() && !(chain.front().signature == listenerBeingAdded)) {
        throw ListenerException(fmt::format(fmt::runtime(kAddingMismatch), eventType,
                                            chain.front().signature.name, listenerBeingAdded.name));
    }
}

bool MessageBus::OnListenerRemoving(std::string_view eventType, const Signature& listenerBeingRemoved) {
    auto it = eventTable.find(eventType);
    // A name without an entry is no error: Cleanup may have dropped it before its listeners
    // unsubscribe.
    if (it == eventTable.end()) return false;
    const auto& chain = it->second;
    if (chain.empty()) throw ListenerException(fmt::format(fmt::runtime(kRemovingNull), eventType));
    if (!(chain.front().signature == listenerBeingRemoved)) {
        throw ListenerException(fmt::format(fmt::runtime(kRemovingMismatch), eventType,
                                            chain.front().signature.name, listenerBeingRemoved.name));
    }
    return true;
}

void MessageBus::OnListenerRemoved(std::string_view eventType) {
    auto it = eventTable.find(eventType);
    if (it != eventTable.end() && it->second.empty()) eventTable.erase(it);
}

MessageBus::BroadcastException MessageBus::CreateBroadcastSignatureException(std::string_view eventType) {
    return BroadcastException(fmt::format(fmt::runtime(kBroadcastMismatch), eventType));
}

MessageBus::ListenerId MessageBus::add(std::string_view eventType, Listener listener) {
    OnListenerAdding(eventType, listener.signature);
    // Ids count up from 1 across all names, so one id never stands for two listeners.
    const ListenerId id = nextId_++;
    listener.id = id;
    // The lookup cannot miss, because OnListenerAdding has just made the entry if there was none.
    eventTable.find(eventType)->second.push_back(std::move(listener));
    return id;
}

void MessageBus::remove(std::string_view eventType, const Signature& signature, ListenerId id) {
    if (!OnListenerRemoving(eventType, signature)) return;
    auto& chain = eventTable.find(eventType)->second;
    auto found = std::find_if(chain.rbegin(), chain.rend(), [id](const Listener& l) { return l.id == id; });
    // base() of a reverse iterator points one element further on, so it is advanced first; for the
    // last of three listeners this yields index 2. An unknown id erases nothing.
    if (found != chain.rend()) chain.erase(std::next(found).base());
    OnListenerRemoved(eventType);
}

void MessageBus::broadcast(std::string_view eventType, const std::vector<Arg>& args) {
    OnBroadcasting(eventType);
    auto it = eventTable.find(eventType);
    if (it == eventTable.end()) return;
    // Asking the first listener speaks for the whole chain. A name without an entry has already
    // returned above, so broadcasting to nobody is no error.
    if (it->second.empty() || !it->second.front().accepts(args))
        throw CreateBroadcastSignatureException(eventType);
    // Listeners added or removed by a listener count from the next broadcast.
    const std::vector<Listener> chain = it->second;
    // The arguments point into the broadcaster's own values, which live until this loop ends. An
    // exception from one listener leaves the remaining ones uncalled.
    for (const auto& listener : chain)
        listener.call(args);
}

void MessageBus::MarkAsPermanent(std::string_view eventType) {
    // Marking a name twice only adds a second equal text, which does not change what Cleanup
    // keeps.
    permanentMessages.emplace_back(eventType);
}

void MessageBus::Cleanup() {
    std::erase_if(eventTable, [this](const auto& entry) {
        return std::find(permanentMessages.begin(), permanentMessages.end(), entry.first) ==
               permanentMessages.end();
    });
}

std::string MessageBus::PrintEventTable() const {
    std::string out = "\t\t\t=== MESSENGER PrintEventTable ===\n";
    for (const auto& [name, chain] : eventTable) {
        out += fmt::format("\t\t\t{}\t\t{}\n", name,
                           chain.empty() ? std::string{} : chain.front().signature.name);
    }
    return out + "\n";
}

bool MessageBus::HasListeners(std::string_view eventType) const {
    return eventTable.contains(eventType);
}

template <class Side> void BusSide<Side>::PlaceHelper(engine::Scene& scene) {
    // The pointer follows the helper placed last; an earlier helper leaves it alone when
    // destroyed, because onDestroy compares first.
    messengerHelper = &scene.create("MessengerHelper").add<MessengerHelperOf<Side>>();
}
// The template body is in this source file, so both sides are instantiated here for other files to
// link against.
template class BusSide<VelmorSDK::PubSub>;
template class BusSide<VelmorGame::PubSub>;

} // namespace foundation
