#pragma once

#include "platform/services/delivery.h"

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace platform {

// The cloud key-value database: a tree addressed by paths of child names.
class CloudDatabase {
public:
    using Path = std::vector<std::string>;
    using Value = std::variant<std::string, std::int64_t>;

    struct Row {
        std::string key;                       // the row's own child name
        std::map<std::string, Value> children; // its children's values
    };
    struct Query {
        std::string orderByChild;
        std::optional<Value> startAt;
        int limitToLast = 0; // 0: no limit
    };

    virtual ~CloudDatabase() = default;
    // Writes one child's value; `path` ends with the child's name.
    virtual void setValue(const Path& path, Value value, std::function<void(ServiceResult)> done) = 0;
    // The rows under `path` ordered by one child's value, ascending; the last `limitToLast` of those
    // at or after `startAt`.
    virtual void query(const Path& path, const Query& query,
                       std::function<void(ServiceResult, std::vector<Row>)> done) = 0;
    // How many rows the same query would give, without reading them.
    virtual void count(const Path& path, const Query& query,
                       std::function<void(ServiceResult, std::int64_t)> done) = 0;
};

} // namespace platform
