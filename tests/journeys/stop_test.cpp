// A stop signal is a quit: the process ends on its own, soon, with the game shut down and its
// preferences closed, which leaves no write-ahead log beside them.
#include <chrono>
#include <csignal>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

// A program of the build run in a folder of its own, its script written to its standard input, which
// stays open until the end.
class Child {
public:
    Child(const fs::path& folder, std::vector<std::string> args, const std::string& input) : folder_(folder) {
        int channel[2];
        if (pipe(channel) != 0) return;
        pid_ = fork();
        if (pid_ == 0) {
            dup2(channel[0], STDIN_FILENO);
            const int out = open((folder_ / "out.txt").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
            dup2(out, STDOUT_FILENO);
            dup2(out, STDERR_FILENO);
            close(channel[1]);
            std::vector<char*> argv;
            for (std::string& arg : args)
                argv.push_back(arg.data());
            argv.push_back(nullptr);
            execv(argv[0], argv.data());
            std::_Exit(127);
        }
        close(channel[0]);
        input_ = channel[1];
        if (write(input_, input.data(), input.size()) != static_cast<ssize_t>(input.size())) ADD_FAILURE();
    }
    ~Child() {
        if (pid_ > 0 && !exited_) {
            kill(pid_, SIGKILL);
            waitpid(pid_, nullptr, 0);
        }
        if (input_ >= 0) close(input_);
    }

    bool waitFor(const std::function<bool()>& ready, std::chrono::seconds patience) {
        for (auto end = std::chrono::steady_clock::now() + patience;
             std::chrono::steady_clock::now() < end;) {
            if (ready()) return true;
            std::this_thread::sleep_for(100ms);
        }
        return false;
    }

    // The exit status once the process has ended on its own, or -1 when it did not within the patience.
    int stop(int signal, std::chrono::seconds patience) {
        kill(pid_, signal);
        int status = 0;
        const bool ended = waitFor([&] { return waitpid(pid_, &status, WNOHANG) == pid_; }, patience);
        if (!ended) return -1;
        exited_ = true;
        return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    }

    std::string output() const {
        std::ifstream in(folder_ / "out.txt");
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }

private:
    fs::path folder_;
    pid_t pid_ = -1;
    int input_ = -1;
    bool exited_ = false;
};

struct Stop {
    const char* name;
    const char* program;
    const char* script;
    int signal;
    int status;
};

} // namespace

TEST(StopSignals, EndPlaytestAndTheGameAsAQuitThatSaves) {
    const Stop stops[] = {
        {"playtest while frames run", "playtest", "start\ndump\nwait 3600\n", SIGTERM, 128 + SIGTERM},
        {"playtest waiting for its next line", "playtest", "start\ndump\n", SIGINT, 128 + SIGINT},
        {"the game", "letterwing", "", SIGTERM, 0},
    };
    for (const Stop& stop : stops) {
        SCOPED_TRACE(stop.name);
        const fs::path folder = fs::temp_directory_path() / ("letterwing-stop-" + std::to_string(getpid()));
        fs::remove_all(folder);
        fs::create_directories(folder / "data");
        const fs::path program = fs::path(LETTERWING_BINARY_DIR) / stop.program;
        const fs::path data = folder / "data";
        Child child(folder, {program.string(), "--data-dir", data.string(), "--size", "270x480"},
                    stop.script);
        // Playtest says it has started; the game has saved once.
        const bool running = child.waitFor(
            [&] {
                return child.output().find("\"stack\"") != std::string::npos ||
                       fs::exists(data / "preferences.db-wal");
            },
            120s);
        ASSERT_TRUE(running) << child.output();
        EXPECT_EQ(child.stop(stop.signal, 30s), stop.status) << child.output();
        EXPECT_TRUE(fs::exists(data / "preferences.db"));
        EXPECT_FALSE(fs::exists(data / "preferences.db-wal")) << "the preferences were not closed";
        fs::remove_all(folder);
    }
}
