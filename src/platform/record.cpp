/*
 * Writes numbers and strings as JSON text by appending to a caller's string, and reads JSON back
 * through nlohmann::json. JsonDocument owns the parsed tree, while a JsonNode only points into it
 * and must not outlive it. Accessors answer a value of the wrong kind with nullopt, null, false or
 * 0, so callers can probe without knowing the type; at() is the exception and checks nothing.
 */
#include "platform/record.h"

#include <charconv>
#include <cmath>
#include <nlohmann/json.hpp>

namespace platform {

namespace {

using Json = nlohmann::json;

const Json& json(const void* value) {
    return *static_cast<const Json*>(value);
}

template <class N> void appendInteger(std::string& out, N value) {
    // The longest long long takes 20 characters, sign included, so the conversion cannot run out
    // of room and its error code is not looked at.
    char buffer[24];
    auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    out.append(buffer, result.ptr);
}

template <class F> void appendFloating(std::string& out, F value) {
    // JSON has no NaN or infinity; such a value is stored as 0.
    if (!std::isfinite(value)) value = 0;
    char buffer[40];
    // Without a precision, to_chars gives the shortest text that reads back as the same value. The
    // type matters: 0.1f gives "0.1", but widened to double first it would give
    // "0.10000000149011612".
    auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    out.append(buffer, result.ptr);
}

constexpr char kHex[] = "0123456789abcdef";

// Length of the well-formed UTF-8 sequence at `i`, or 0 when the bytes there are not one.
std::size_t utf8Length(std::string_view text, std::size_t i) {
    auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[k]); };
    unsigned char lead = byte(i);
    // The lead byte's top bits give the length: 0xc3 >> 5 is 6, so two bytes. A continuation byte
    // such as 0x82 matches no case and gives 0.
    std::size_t n = lead < 0x80           ? 1
                    : (lead >> 5) == 0x6  ? 2
                    : (lead >> 4) == 0xe  ? 3
                    : (lead >> 3) == 0x1e ? 4
                                          : 0;
    // Also catches a sequence cut off by the end of the text, before the bytes after it are read.
    if (n == 0 || i + n > text.size()) return 0;
    for (std::size_t k = 1; k < n; ++k) {
        if ((byte(i + k) & 0xc0) != 0x80) return 0;
    }
    // 0xc0 and 0xc1 could only encode values below 0x80, which fit in one byte.
    if (n == 2 && lead < 0xc2) return 0;                         // overlong
    if (n == 3 && lead == 0xe0 && byte(i + 1) < 0xa0) return 0;  // overlong
    if (n == 3 && lead == 0xed && byte(i + 1) >= 0xa0) return 0; // surrogate
    // Rejects values above U+10FFFF, and four-byte forms of values below U+10000.
    if (n == 4 &&
        (lead > 0xf4 || (lead == 0xf0 && byte(i + 1) < 0x90) || (lead == 0xf4 && byte(i + 1) >= 0x90)))
        return 0;
    return n;
}

} // namespace

void appendNumber(std::string& out, int value) {
    appendInteger(out, value);
}
void appendNumber(std::string& out, long long value) {
    appendInteger(out, value);
}
void appendNumber(std::string& out, float value) {
    appendFloating(out, value);
}
void appendNumber(std::string& out, double value) {
    appendFloating(out, value);
}

std::string formatNumber(float value) {
    std::string out;
    appendFloating(out, value);
    return out;
}

std::string formatNumber(double value) {
    std::string out;
    appendFloating(out, value);
    return out;
}

// A text that is not UTF-8 (a name cut mid-character, say) is written with U+FFFD in place of the bad
// bytes: the reader refuses such JSON, and the whole record would be lost at the next start.
void appendJsonString(std::string& out, std::string_view text) {
    out.push_back('"');
    std::size_t i = 0;
    while (i < text.size()) {
        // Plain ASCII goes out in runs.
        std::size_t start = i;
        while (i < text.size()) {
            auto b = static_cast<unsigned char>(text[i]);
            if (b < 0x20 || b >= 0x80 || b == '"' || b == '\\') break;
            ++i;
        }
        out.append(text.data() + start, i - start);
        if (i == text.size()) break;
        const char c = text[i];
        if (static_cast<unsigned char>(c) >= 0x80) {
            std::size_t n = utf8Length(text, i);
            if (n == 0)
                out += "\\ufffd";
            else
                out.append(text.substr(i, n));
            // A bad byte is skipped alone, so reading picks up again at the next valid character.
            // A three-byte character cut after two bytes gives two U+FFFD.
            i += n == 0 ? 1 : n;
            continue;
        }
        ++i;
        switch (c) {
        case '"':
            out += "\\\"";
            break;
        case '\\':
            out += "\\\\";
            break;
        case '\n':
            out += "\\n";
            break;
        case '\r':
            out += "\\r";
            break;
        case '\t':
            out += "\\t";
            break;
        default:
            out += "\\u00";
            out.push_back(kHex[(c >> 4) & 0xf]);
            out.push_back(kHex[c & 0xf]);
        }
    }
    out.push_back('"');
}

std::optional<long long> JsonNode::integer() const {
    const Json& v = json(value_);
    if (v.is_number_integer()) {
        // An unsigned value above the signed maximum would turn negative in the conversion, so it
        // counts as no integer.
        if (v.is_number_unsigned() &&
            v.get<unsigned long long>() >
                static_cast<unsigned long long>(std::numeric_limits<long long>::max()))
            return std::nullopt;
        return v.get<long long>();
    }
    if (v.is_number_float()) {
        double d = v.get<double>();
        // 3.0 is accepted as 3, 3.5 is not. The bound lies just under 2^63, about 9.223e18, so the
        // cast cannot overflow.
        if (std::trunc(d) == d && std::fabs(d) < 9.2e18) return static_cast<long long>(d);
    }
    return std::nullopt;
}

std::optional<double> JsonNode::number() const {
    const Json& v = json(value_);
    // Integers are accepted too and converted to double.
    if (v.is_number()) return v.get<double>();
    return std::nullopt;
}

std::optional<bool> JsonNode::boolean() const {
    const Json& v = json(value_);
    if (v.is_boolean()) return v.get<bool>();
    return std::nullopt;
}

const std::string* JsonNode::string() const {
    // Null when the value is not a string; otherwise it points into the document's tree.
    return json(value_).get_ptr<const std::string*>();
}

bool JsonNode::isArray() const {
    return json(value_).is_array();
}

std::size_t JsonNode::size() const {
    return isArray() ? json(value_).size() : 0;
}

// Precondition: the value is an array and index is below size().
JsonNode JsonNode::at(std::size_t index) const {
    return JsonNode{&json(value_)[index]};
}

bool JsonNode::isObject() const {
    return json(value_).is_object();
}

std::optional<JsonNode> JsonNode::member(std::string_view name) const {
    const Json& v = json(value_);
    // On anything but an object find() gives end(), so no separate type check is needed.
    auto it = v.find(name);
    if (it == v.end()) return std::nullopt;
    return JsonNode{&*it};
}

struct JsonDocument::Impl { // NOLINT(bugprone-exception-escape): a JSON value frees without throwing
    Json value;
};

JsonDocument::JsonDocument(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}
// A move hands over the pointer and leaves the tree in place, so nodes taken earlier stay valid
// with the new owner.
JsonDocument::JsonDocument(JsonDocument&&) noexcept = default;
JsonDocument& JsonDocument::operator=(JsonDocument&&) noexcept = default;
JsonDocument::~JsonDocument() = default;

std::optional<JsonDocument> JsonDocument::parse(std::string_view text) {
    auto impl = std::make_unique<Impl>();
    // With exceptions off, malformed or empty text yields a discarded value, which becomes nullopt
    // below.
    impl->value = Json::parse(text, nullptr, /*allow_exceptions=*/false);
    if (impl->value.is_discarded()) return std::nullopt;
    return JsonDocument{std::move(impl)};
}

JsonNode JsonDocument::root() const {
    return JsonNode{&impl_->value};
}

} // namespace platform
