/*
 * Keeps whole files as blobs in an SQLite table, each beside its metadata as JSON text. The Now
 * methods check the object name first, then run their SQL inside guarded, which turns database
 * errors into results. The public methods call them at once, unless delivery_ is failing, and
 * leave only the callback for later. By the time an upload or download reports back, its files
 * have already been read or written.
 */
#include "platform/local/local_cloud_file_store.h"

#include "platform/local/cloud_names.h"
#include "platform/local/shared_file.h"
#include "platform/storage/files.h"

#include <nlohmann/json.hpp>
#include <spdlog/spdlog.h>

namespace platform::local {
namespace {

// The primary key allows one row per name, which is what lets an upload replace the earlier
// object.
constexpr const char* kSchema = R"(
CREATE TABLE IF NOT EXISTS objects (
    name TEXT PRIMARY KEY,
    content BLOB NOT NULL,
    metadata TEXT NOT NULL
);
)";

// Writes an array of pairs, such as [["level","3"]], and not a JSON object, so order and repeated
// keys survive. Starting from an explicit array makes empty metadata "[]" instead of "null".
std::string metadataText(const CloudFileStore::Metadata& metadata) {
    nlohmann::json pairs = nlohmann::json::array();
    for (const auto& [key, value] : metadata)
        pairs.push_back({key, value});
    return pairs.dump();
}

// Parses with exceptions off: unreadable text gives a value that is not an array, and so empty
// metadata. Entries that are not a pair of strings are skipped.
CloudFileStore::Metadata metadataFrom(const std::string& text) {
    CloudFileStore::Metadata out;
    const auto pairs = nlohmann::json::parse(text, nullptr, false);
    if (!pairs.is_array()) return out;
    for (const auto& pair : pairs)
        if (pair.is_array() && pair.size() == 2 && pair[0].is_string() && pair[1].is_string())
            out.emplace_back(pair[0].get<std::string>(), pair[1].get<std::string>());
    return out;
}

// Carries its own code, so a caller can tell a missing object from other failures.
ServiceResult notFound(const std::string& object) {
    return ServiceResult::failure("no object " + object, CloudFileStore::kObjectNotFound);
}

ServiceResult badName(const std::string& object) {
    return ServiceResult::failure("not an object name: " + object);
}

// Runs the work and returns its result, with what naming the operation in the log. Only sql::Error
// is caught; other exceptions pass through to the caller.
template <typename Work> ServiceResult guarded(const char* what, Work&& work) {
    try {
        return work();
    } catch (const sql::Error& e) {
        spdlog::warn("cloud file store refused {}: {}", what, e.what());
        return ServiceResult::failure(e.what(), e.code());
    }
}

} // namespace

struct LocalCloudFileStore::Impl {
    explicit Impl(const std::filesystem::path& folder) : db(openShared(folder / kFileName, kSchema)) {}
    sql::Database db;
};

LocalCloudFileStore::LocalCloudFileStore(const std::filesystem::path& cloudFolder)
    : impl_(std::make_unique<Impl>(cloudFolder)) {}

// Must stay in this file, where Impl is complete for unique_ptr to delete.
LocalCloudFileStore::~LocalCloudFileStore() = default;

ServiceResult LocalCloudFileStore::uploadNow(const std::string& object,
                                             const std::filesystem::path& localFile,
                                             const Metadata& metadata) {
    // The parts themselves are not needed; an empty list means the name was refused.
    if (splitObjectName(object).empty()) return badName(object);
    // The whole file is read into memory before the database is touched, so an unreadable file
    // leaves the stored object as it was.
    const auto bytes = readFile(localFile);
    if (!bytes) return ServiceResult::failure("cannot read " + localFile.filename().string());
    return guarded("an upload", [&] {
        // Replaces the whole row, so metadata from an earlier upload of the same name does not
        // carry over.
        auto statement =
            impl_->db.prepare("INSERT OR REPLACE INTO objects (name, content, metadata) VALUES (?1, ?2, ?3)");
        statement.bind(1, object).bind(2, *bytes).bind(3, metadataText(metadata));
        statement.step();
        return ServiceResult::success();
    });
}

ServiceResult LocalCloudFileStore::updateMetadataNow(const std::string& object, const Metadata& metadata) {
    if (splitObjectName(object).empty()) return badName(object);
    return guarded("a metadata update", [&] {
        // RETURNING yields a row only when one was updated, so step also tells whether the object
        // exists, without a separate lookup.
        auto statement = impl_->db.prepare("UPDATE objects SET metadata = ?2 WHERE name = ?1 RETURNING name");
        statement.bind(1, object).bind(2, metadataText(metadata));
        return statement.step() ? ServiceResult::success() : notFound(object);
    });
}

ServiceResult LocalCloudFileStore::metadataNow(const std::string& object, Metadata& metadata) {
    if (splitObjectName(object).empty()) return badName(object);
    return guarded("a metadata read", [&] {
        auto statement = impl_->db.prepare("SELECT metadata FROM objects WHERE name = ?1");
        statement.bind(1, object);
        // Returning here leaves the caller's metadata unchanged; it is assigned only once a row is
        // found.
        if (!statement.step()) return notFound(object);
        metadata = metadataFrom(statement.text(0));
        return ServiceResult::success();
    });
}

ServiceResult LocalCloudFileStore::downloadNow(const std::string& object,
                                               const std::filesystem::path& localFile) {
    if (splitObjectName(object).empty()) return badName(object);
    return guarded("a download", [&] {
        auto statement = impl_->db.prepare("SELECT content FROM objects WHERE name = ?1");
        statement.bind(1, object);
        // A missing object is reported before the local file is written, so an existing file at
        // that path is kept.
        if (!statement.step()) return notFound(object);
        if (!writeFileAtomically(localFile, statement.text(0)))
            return ServiceResult::failure("cannot write " + localFile.filename().string());
        return ServiceResult::success();
    });
}

// Takes a result that is already worked out and holds back only the callback, which may be empty.
void LocalCloudFileStore::answer(ServiceResult result, std::function<void(ServiceResult)> done) {
    delivery_.later([done = std::move(done), result = std::move(result)] {
        if (done) done(result);
    });
}

void LocalCloudFileStore::upload(const std::string& object, const std::filesystem::path& localFile,
                                 const Metadata& metadata, std::function<void(ServiceResult)> done) {
    // uploadNow is evaluated only when delivery_ is not failing, so a simulated failure stores
    // nothing.
    answer(delivery_.failing() ? delivery_.result() : uploadNow(object, localFile, metadata),
           std::move(done));
}

void LocalCloudFileStore::updateMetadata(const std::string& object, const Metadata& metadata,
                                         std::function<void(ServiceResult)> done) {
    answer(delivery_.failing() ? delivery_.result() : updateMetadataNow(object, metadata), std::move(done));
}

void LocalCloudFileStore::metadata(const std::string& object,
                                   std::function<void(ServiceResult, Metadata)> done) {
    // Stays empty when the read fails, and the callback then receives empty metadata along with
    // the failure.
    Metadata found;
    ServiceResult result = delivery_.failing() ? delivery_.result() : metadataNow(object, found);
    delivery_.later([done = std::move(done), result = std::move(result), found = std::move(found)] {
        if (done) done(result, found);
    });
}

void LocalCloudFileStore::download(const std::string& object, const std::filesystem::path& localFile,
                                   std::function<void(ServiceResult)> done) {
    answer(delivery_.failing() ? delivery_.result() : downloadNow(object, localFile), std::move(done));
}

} // namespace platform::local
