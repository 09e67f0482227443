#pragma once

#include <functional>
#include <utility>
#include <vector>

namespace engine {

// A list of handlers. Calling copies the list first, since handlers often add, remove or replace
// themselves while they run.
template <class... Args> class Signal {
public:
    using Handler = std::function<void(Args...)>;
    int connect(Handler handler) {
        handlers_.emplace_back(++lastId_, std::move(handler));
        return lastId_;
    }
    void disconnect(int id) {
        std::erase_if(handlers_, [id](const auto& h) { return h.first == id; });
    }
    void clear() { handlers_.clear(); }
    bool empty() const { return handlers_.empty(); }
    void operator()(Args... args) const {
        auto copy = handlers_;
        for (auto& [id, handler] : copy) {
            if (handler) handler(args...);
        }
    }

private:
    std::vector<std::pair<int, Handler>> handlers_;
    int lastId_ = 0;
};

} // namespace engine
