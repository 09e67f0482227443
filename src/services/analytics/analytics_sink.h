#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

// Every analytics call of the game passes through one sink, so that a run can be inspected and the
// services behind it replaced.
namespace analytics {

using Value = std::variant<long long, double, bool, std::string>;
using Properties = std::vector<std::pair<std::string, Value>>;

enum class Service { Event, User, Game, App, Attribution };

// What a call asks of its service; the values it needs are named in `params`.
enum class Op {
    Plain,             // an event with its properties (event, app and attribution services)
    FirstEvent,        // event: kept only the first time per device
    UpdatableEvent,    // event: keyed by its name, updated by later ones
    OverwritableEvent, // event: keyed by its name, replaced by later ones
    SetOnce,           // user property "value", kept if already set
    Add,               // user property "value", added to the number
    Set,               // user property "value", overwritten
    SuperProperty,     // user property "value", attached to every later event
    Progression,       // game: "status" (1 start, 2 complete, 3 fail), "level"[, "score"]
    Design,            // game: the name[, "value"]
    Resource,          // game: "flow" (source or sink), "currency", "amount", "itemType", "itemId"
    Business,          // game: "currency", "amount" in cents, "itemType", "itemId", "cartType"
    Dimension,         // game: "dimension" (01 to 03), "value"
    AdRevenue,         // attribution: "network", "revenue", "currency", the rest sent along
    CalibrateTime,     // event: set the service's clock by a public time server
    Login,             // event: the name is the account id
    AutoEvents,        // event: "kinds" of automatic events to switch on
};

struct Call {
    Service service;
    std::string name;
    Properties params;
    Op op = Op::Plain;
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
// The value under `key`, or nullptr when the call has none.
const Value* valueOf(const Properties& params, std::string_view key);

void setSink(Sink* sink); // nullptr: calls are dropped
void send(const Call& call);

} // namespace analytics
