#pragma once

#include "platform/main_queue.h"

#include <string>

namespace platform {

// How a service's request ended: the completions of every outside service carry one.
struct ServiceResult {
    bool ok = true;
    int code = 0; // the service's own error code, 0 when it gave none
    std::string message;

    static ServiceResult success() { return {}; }
    static ServiceResult failure(std::string why, int code = 0) { return {false, code, std::move(why)}; }
};

// When and how a local service or a test double answers. By default it answers on the next frame and
// succeeds; a test can make it fail or lag by whole frames.
class Delivery {
public:
    void setFailing(bool failing, std::string why = "failed on purpose", int code = 0) {
        failing_ = failing;
        why_ = std::move(why);
        code_ = code;
    }
    void setLag(int frames) { lag_ = frames < 0 ? 0 : frames; }
    bool failing() const { return failing_; }
    // The result a request gets: the planned failure, else `result`.
    ServiceResult result(ServiceResult result = {}) const {
        return failing_ ? ServiceResult::failure(why_, code_) : std::move(result);
    }
    void later(MainQueue::Task task) const { MainQueue::postAfterFrames(lag_, std::move(task)); }

private:
    bool failing_ = false;
    std::string why_;
    int code_ = 0;
    int lag_ = 0;
};

} // namespace platform
