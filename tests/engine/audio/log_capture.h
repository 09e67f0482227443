/*
 * Keeps log lines in memory so tests can check messages, by adding a sink to the default logger on
 * construction and taking it out on destruction.
 */
#pragma once

#include <algorithm>
#include <memory>
#include <spdlog/sinks/ringbuffer_sink.h>
#include <spdlog/spdlog.h>
#include <string>
#include <vector>

// Collects what the default logger writes while it lives.
class LogCapture {
public:
    // Holds the latest 256 lines; older ones drop out.
    LogCapture() : sink_(std::make_shared<spdlog::sinks::ringbuffer_sink_mt>(256)) {
        sink_->set_pattern("%l %v");
        spdlog::default_logger()->sinks().push_back(sink_);
    }
    ~LogCapture() {
        auto& sinks = spdlog::default_logger()->sinks();
        // Matches by pointer, so other sinks stay in place.
        sinks.erase(std::remove(sinks.begin(), sinks.end(), sink_), sinks.end());
    }
    std::vector<std::string> lines() const { return sink_->last_formatted(); }
    // Counts lines, so a line containing the part twice counts once.
    int count(const std::string& part) const {
        auto all = lines();
        return static_cast<int>(std::count_if(all.begin(), all.end(),
                                              [&](const std::string& l) { return l.find(part) != l.npos; }));
    }

private:
    std::shared_ptr<spdlog::sinks::ringbuffer_sink_mt> sink_;
};
