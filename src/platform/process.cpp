#include "platform/process.h"

#include <cerrno>
#include <cstring>
#include <spdlog/spdlog.h>
#include <unistd.h>

namespace platform {

void reexecute(const std::vector<std::string>& arguments) {
    // The running binary, wherever it was started from and whatever it was called.
    static constexpr const char* kSelf = "/proc/self/exe";
    std::vector<char*> argv;
    argv.reserve(arguments.size() + 2);
    if (arguments.empty()) argv.push_back(const_cast<char*>(kSelf));
    for (const auto& argument : arguments)
        argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    execv(kSelf, argv.data());
    spdlog::error("cannot start the game again: {}", std::strerror(errno));
}

} // namespace platform
