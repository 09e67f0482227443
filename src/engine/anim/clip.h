#pragma once

#include <functional>
#include <glm/vec3.hpp>
#include <string>
#include <vector>

namespace engine {

class Node;

// How a track moves between two keys.
enum class Interp { Linear, Step, Smooth };

// What a track writes on its node.
enum class TrackTarget { Position, Scale, Euler, Active, Value };

struct TrackKey {
    float time;
    glm::vec3 value; // Active reads x > 0.5; Value reads x
};

// One animated property of the node at `path` below the animated node ("" is the node itself).
struct Track {
    std::string path;
    TrackTarget target = TrackTarget::Position;
    Interp interp = Interp::Linear;
    std::vector<TrackKey> keys;                 // in time order
    std::function<void(Node&, float)> setValue; // for Value: e.g. a graphic's alpha

    glm::vec3 evaluate(float time) const;
    void write(Node& node, float time) const;
};

// A named call at a time of a clip; the animated component looks the name up in its table.
struct ClipEvent {
    float time;
    std::string name;
    std::string text;
    float number = 0.0f;
};

// Keyed tracks and events over a length of time, built in code:
//
//     auto open = std::make_shared<Clip>("Open", 0.3f);
//     open->scale("Panel", {{0, {0.8f, 0.8f, 1}}, {0.3f, {1, 1, 1}}}, Interp::Smooth)
//         .value("", {{0, {0, 0, 0}}, {0.2f, {1, 0, 0}}}, setAlpha)
//         .event(0.3f, "aniStop");
struct Clip {
    Clip(std::string name, float length, bool loop = false)
        : name(std::move(name)), length(length), loop(loop) {}

    std::string name;
    float length;
    bool loop;
    std::vector<Track> tracks;
    std::vector<ClipEvent> events; // kept in time order

    Clip& position(std::string path, std::vector<TrackKey> keys, Interp interp = Interp::Linear);
    Clip& scale(std::string path, std::vector<TrackKey> keys, Interp interp = Interp::Linear);
    Clip& euler(std::string path, std::vector<TrackKey> keys, Interp interp = Interp::Linear);
    Clip& active(std::string path, const std::vector<std::pair<float, bool>>& keys);
    Clip& value(std::string path, std::vector<TrackKey> keys, std::function<void(Node&, float)> set,
                Interp interp = Interp::Linear);
    Clip& event(float time, std::string name, std::string text = {}, float number = 0.0f);

    void sample(Node& root, float time) const; // writes every track at that time
};

} // namespace engine
