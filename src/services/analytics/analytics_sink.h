#pragma once

#include <string>
#include <utility>
#include <variant>
#include <vector>

// Every analytics call of the game passes through one sink, so that a run can be inspected and the
// services behind it replaced.
namespace analytics {

using Value = std::variant<long long, double, bool, std::string>;
using Properties = std::vector<std::pair<std::string, Value>>;

enum class Service { Event, User, Game, App, Attribution };

struct Call {
    Service service;
    std::string name;
    Properties params;
};

class Sink {
public:
    virtual ~Sink() = default;
    virtual void record(const Call& call) = 0;
};

// Keeps every call; what tests and the run's dump read.
class RecordingSink : public Sink {
public:
    void record(const Call& call) override { calls.push_back(call); }
    std::vector<Call> calls;
};

// The value as text: "true"/"false" for switches, numbers in their shortest form.
std::string toText(const Value& value);

void setSink(Sink* sink); // nullptr: calls are dropped
void send(const Call& call);

} // namespace analytics
