#pragma once

#include "engine/core/node.h"

#include <array>
#include <functional>
#include <glm/vec3.hpp>
#include <string>
#include <vector>

class ButterFly3d;
class TreeBase;
class TouchBase;

// A perch on a tree stage.
class Slot3d : public engine::Component {
public:
    bool IsFree = true;
    bool IsDown = false; // only such perches take the 3 and 9 o'clock poses
};

// One stage of a tree: its perches and the butterflies on it.
class Tree3d : public engine::Component {
public:
    // Makes the butterfly of a kind under the holder (the art of the scene).
    using Template = std::function<ButterFly3d&(engine::Node& holder, int kind)>;

    std::vector<Slot3d*> slots;
    std::vector<Slot3d*> freeSlots;
    std::vector<ButterFly3d*> butterFlies;
    Template butterFlyPres;
    engine::Node* butterflyFather = nullptr;
    TreeBase* fatherBase = nullptr;
    ButterFly3d* newOne = nullptr;
    std::array<glm::vec3, 2> trashDepths{}; // where perches beside the tree go: left, right
    float besideScale = 1;                  // the places beside the tree, in this stage's units

    // A free perch; a new one beside the tree when none is left.
    Slot3d& FindFreeSlot();
    // Frees every perch, then gives each butterfly the perch of this stage at its perch's position.
    void CheckFreeSlots();
    ButterFly3d& CreateNewButterFly(int id, int kind, int level, const std::string& name, glm::vec3 point);
    void RemoveButterById(int id);
    void Forget(ButterFly3d& butterfly); // a butterfly leaving the list
    // One idle action every `_intervalRate` / butterflies seconds while its scene is on screen.
    void update(float dt) override;

    // The stage's own pictures (its butterflies aside) fade in, or fade out and then switch off.
    void FadeIn();
    void FadeOut();
    float alpha = 1;
    static constexpr float kFadeSeconds = 1.5f;

    void StartLongPress();
    void CancelLongPress() { isLongPress = false; }

    float interval = 0;
    float _intervalRate = 5;
    int flyStateRate = 2; // out of 10: fly rather than change pose
    bool isLongPress = false;
    float longPressInterval = 0.5f;
    float longPressTime = 0;

private:
    void idle(float dt);
    void setAlpha(float a);
    void fadeTo(float to, bool offAtEnd);

    Slot3d& makeSlot();
};

// One place of the collection: a tree that grows through eight stages.
class TreeBase : public engine::Component {
public:
    static constexpr int kStages = 8;

    std::vector<Tree3d*> tree3Ds;
    int sceneID = 0;
    Tree3d* _currentTree = nullptr;
    bool isShow = false;

    // Moves every butterfly (a new-born waiting for its launch included) to the stage of `treeLevel`.
    // The current level and levels above the last stage change nothing.
    void UpLevelTree(int treeLevel);
    void SetStage(int treeLevel);
    // Builds the saved butterflies one a frame on the stage of `treeLevel`, then hides the scene.
    void InitTree(int treeLevel, int butterNum, const std::vector<int>& ids, const std::vector<int>& kinds,
                  const std::vector<int>& levels, const std::vector<std::string>& names);
    void ShowTree();
    void HideTree();
    engine::Node* butterFlyCamera = nullptr;
    std::string backgroundPicture; // read ahead for the place that home opens
    // The camera of the dialogs a new-born is shown in; with it, a launched new-born keeps its place
    // on screen as it passes into this scene.
    engine::Node* interfaceCamera = nullptr;
    TouchBase* touchBase = nullptr;
    engine::Node* touchPoint = nullptr; // its collider, tagged kTouchTag, sends butterflies off
    glm::vec3 _startTouchPos{0, 0, 0};
    bool _pressTaken = false; // the press began on a button of the screen: the scene hears none of it
    static constexpr const char* kTouchTag = "ButterFlyTouchPoint";

    void start() override;
    void update(float dt) override;
    // Began, moved or finished, in screen pixels; only while shown and no other dialog is on top.
    void OnTouch(int touchType, glm::vec3 touchPos);
    // Merging first removes the butterflies it used up, by id; the new-born then waits at `tarPos`.
    void CreateNewButterFly(glm::vec3 tarPos, bool isCompose, int newId, int newkind, int newlevel,
                            const std::string& newname, const std::vector<int>& oldid);
    void deleButterfly(int id);
    void GotoTarget(); // launches the new-born
};

// The four places; one is on screen at a time.
class ButterflyActivityBase : public engine::Component {
public:
    static inline ButterflyActivityBase* instance = nullptr;
    std::vector<TreeBase*> activitiesScenes;
    TreeBase* _curScene = nullptr;

    void awake() override;
    void onDestroy() override;
    void SetCurScene(int index);
    void ShowCurScene();
    TreeBase* GetCurScene();
    TreeBase* GetSceneById(int id) const;
};
