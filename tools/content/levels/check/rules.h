#pragma once

#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

namespace check {

struct Inputs {
    std::filesystem::path data, wordLists, plan, blocked;
};

// Collects faults; prints the first few of each kind so that one broken rule does not flood the log.
class Report {
public:
    void fail(const std::string& fault);
    void expect(bool holds, const std::string& fault) {
        if (!holds) {
            fail(fault);
        }
    }
    void note(const std::string& line) { notes_.push_back(line); }
    bool finish(std::ostream& out) const;

private:
    std::vector<std::string> faults_;
    std::vector<std::string> notes_;
    std::size_t total_ = 0;
};

void run(const Inputs& inputs, Report& report);

} // namespace check
