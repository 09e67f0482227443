#pragma once

#include <filesystem>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// A file or folder the game needs and cannot use; the text names the path and the reason.
class StorageError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Another copy of the game holds the data folder.
class AlreadyRunning : public StorageError {
public:
    using StorageError::StorageError;
};

// Writes beside the target, syncs, renames over it and syncs the folder: a reader sees the old file or
// the whole new one, never a part. False (with errno kept) when any step failed; the old file stays.
bool writeFileAtomically(const std::filesystem::path& path, std::string_view bytes);
std::optional<std::string> readFile(const std::filesystem::path& path);

// The data folder: the one given, else $XDG_DATA_HOME/letterwing, else $HOME/.local/share/letterwing.
std::filesystem::path dataFolder(std::string_view given, const char* xdgDataHome, const char* home);
std::filesystem::path dataFolder(std::string_view given); // reads the environment
// Creates the folder and proves it writable; throws StorageError naming it otherwise.
void prepareDataFolder(const std::filesystem::path& folder);

// The first candidate that is a folder; nothing when none is.
std::optional<std::filesystem::path> findFolder(std::span<const std::filesystem::path> candidates);
// Where resources are looked for: <exe dir>/data, then the folder the build wrote them to.
std::vector<std::filesystem::path> resourceCandidates(const std::filesystem::path& executable,
                                                      std::string_view buildDataDir);
std::filesystem::path executablePath();

// Copies a resource out of the resource folder into place (atomically), unless a file is already
// there. True when the target exists afterwards. `name` must stay inside the resource folder.
bool copyResourceOnce(const std::filesystem::path& resources, std::string_view name,
                      const std::filesystem::path& target);
// `name` joined to `root` when it names something inside it (no "..", not absolute); else nothing.
std::optional<std::filesystem::path> insideFolder(const std::filesystem::path& root, std::string_view name);

// Moves a damaged file (and the named companions beside it, such as "-wal") to
// "<name>.damaged-<local stamp>" and gives the new path. Throws std::filesystem::filesystem_error.
std::filesystem::path setAsideDamaged(const std::filesystem::path& file,
                                      std::span<const std::string_view> companions = {});

// Holds an exclusive lock on a file in the data folder for its lifetime, so that a second copy of the
// game on the same folder is refused. Throws AlreadyRunning or StorageError.
class FolderLock {
public:
    explicit FolderLock(const std::filesystem::path& folder);
    ~FolderLock();
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

private:
    int fd_ = -1;
};

} // namespace platform
