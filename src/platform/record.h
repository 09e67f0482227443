#pragma once

#include <array>
#include <cstddef>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

// Records list their fields once, as a static fields() returning a tuple of field(name, &T::member)
// (or of such tuples, for long records); that one table drives writing, in order, and reading JSON.
namespace platform {

template <class T, class M> struct FieldRef {
    std::string_view name;
    M T::*member;
};

template <class T, class M> constexpr FieldRef<T, M> field(std::string_view name, M T::*member) {
    return {name, member};
}

template <class T>
concept Record = requires {
    T::fields();
};

// Number texts that do not depend on the locale: whole floats print without a fraction ("3"), others
// in the shortest form that reads back to the same float.
void appendNumber(std::string& out, int value);
void appendNumber(std::string& out, long long value);
void appendNumber(std::string& out, float value);
void appendNumber(std::string& out, double value);
std::string formatNumber(float value);
std::string formatNumber(double value);
void appendJsonString(std::string& out, std::string_view text);

// A read-only view of one value of a parsed JSON document; valid while the document lives.
class JsonNode {
public:
    std::optional<long long> integer() const; // whole numbers only, also when written as 3.0
    std::optional<double> number() const;
    std::optional<bool> boolean() const;
    const std::string* string() const;
    bool isArray() const;
    std::size_t size() const; // elements of an array, else 0
    JsonNode at(std::size_t index) const;
    bool isObject() const;
    std::optional<JsonNode> member(std::string_view name) const;

private:
    friend class JsonDocument;
    explicit JsonNode(const void* value) : value_(value) {}
    const void* value_;
};

class JsonDocument {
public:
    // Nothing when the text is not JSON; never throws.
    static std::optional<JsonDocument> parse(std::string_view text);
    JsonDocument(JsonDocument&&) noexcept;
    JsonDocument& operator=(JsonDocument&&) noexcept;
    ~JsonDocument();
    JsonNode root() const;

private:
    struct Impl;
    explicit JsonDocument(std::unique_ptr<Impl> impl);
    std::unique_ptr<Impl> impl_;
};

namespace record_detail {

template <class V> struct IsVector : std::false_type {};
template <class E, class A> struct IsVector<std::vector<E, A>> : std::true_type {};
template <class V> struct IsArray : std::false_type {};
template <class E, std::size_t N> struct IsArray<std::array<E, N>> : std::true_type {};

template <class V> struct IsTuple : std::false_type {};
template <class... E> struct IsTuple<std::tuple<E...>> : std::true_type {};

// A long table may group its fields in nested tuples (which keeps each tuple small to compile).
template <class Table, class F> void visitFields(const Table& table, F& visit) {
    std::apply(
        [&](const auto&... entries) {
            (
                [&](const auto& entry) {
                    if constexpr (IsTuple<std::remove_cvref_t<decltype(entry)>>::value)
                        visitFields(entry, visit);
                    else
                        visit(entry);
                }(entries),
                ...);
        },
        table);
}

template <class T, class F> void forEachField(F&& visit) {
    static const auto table = T::fields();
    visitFields(table, visit);
}

} // namespace record_detail

template <class V> void appendJson(std::string& out, const V& value);

template <Record T> void appendRecord(std::string& out, const T& record) {
    out.push_back('{');
    bool first = true;
    record_detail::forEachField<T>([&](const auto& f) {
        if (!first) out.push_back(',');
        first = false;
        appendJsonString(out, f.name);
        out.push_back(':');
        appendJson(out, record.*(f.member));
    });
    out.push_back('}');
}

template <class V> void appendJson(std::string& out, const V& value) {
    if constexpr (std::is_same_v<V, bool>) {
        out += value ? "true" : "false";
    } else if constexpr (std::is_integral_v<V>) {
        appendNumber(out, static_cast<long long>(value));
    } else if constexpr (std::is_floating_point_v<V>) {
        appendNumber(out, value);
    } else if constexpr (std::is_convertible_v<const V&, std::string_view>) {
        appendJsonString(out, value);
    } else if constexpr (record_detail::IsVector<V>::value || record_detail::IsArray<V>::value) {
        out.push_back('[');
        bool first = true;
        for (const auto& element : value) {
            if (!first) out.push_back(',');
            first = false;
            appendJson(out, element);
        }
        out.push_back(']');
    } else {
        static_assert(Record<V>, "a JSON value must be a number, text, list or record");
        appendRecord(out, value);
    }
}

template <class V> std::string toJson(const V& value) {
    std::string out;
    appendJson(out, value);
    return out;
}

// Reads one value; false (and `out` untouched) when the JSON holds another type or an unfit number.
template <class V> bool readJson(const JsonNode& node, V& out);

// Sets every field named in the object; a field that is missing or of the wrong type keeps the value
// it had, which is the caller's default.
template <Record T> bool readRecord(const JsonNode& node, T& record) {
    if (!node.isObject()) return false;
    record_detail::forEachField<T>([&](const auto& f) {
        if (auto member = node.member(f.name)) {
            using M = std::remove_cvref_t<decltype(record.*(f.member))>;
            M value{};
            if constexpr (Record<M>) value = record.*(f.member);
            if (readJson(*member, value)) record.*(f.member) = std::move(value);
        }
    });
    return true;
}

template <class V> bool readJson(const JsonNode& node, V& out) {
    if constexpr (std::is_same_v<V, bool>) {
        auto v = node.boolean();
        if (v) out = *v;
        return v.has_value();
    } else if constexpr (std::is_integral_v<V>) {
        auto v = node.integer();
        if (!v || *v < static_cast<long long>(std::numeric_limits<V>::min()) ||
            *v > static_cast<long long>(std::numeric_limits<V>::max()))
            return false;
        out = static_cast<V>(*v);
        return true;
    } else if constexpr (std::is_floating_point_v<V>) {
        auto v = node.number();
        if (v) out = static_cast<V>(*v);
        return v.has_value();
    } else if constexpr (std::is_same_v<V, std::string>) {
        const std::string* v = node.string();
        if (v) out = *v;
        return v != nullptr;
    } else if constexpr (record_detail::IsVector<V>::value) {
        if (!node.isArray()) return false;
        V list(node.size());
        for (std::size_t i = 0; i < list.size(); ++i) {
            if (!readJson(node.at(i), list[i])) return false;
        }
        out = std::move(list);
        return true;
    } else if constexpr (record_detail::IsArray<V>::value) {
        // A fixed array keeps its length: a stored list of another length is refused.
        if (!node.isArray() || node.size() != std::tuple_size_v<V>) return false;
        V array = out;
        for (std::size_t i = 0; i < array.size(); ++i) {
            if (!readJson(node.at(i), array[i])) return false;
        }
        out = array;
        return true;
    } else {
        static_assert(Record<V>, "a JSON value must be a number, text, list or record");
        return readRecord(node, out);
    }
}

// Parses `text` into `out`; false and `out` untouched when the text is not JSON of that shape.
template <class V> bool fromJson(std::string_view text, V& out) {
    auto doc = JsonDocument::parse(text);
    if (!doc) return false;
    V value = out;
    if (!readJson(doc->root(), value)) return false;
    out = std::move(value);
    return true;
}

} // namespace platform
