#pragma once

#include "engine/core/node.h"
#include "engine/input/pointer.h"
#include "foundation/singleton.h"

#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Animator;
}

namespace VelmorGame {
class UIDialog;
}

class UIStatusController;

// One UI step: open or close a dialog, play or stop an animation, switch a status, or wait.
class UIAction {
public:
    enum class ActionType {
        DIALOG_OPEN = 0,
        DIALOG_CLOSE = 1,
        ANIMATOR_PLAY = 2,
        ANIMATOR_STOP = 3,
        STATUS_CHANGE = 4,
        WAIT_FOR_SECONDS = 5,
    };
    enum class ActionStatus { ACTION_IDLE = 0, ACTION_PLAYING = 1 };

    void SetActionObject(VelmorGame::UIDialog* dialog, ActionType at);
    void SetActionObject(engine::Animator* animator, ActionType at, std::string c);
    void SetActionObject(UIStatusController* stController, ActionType at, int st);
    void SetActionObject(ActionType at, float duration);

    // now: the frame clock in seconds.
    void Play(bool anim, double now);
    bool CheckComplete(double now);
    void ChangeStatus(ActionStatus st) { status = st; }

    ActionType type = ActionType::DIALOG_OPEN;
    ActionStatus status = ActionStatus::ACTION_IDLE;
    VelmorGame::UIDialog* dialog = nullptr;
    engine::Animator* animator = nullptr;
    UIStatusController* stController = nullptr;
    std::string arg;
    double startTime = 0;

private:
    bool dialogSettled() const;
};

// The one queue of UI steps; each step waits until the previous one has finished.
class UIActionManager : public Singleton<UIActionManager> {
public:
    enum class ReadyState {
        ACTION_START = 0,
        ACTION_PLAYING = 1,
        ACTION_COMPLETE = 2,
        QUEUE_FINISHED = 3,
        IDLE = 4
    };
    struct QueueItem {
        std::shared_ptr<UIAction> action;
        bool playAnim = true;
    };

    UIActionManager& AppendQueue(VelmorGame::UIDialog* dialog, UIAction::ActionType at, bool anim);
    UIActionManager& AppendQueue(std::shared_ptr<UIAction> action, bool anim);
    UIActionManager& AppendQueue(engine::Animator* animator, UIAction::ActionType at, std::string statusName);
    UIActionManager& AppendQueue(UIStatusController* stController, UIAction::ActionType at, int st);
    UIActionManager& AppendQueue(UIAction::ActionType at, float seconds);
    UIActionManager& RunQueue();
    UIActionManager& RemoveQueue(const std::shared_ptr<UIAction>& action);
    UIActionManager& OnQueueComplete(std::function<void()> cb);
    UIActionManager& ResetQueue();
    void Init() {}
    bool IsQueueRunning() const { return state != ReadyState::IDLE; }

    // One manager step; run every late frame while there is a current item.
    void Step();
    // The frame clock in seconds; the scene's time when unbound.
    static inline std::function<double()> frameClock;

    void awake() override;
    void lateUpdate(float dt) override;

    std::deque<QueueItem> queue;
    std::function<void()> onQueueComplete;
    std::optional<QueueItem> currentQueueItem;
    ReadyState state = ReadyState::IDLE;

private:
    void UpdateState();
    void ChangeState(ReadyState st, bool step);
    double now() const;
    double sceneTime_ = 0;
};

// A clickable control with numbered statuses; a click chains the configured dialog steps.
class UIStatusController : public engine::Component, public engine::PointerClickHandler {
public:
    struct UIStatusConfig {
        std::vector<engine::NodeHandle> objShow;
        std::vector<engine::NodeHandle> objHide;
        VelmorGame::UIDialog* from = nullptr;
        VelmorGame::UIDialog* loading = nullptr;
        VelmorGame::UIDialog* to = nullptr;
        int status = 0;
    };

    void SetStatus(int st);
    void SetIndexText(int index);
    void OnClick();
    void awake() override { currentStatus = 0; }
    void onPointerClick(engine::PointerEvent&) override { OnClick(); }

    bool interactable = true;
    int currentStatus = 0;
    std::function<void(const std::string&)> uiIndex; // shows the item's number; may be absent
    std::vector<UIStatusConfig> statusConfigs;
};

// A configured list of steps, played through the one queue.
class UIActionQueue : public engine::Component {
public:
    struct UIActionConfig {
        UIAction::ActionType type = UIAction::ActionType::DIALOG_OPEN;
        VelmorGame::UIDialog* dialog = nullptr;
        engine::Animator* animator = nullptr;
        UIStatusController* stController = nullptr;
        std::string arg;
    };
    void Play();
    std::vector<UIActionConfig> actions;
};

// A button that closes some dialogs and opens others, with an optional loading dialog in between.
class UIActiveButton : public engine::Component, public engine::PointerClickHandler {
public:
    void Press();
    void onPointerClick(engine::PointerEvent&) override {
        if (interactable) Press();
    }
    std::vector<VelmorGame::UIDialog*> from;
    std::vector<VelmorGame::UIDialog*> to;
    VelmorGame::UIDialog* loading = nullptr;
    bool interactable = true;
    std::vector<std::function<void()>> onClick;
};

// Builds status controls from a template, one per configured status.
class UIListManager : public engine::Component {
public:
    void CreateItems();
    void start() override { CreateItems(); }
    engine::NodeHandle uiListParent;
    std::vector<int> statusConfig;
    std::string itemTemplate; // resource path of an item carrying a UIStatusController
};

// Target of animation events on animated objects.
class UIAnimationHelper : public engine::Component {
public:
    void PlaySoundEffect(const std::string& fileName);
    void PlayActionQueue(int index);
    void SwitchAnimatorState(std::string_view stateName);
    void SendMessage(const std::string& msg);
    std::vector<UIActionQueue*> actions;
};
