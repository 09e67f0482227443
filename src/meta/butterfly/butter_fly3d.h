#pragma once

#include "engine/core/node.h"

#include <array>
#include <glm/vec3.hpp>
#include <string>

namespace engine {
class Animator;
}
class Slot3d;
class Tree3d;

// One butterfly: perched on a slot, flying between slots, or frozen.
class ButterFly3d : public engine::Component {
public:
    static constexpr int kInterfaceLayer = 5;
    static constexpr int kSceneLayer = 8;
    static constexpr int kMergeTemporaryId = -99;
    // Scale on the tree by size.
    static constexpr std::array<float, 3> _butterScaleLevel{0.5f, 0.8f, 1.1f};
    // Perch poses (degrees) of the left-hand and right-hand sets.
    static constexpr std::array<glm::vec3, 4> leftDirStates{
        {{75, 0, 90}, {15, 0, 0}, {30, 0, 30}, {10, -15, 15}}};
    static constexpr std::array<glm::vec3, 4> rightDirStates{
        {{75, 0, -90}, {15, 0, 0}, {30, 0, -30}, {10, 15, -15}}};

    int selfId = 0;
    std::string selfName;
    int _level = 0;
    Slot3d* _targetSlot = nullptr;
    Tree3d* stage = nullptr; // the stage whose list holds it
    bool _isRotate = false;  // the current flight turns towards each waypoint
    bool _isFly = false;
    bool _isFreezed = false;
    int landingDir = 0;
    int pointIndex = 0; // waypoints passed on the current flight
    float _scaleRate = 0.5f;
    engine::Animator* animator = nullptr; // the wings' timelines, by the pose and flight triggers
    engine::Node* effect = nullptr;       // shown on large butterflies

    static float TreeScale(int level);
    static float NewbornScale(int level);

    void InitButterFly(Slot3d& slot, engine::Node& holder, int id, int level, const std::string& name);
    void BeNewCreated(engine::Node& holder, int id, int level, const std::string& name, glm::vec3 point);
    void GotoTarget();
    void GoFly();
    void RemoveSelf();
    void Recover();
    void Restart();
    void ChangeState(); // a new perch pose

private:
    void setLayer(int layer);
    void trigger(const char* name);
    void showEffect();
    void pose(bool right, int index, float seconds);
    void arrive();
};
