/*
 * Finds the game's folders and reads, replaces, copies and sets aside files in them. Writing goes
 * through a temporary file and a rename, and copyResourceOnce builds on that together with
 * readFile and insideFolder. Failures are reported in two ways: the file helpers mostly return
 * false or nothing, while preparing or locking the data folder throws StorageError. The folder
 * should be prepared before FolderLock is made, because the lock creates its file there but not
 * the folder.
 */
#include "platform/storage/files.h"

#include "platform/clock.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <sstream>
#include <sys/file.h>
#include <unistd.h>

namespace platform {

namespace fs = std::filesystem;

namespace {

constexpr std::string_view kGameFolder = "letterwing";
constexpr std::string_view kLockFile = "letterwing.lock";

bool writeAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        // write may take fewer bytes than offered: if 4 of 10 are taken, the next round offers the
        // remaining 6. A call interrupted by a signal is simply repeated.
        const ssize_t n = ::write(fd, bytes.data(), bytes.size());
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        bytes.remove_prefix(static_cast<std::size_t>(n));
    }
    return true;
}

// A rename is sure to outlast a power cut only once its folder is synced. Failure is ignored
// because the new file is already in place by then. A bare file name has an empty parent, hence
// ".".
void syncFolder(const fs::path& folder) {
    const int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

} // namespace

bool writeFileAtomically(const fs::path& path, std::string_view bytes) {
    fs::path aside = path;
    // Staying in the target's folder keeps the rename within one file system, where it is atomic.
    // The process id keeps two processes from sharing a temporary file.
    aside += ".tmp" + std::to_string(::getpid());
    const int fd = ::open(aside.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) return false;
    // The data must reach the disk before the rename; otherwise a power cut could leave the new
    // name on incomplete contents.
    const bool written = writeAll(fd, bytes) && ::fsync(fd) == 0;
    // close and unlink may change errno, so the error of the step that failed is kept and restored
    // for the caller.
    const int savedErrno = errno;
    ::close(fd);
    if (!written || ::rename(aside.c_str(), path.c_str()) != 0) {
        const int failure = written ? errno : savedErrno;
        ::unlink(aside.c_str());
        errno = failure;
        return false;
    }
    syncFolder(path.parent_path());
    return true;
}

std::optional<std::string> readFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream out;
    out << in.rdbuf();
    if (in.bad()) return std::nullopt;
    return std::move(out).str();
}

fs::path dataFolder(std::string_view given, const char* xdgDataHome, const char* home) {
    if (!given.empty()) return fs::path{given};
    // The XDG rules ignore a relative value.
    if (xdgDataHome && *xdgDataHome && fs::path{xdgDataHome}.is_absolute())
        return fs::path{xdgDataHome} / kGameFolder;
    return fs::path{home && *home ? home : "."} / ".local" / "share" / kGameFolder;
}

fs::path dataFolder(std::string_view given) {
    return dataFolder(given, std::getenv("XDG_DATA_HOME"), std::getenv("HOME"));
}

void prepareDataFolder(const fs::path& folder) {
    std::error_code ec;
    fs::create_directories(folder, ec);
    if (ec) throw StorageError("cannot create the data folder " + folder.string() + ": " + ec.message());
    // create_directories also succeeds for a folder that already exists, which may be read-only.
    // Creating files in it takes both write and search permission.
    if (::access(folder.c_str(), W_OK | X_OK) != 0)
        throw StorageError("cannot write to the data folder " + folder.string() + ": " +
                           std::strerror(errno));
}

std::optional<fs::path> findFolder(std::span<const fs::path> candidates) {
    for (const fs::path& candidate : candidates) {
        std::error_code ec;
        if (!candidate.empty() && fs::is_directory(candidate, ec)) return candidate;
    }
    return std::nullopt;
}

std::vector<fs::path> resourceCandidates(const fs::path& executable, std::string_view buildDataDir) {
    std::vector<fs::path> candidates;
    if (!executable.empty()) candidates.push_back(executable.parent_path() / "data");
    if (!buildDataDir.empty()) candidates.emplace_back(buildDataDir);
    return candidates;
}

fs::path executablePath() {
    std::error_code ec;
    fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    return ec ? fs::path{} : exe;
}

std::optional<fs::path> insideFolder(const fs::path& root, std::string_view name) {
    // Normalizing first lets harmless detours through: "a/../b" becomes "b" and is accepted, while
    // "a/../../b" becomes "../b" and is refused.
    const fs::path relative = fs::path{name}.lexically_normal();
    if (name.empty() || relative.is_absolute() || relative.has_root_name()) return std::nullopt;
    for (const fs::path& part : relative)
        if (part == "..") return std::nullopt;
    return root / relative;
}

bool copyResourceOnce(const fs::path& resources, std::string_view name, const fs::path& target) {
    std::error_code ec;
    if (fs::exists(target, ec)) return true;
    const auto source = insideFolder(resources, name);
    if (!source) return false;
    const auto bytes = readFile(*source);
    if (!bytes) return false;
    // The error is not checked here: if the folder is still missing, the write cannot open its
    // temporary file and returns false.
    fs::create_directories(target.parent_path(), ec);
    return writeFileAtomically(target, *bytes);
}

namespace {
fs::path withSuffix(const fs::path& file, std::string_view suffix) {
    fs::path out = file;
    out += std::string{suffix};
    return out;
}
} // namespace

fs::path setAsideDamaged(const fs::path& file, std::span<const std::string_view> companions) {
    const std::string stamp = ".damaged-" + Clock::current().now().format("yyyyMMdd-HHmmss");
    fs::path target = withSuffix(file, stamp);
    // The stamp counts whole seconds, so a second file set aside within the same second gets "-2",
    // the next "-3".
    for (int n = 2; fs::exists(target); ++n)
        target = withSuffix(file, stamp + "-" + std::to_string(n));
    fs::rename(file, target);
    for (std::string_view companion : companions) {
        std::error_code ec;
        const fs::path from = withSuffix(file, companion);
        // The companion's suffix goes after the stamp, so "x-wal" becomes "x.damaged-<stamp>-wal"
        // and still matches its database by name. Unlike the main file, a companion that cannot be
        // moved raises no error.
        if (fs::exists(from, ec)) fs::rename(from, withSuffix(target, companion), ec);
    }
    return target;
}

FolderLock::FolderLock(const fs::path& folder) {
    const fs::path path = folder / kLockFile;
    fd_ = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (fd_ < 0)
        throw StorageError("cannot write to the data folder " + folder.string() + ": " +
                           std::strerror(errno));
    // The kernel drops this lock when the descriptor closes or the process dies, so a leftover
    // lock file does not block the next start. LOCK_NB makes a held lock fail at once instead of
    // waiting.
    if (::flock(fd_, LOCK_EX | LOCK_NB) != 0) {
        const int failure = errno;
        ::close(fd_);
        // The destructor does not run when a constructor throws, so the descriptor has to be
        // closed here.
        fd_ = -1;
        if (failure == EWOULDBLOCK)
            throw AlreadyRunning("Letterwing is already running with the data folder " + folder.string() +
                                 "; close it first or start with another --data-dir");
        throw StorageError("cannot lock the data folder " + folder.string() + ": " + std::strerror(failure));
    }
}

FolderLock::~FolderLock() {
    if (fd_ >= 0) ::close(fd_);
}

} // namespace platform
