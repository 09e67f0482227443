#pragma once

#include "engine/core/node.h"

#include <cstdint>
#include <functional>
#include <map>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <vector>

namespace engine {
class Scene;
}

namespace foundation {

// One string-keyed, synchronous message bus; the SDK and the game each have their own instance.
// A listener takes zero to three arguments; every listener of a name has the same parameter types.
// Texts travel as std::string (a literal included) and a pointer reaches a listener that takes a
// pointer to one of its bases.
class MessageBus {
public:
    class ListenerException : public std::runtime_error {
        using std::runtime_error::runtime_error;
    };
    class BroadcastException : public std::runtime_error {
        using std::runtime_error::runtime_error;
    };
    using ListenerId = std::uint64_t;

    // The caller names Args (AddListener<std::string>(name, lambda)); none: AddListener<>(name, lambda).
    template <class... Args>
    ListenerId AddListener(std::string_view eventType,
                           std::type_identity_t<std::function<void(Args...)>> handler) {
        std::function<void(Param<Args>...)> normalised = [h = std::move(handler)](Param<Args>... values) {
            if (h) h(values...);
        };
        return add(eventType, makeListener<Param<Args>...>(std::move(normalised)));
    }
    template <class... Args> void RemoveListener(std::string_view eventType, ListenerId id) {
        remove(eventType, signatureOf<Param<Args>...>(), id);
    }
    template <class... Args> void Broadcast(std::string_view eventType, Args&&... args) {
        std::tuple<Param<Args>...> values{std::forward<Args>(args)...};
        std::apply([&](auto&... v) { broadcast(eventType, {argOf(v)...}); }, values);
    }

    void MarkAsPermanent(std::string_view eventType);
    void Cleanup();
    std::string PrintEventTable() const;
    bool HasListeners(std::string_view eventType) const;

    // The parameter types of a callback, and the short name that the exception texts give it.
    struct Signature {
        std::vector<std::type_index> params;
        std::string name;
        bool operator==(const Signature& o) const { return params == o.params; }
    };
    template <class... Args> static Signature SignatureOf() { return signatureOf<Param<Args>...>(); }

    // The checks around adding, removing and broadcasting. Adding makes the entry of a new name and
    // raises ListenerException for a listener of another signature than the chain's.
    void OnListenerAdding(std::string_view eventType, const Signature& listenerBeingAdded);
    // False when the name has no entry, in which case nothing is to be removed.
    bool OnListenerRemoving(std::string_view eventType, const Signature& listenerBeingRemoved);
    // Drops the entry once its chain is empty.
    void OnListenerRemoved(std::string_view eventType);
    static void OnBroadcasting(std::string_view /*eventType*/) {}
    static BroadcastException CreateBroadcastSignatureException(std::string_view eventType);

private:
    template <class A>
    using Param = std::conditional_t<std::is_convertible_v<A, std::string_view> &&
                                         !std::is_same_v<std::decay_t<A>, std::nullptr_t>,
                                     std::string, std::decay_t<A>>;

    struct Arg {
        std::type_index type;
        const void* value;
        void (*throwPointer)(const void*); // set for pointers: lets a listener catch it as a base pointer
    };

    struct Listener {
        ListenerId id = 0;
        Signature signature;
        bool (*accepts)(const std::vector<Arg>&) = nullptr;
        std::function<void(const std::vector<Arg>&)> call;
    };

    template <class P> static Arg argOf(const P& value) {
        if constexpr (std::is_pointer_v<P>) {
            return {typeid(P), &value, [](const void* v) { throw *static_cast<const P*>(v); }};
        } else {
            return {typeid(P), &value, nullptr};
        }
    }

    // The value for a parameter of type P, or nullptr when the argument does not fit.
    template <class P> static bool fits(const Arg& arg, P* out) {
        if (arg.type == typeid(P)) {
            if (out) *out = *static_cast<const P*>(arg.value);
            return true;
        }
        if constexpr (std::is_pointer_v<P>) {
            if (arg.type == typeid(std::nullptr_t)) {
                if (out) *out = nullptr;
                return true;
            }
            if (!arg.throwPointer) return false;
            try {
                arg.throwPointer(arg.value);
            } catch (P p) {
                if (out) *out = p;
                return true;
            } catch (...) {
            }
        }
        return false;
    }

    template <class... P> static Signature signatureOf() {
        return {{std::type_index(typeid(P))...}, callbackName({std::type_index(typeid(P))...})};
    }

    template <class... P> static Listener makeListener(std::function<void(P...)> handler) {
        Listener l;
        l.signature = signatureOf<P...>();
        l.accepts = [](const std::vector<Arg>& args) {
            if (args.size() != sizeof...(P)) return false;
            std::size_t i = 0;
            return (fits<P>(args[i++], nullptr) && ...);
        };
        l.call = [h = std::move(handler)](const std::vector<Arg>& args) {
            callWith<P...>(h, args, std::index_sequence_for<P...>{});
        };
        return l;
    }

    template <class... P, std::size_t... I>
    static void callWith(const std::function<void(P...)>& h, const std::vector<Arg>& args,
                         std::index_sequence<I...>) {
        std::tuple<P...> values;
        (fits<P>(args[I], &std::get<I>(values)), ...);
        if (h) std::apply(h, values);
    }

    static std::string callbackName(const std::vector<std::type_index>& params);
    ListenerId add(std::string_view eventType, Listener listener);
    void remove(std::string_view eventType, const Signature& signature, ListenerId id);
    void broadcast(std::string_view eventType, const std::vector<Arg>& args);

    std::map<std::string, std::vector<Listener>, std::less<>> eventTable;
    std::vector<std::string> permanentMessages;
    ListenerId nextId_ = 1;
};

template <class Bus> class MessengerHelperOf;

// Each bus side is its own MessageBus.
template <class Side> class BusSide {
public:
    using ListenerException = MessageBus::ListenerException;
    using BroadcastException = MessageBus::BroadcastException;
    // Never destroyed: managers kept until the process ends still unsubscribe from it on their way out.
    static MessageBus& bus() {
        static MessageBus* const instance = new MessageBus;
        return *instance;
    }
    // Places the helper object "MessengerHelper" in the scene; when the scene ends, the bus drops every
    // listener whose name is not permanent.
    static void PlaceHelper(engine::Scene& scene);

    static inline MessengerHelperOf<Side>* messengerHelper = nullptr;
};

// The helper object's component: when the app ends and it is disabled, the bus drops its listeners.
template <class Bus> class MessengerHelperOf : public engine::Component {
public:
    void onDisable() override { Bus::bus().Cleanup(); }
    void onDestroy() override {
        if (Bus::messengerHelper == this) Bus::messengerHelper = nullptr;
    }
};

} // namespace foundation

namespace VelmorSDK {
// The SDK's bus: ad events, configuration and self-promotion.
class PubSub : public foundation::BusSide<PubSub> {};
class MessengerHelper : public foundation::MessengerHelperOf<PubSub> {};
} // namespace VelmorSDK

namespace VelmorGame {
// The game's bus: purchase messages and the float dialog's messages.
class PubSub : public foundation::BusSide<PubSub> {};
class MessengerHelper : public foundation::MessengerHelperOf<PubSub> {};
} // namespace VelmorGame
