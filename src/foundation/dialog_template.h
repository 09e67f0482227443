#pragma once

#include "engine/core/node.h"

#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <typeinfo>

namespace foundation {

// Runs a dialog callback through a copy, since a callback may replace or clear itself.
inline void runCallback(const std::function<void()>& cb) {
    if (!cb) return;
    std::function<void()> copy = cb;
    copy();
}

// Builds "Prefabs/<name>" under the parent, filling it; the name defaults to the class's own.
engine::Node& instantiateDialog(engine::Node& parent, std::string_view name, const std::type_info& type);

template <class T> T& createDialog(engine::Node& parent, std::string_view name) {
    engine::Node& made = instantiateDialog(parent, name, typeid(T));
    T* component = made.get<T>();
    if (!component) throw std::runtime_error("template " + made.name() + " carries no dialog of its type");
    return *component;
}

} // namespace foundation
