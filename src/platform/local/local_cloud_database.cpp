/*
 * Stores values in an SQLite table by parent path, key and child, and answers ordered queries and
 * counts from it. The Now methods do the work and turn SQL errors into failure results. The
 * callback methods run them at once and hand only the answer to delivery_, so a write is already
 * stored before its callback runs. Triggers in the schema keep a second table of counts per value
 * range, which countNow relies on.
 */
#include "platform/local/local_cloud_database.h"

#include "platform/local/cloud_names.h"
#include "platform/local/shared_file.h"

#include <algorithm>
#include <limits>
#include <spdlog/spdlog.h>

namespace platform::local {
namespace {

// The value column has no declared type, so integers and texts stay what they were bound as. The
// triggers count each row under its value's bucket: 10000 >> 12 is 2, and a value changed from
// 10000 to 20000 moves its row from bucket 2 to bucket 4. The final insert fills the counts from
// the rows already in nodes, and does so only while value_buckets is empty, so opening the file
// again does not count them twice.
constexpr const char* kSchema = R"(
CREATE TABLE IF NOT EXISTS nodes (
    parent TEXT NOT NULL,
    key TEXT NOT NULL,
    child TEXT NOT NULL,
    value,
    PRIMARY KEY (parent, key, child)
) WITHOUT ROWID;
CREATE INDEX IF NOT EXISTS nodes_by_value ON nodes (parent, child, value, key);
CREATE TABLE IF NOT EXISTS value_buckets (
    parent TEXT NOT NULL,
    child TEXT NOT NULL,
    bucket INTEGER NOT NULL,
    rows INTEGER NOT NULL,
    PRIMARY KEY (parent, child, bucket)
) WITHOUT ROWID;
CREATE TRIGGER IF NOT EXISTS nodes_bucket_in AFTER INSERT ON nodes BEGIN
    INSERT INTO value_buckets VALUES (new.parent, new.child, CASE WHEN typeof(new.value) = 'integer' THEN new.value >> 12 ELSE 9223372036854775807 END, 1)
        ON CONFLICT (parent, child, bucket) DO UPDATE SET rows = rows + 1;
END;
CREATE TRIGGER IF NOT EXISTS nodes_bucket_move AFTER UPDATE OF value ON nodes BEGIN
    UPDATE value_buckets SET rows = rows - 1
        WHERE parent = old.parent AND child = old.child AND bucket = CASE WHEN typeof(old.value) = 'integer' THEN old.value >> 12 ELSE 9223372036854775807 END;
    INSERT INTO value_buckets VALUES (new.parent, new.child, CASE WHEN typeof(new.value) = 'integer' THEN new.value >> 12 ELSE 9223372036854775807 END, 1)
        ON CONFLICT (parent, child, bucket) DO UPDATE SET rows = rows + 1;
END;
INSERT INTO value_buckets SELECT parent, child, CASE WHEN typeof(value) = 'integer' THEN value >> 12 ELSE 9223372036854775807 END, count(*) FROM nodes
    WHERE NOT EXISTS (SELECT 1 FROM value_buckets) GROUP BY 1, 2, 3;
)";

// Integer values are counted in buckets of 4096 as well (text sorts above every integer and has a
// bucket of its own above them), so that a rank from an integer is a sum of buckets above its own and
// a count inside its own, however long the table.
constexpr int kBucketShift = 12;
// The highest bucket an integer can fall in. The bucket for text is numbered far above it.
constexpr std::int64_t kLastBucket = std::numeric_limits<std::int64_t>::max() >> kBucketShift;
// A sum over no rows is null in SQL, so coalesce turns it into 0. The text bucket is above any
// integer's bucket and so is included, just as value >= ?3 would include texts.
constexpr const char* kBucketsAboveSql =
    "SELECT coalesce(sum(rows), 0) FROM value_buckets WHERE parent = ?1 AND child = ?2 AND bucket > ?3";
constexpr const char* kInBucketSql =
    "SELECT count(*) FROM nodes WHERE parent = ?1 AND child = ?2 AND value BETWEEN ?3 AND ?4";

// Joins only the first count parts, so a caller can leave off the key and child: a, b, c with a
// count of 1 gives "a", and a count of 0 gives an empty text.
std::string joined(const CloudDatabase::Path& path, std::size_t count) {
    std::string out;
    for (std::size_t i = 0; i < count; ++i) {
        if (i) out += '/';
        out += path[i];
    }
    return out;
}

// Binds by the type the value holds, so that an integer reaches the table as an integer. Sort
// order and buckets both depend on that.
void bindValue(sql::Statement& statement, int index, const CloudDatabase::Value& value) {
    std::visit([&](const auto& v) { statement.bind(index, v); }, value);
}

CloudDatabase::Value readValue(const sql::Statement& statement, int column) {
    if (statement.type(column) == sql::ColumnType::Integer) return statement.integer(column);
    return statement.text(column);
}

// Ascending by the ordering child's value, then by key, as the index holds them, with each row's
// children beside it. A limit picks the last keys first, so that only those rows are read.
std::string querySql(const CloudDatabase::Query& query) {
    // The parameters are numbered, so ?4 stays the limit even when ?3 is absent. queryNow must
    // bind under the same conditions as are tested here.
    const std::string start = query.startAt ? " AND value >= ?3" : "";
    if (query.limitToLast <= 0) {
        return "SELECT o.key, c.child, c.value FROM nodes AS o JOIN nodes AS c"
               " ON c.parent = o.parent AND c.key = o.key WHERE o.parent = ?1 AND o.child = ?2" +
               std::string{query.startAt ? " AND o.value >= ?3" : ""} + " ORDER BY o.value, o.key";
    }
    // With values 10, 20 and 30 and a limit of 2, the inner select picks 30 and 20, and the outer
    // order gives 20, 30. The limit has to sit inside, because the join yields one record per
    // child and would otherwise cut through a row.
    return "WITH picked AS (SELECT key, value AS ordered FROM nodes WHERE parent = ?1 AND child = ?2" +
           start +
           " ORDER BY value DESC, key DESC LIMIT ?4) SELECT picked.key, nodes.child, nodes.value FROM picked"
           " JOIN nodes ON nodes.parent = ?1 AND nodes.key = picked.key ORDER BY picked.ordered, picked.key";
}

// Ordering by key alone: every row, by its name.
constexpr const char* kByKeySql = "SELECT key, child, value FROM nodes WHERE parent = ?1 ORDER BY key";

} // namespace

struct LocalCloudDatabase::Impl {
    explicit Impl(const std::filesystem::path& folder) : db(openShared(folder / kFileName, kSchema)) {}
    sql::Database db;
};

LocalCloudDatabase::LocalCloudDatabase(const std::filesystem::path& cloudFolder)
    : impl_(std::make_unique<Impl>(cloudFolder)) {}

// Defined here because unique_ptr needs the complete Impl to destroy it.
LocalCloudDatabase::~LocalCloudDatabase() = default;

// The last part is the child, the one before it the key, and the rest the parent:
// scores/week/ann/points is stored under parent "scores/week", key "ann", child "points". Hence at
// least two parts are needed.
ServiceResult LocalCloudDatabase::setValueNow(const Path& path, const Value& value) {
    if (path.size() < 2 || !safePath(path)) return ServiceResult::failure("not a path of the database");
    try {
        // An update in place keeps the value buckets right.
        auto statement =
            impl_->db.prepare("INSERT INTO nodes (parent, key, child, value) VALUES (?1, ?2, ?3, ?4)"
                              " ON CONFLICT (parent, key, child) DO UPDATE SET value = excluded.value");
        statement.bind(1, joined(path, path.size() - 2)).bind(2, path[path.size() - 2]).bind(3, path.back());
        bindValue(statement, 4, value);
        statement.step();
    } catch (const sql::Error& e) {
        spdlog::warn("cloud database refused a write: {}", e.what());
        return ServiceResult::failure(e.what(), e.code());
    }
    return ServiceResult::success();
}

ServiceResult LocalCloudDatabase::queryNow(const Path& path, const Query& query, std::vector<Row>& rows) {
    rows.clear();
    if (!safePath(path)) return ServiceResult::failure("not a path of the database");
    try {
        const bool byKey = query.orderByChild.empty();
        auto statement = impl_->db.prepare(byKey ? std::string{kByKeySql} : querySql(query));
        statement.bind(1, joined(path, path.size()));
        // The by-key statement has no parameter but the parent, so nothing else may be bound to
        // it.
        if (!byKey) {
            statement.bind(2, query.orderByChild);
            if (query.startAt) bindValue(statement, 3, *query.startAt);
            if (query.limitToLast > 0) statement.bind(4, static_cast<std::int64_t>(query.limitToLast));
        }
        while (statement.step()) {
            std::string key = statement.text(0);
            // Each record carries one child, and both orderings keep the records of a key
            // together. Comparing with the last row is therefore enough: ann/name, ann/points,
            // bob/name becomes two rows.
            if (rows.empty() || rows.back().key != key) rows.push_back(Row{std::move(key), {}});
            rows.back().children.emplace(statement.text(1), readValue(statement, 2));
        }
    } catch (const sql::Error& e) {
        spdlog::warn("cloud database refused a query: {}", e.what());
        // Drops rows gathered before the error, so a failure does not come with a partial answer.
        rows.clear();
        return ServiceResult::failure(e.what(), e.code());
    }
    return ServiceResult::success();
}

ServiceResult LocalCloudDatabase::countNow(const Path& path, const Query& query, std::int64_t& count) {
    count = 0;
    if (!safePath(path) || query.orderByChild.empty()) return ServiceResult::failure("not a counting query");
    try {
        const std::string parent = joined(path, path.size());
        const auto* from = query.startAt ? std::get_if<std::int64_t>(&*query.startAt) : nullptr;
        if (from) {
            // Has to cut values the same way as the shift in the schema. It rounds down for
            // negatives too: -1 falls in bucket -1, which covers -4096 to -1.
            const std::int64_t bucket = *from >> kBucketShift;
            // The last value in the start's bucket. A start of 5000 is in bucket 1, which ends at
            // 8191, so 5000 to 8191 are counted row by row and buckets from 2 up are summed. In
            // the top bucket, shifting bucket + 1 back would overflow, so the largest integer is
            // used directly.
            const std::int64_t last = bucket >= kLastBucket ? std::numeric_limits<std::int64_t>::max()
                                                            : ((bucket + 1) << kBucketShift) - 1;
            auto above = impl_->db.prepare(kBucketsAboveSql);
            above.bind(1, parent).bind(2, query.orderByChild).bind(3, bucket);
            // An aggregate without GROUP BY gives one row even when nothing matches, so the answer
            // of step needs no check.
            above.step();
            auto inside = impl_->db.prepare(kInBucketSql);
            inside.bind(1, parent).bind(2, query.orderByChild).bind(3, *from).bind(4, last);
            inside.step();
            count = above.integer(0) + inside.integer(0);
        } else {
            // Without a start, or with a text start, the buckets cannot help, and the matching
            // rows are counted directly.
            std::string sql = "SELECT count(*) FROM nodes WHERE parent = ?1 AND child = ?2";
            if (query.startAt) sql += " AND value >= ?3";
            auto statement = impl_->db.prepare(sql);
            statement.bind(1, parent).bind(2, query.orderByChild);
            if (query.startAt) bindValue(statement, 3, *query.startAt);
            statement.step();
            count = statement.integer(0);
        }
        // The query would return no more rows than its limit, so the count is capped to agree with
        // it.
        if (query.limitToLast > 0) count = std::min<std::int64_t>(count, query.limitToLast);
    } catch (const sql::Error& e) {
        return ServiceResult::failure(e.what(), e.code());
    }
    return ServiceResult::success();
}

void LocalCloudDatabase::setValue(const Path& path, Value value, std::function<void(ServiceResult)> done) {
    // While delivery_ is failing, its result is reported and the table is not touched.
    ServiceResult result = delivery_.failing() ? delivery_.result() : setValueNow(path, value);
    delivery_.later([done = std::move(done), result = std::move(result)] {
        if (done) done(result);
    });
}

void LocalCloudDatabase::query(const Path& path, const Query& query,
                               std::function<void(ServiceResult, std::vector<Row>)> done) {
    std::vector<Row> rows;
    ServiceResult result = delivery_.failing() ? delivery_.result() : queryNow(path, query, rows);
    // Being mutable lets the rows be moved to the caller instead of copied, so this handler has
    // them for one call only.
    delivery_.later([done = std::move(done), result = std::move(result), rows = std::move(rows)]() mutable {
        if (done) done(result, std::move(rows));
    });
}

void LocalCloudDatabase::count(const Path& path, const Query& query,
                               std::function<void(ServiceResult, std::int64_t)> done) {
    std::int64_t rows = 0;
    ServiceResult result = delivery_.failing() ? delivery_.result() : countNow(path, query, rows);
    delivery_.later([done = std::move(done), result = std::move(result), rows] {
        if (done) done(result, rows);
    });
}

} // namespace platform::local
