#include "foundation/ui_action.h"

#include "engine/core/scene.h"
#include "foundation/ui_dialog.h"
#include "foundation/ui_dialog_animator.h"

#include <charconv>
#include <fmt/format.h>

namespace {

using ActionType = UIAction::ActionType;

int readInt(const std::string& text) {
    int value = 0;
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}

double readSeconds(const std::string& text) {
    double value = 0;
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}

std::shared_ptr<UIAction> makeAction(const std::function<void(UIAction&)>& set) {
    auto action = std::make_shared<UIAction>();
    set(*action);
    return action;
}

} // namespace

void UIAction::SetActionObject(VelmorGame::UIDialog* d, ActionType at) {
    dialog = d;
    type = at;
}

void UIAction::SetActionObject(engine::Animator* a, ActionType at, std::string c) {
    animator = a;
    arg = std::move(c);
    type = at;
}

void UIAction::SetActionObject(UIStatusController* c, ActionType at, int st) {
    stController = c;
    type = at;
    arg = std::to_string(st);
}

void UIAction::SetActionObject(ActionType at, float duration) {
    if (at != ActionType::WAIT_FOR_SECONDS) return;
    type = at;
    arg = fmt::format("{}", duration);
}

void UIAction::Play(bool anim, double now) {
    auto playIf = [this](bool target) {
        status = target ? ActionStatus::ACTION_PLAYING : ActionStatus::ACTION_IDLE;
        return target;
    };
    switch (type) {
    case ActionType::DIALOG_OPEN:
        if (playIf(dialog != nullptr)) dialog->Show(anim);
        break;
    case ActionType::DIALOG_CLOSE:
        if (playIf(dialog != nullptr)) dialog->Close(anim);
        break;
    case ActionType::ANIMATOR_PLAY:
        if (playIf(animator != nullptr)) {
            VelmorGame::dialog_anim::enable(*animator, true);
            VelmorGame::dialog_anim::play(*animator, arg);
        }
        break;
    case ActionType::ANIMATOR_STOP:
        status = ActionStatus::ACTION_IDLE;
        if (animator) VelmorGame::dialog_anim::enable(*animator, false);
        break;
    case ActionType::STATUS_CHANGE:
        if (playIf(stController != nullptr)) stController->SetStatus(readInt(arg));
        break;
    case ActionType::WAIT_FOR_SECONDS:
        startTime = now;
        status = ActionStatus::ACTION_PLAYING;
        break;
    }
}

// A dialog that cannot step any more (switched off, or under a switched-off parent) would never reach
// IDLE; its step counts as finished so that the one queue does not stall behind it.
bool UIAction::dialogSettled() const {
    if (!dialog) return true;
    if (dialog->state() == VelmorGame::UIDialog::ReadyState::IDLE) return true;
    return !dialog->node().activeInHierarchy();
}

bool UIAction::CheckComplete(double now) {
    bool done = true;
    switch (type) {
    case ActionType::DIALOG_OPEN:
    case ActionType::DIALOG_CLOSE:
        done = dialogSettled();
        break;
    case ActionType::ANIMATOR_PLAY:
        done = !animator || !VelmorGame::dialog_anim::playing(*animator, arg);
        break;
    case ActionType::ANIMATOR_STOP:
        break;
    case ActionType::STATUS_CHANGE:
        // A status outside the controller's range is never reached; the step counts as done.
        done = !stController || stController->currentStatus == readInt(arg) || readInt(arg) < 0 ||
               readInt(arg) >= static_cast<int>(stController->statusConfigs.size());
        break;
    case ActionType::WAIT_FOR_SECONDS:
        done = now - startTime >= readSeconds(arg);
        break;
    }
    if (done) status = ActionStatus::ACTION_IDLE;
    return done;
}

void UIActionManager::awake() {
    ResetQueue();
}

UIActionManager& UIActionManager::AppendQueue(std::shared_ptr<UIAction> action, bool anim) {
    queue.push_back(QueueItem{std::move(action), anim});
    return *this;
}

UIActionManager& UIActionManager::AppendQueue(VelmorGame::UIDialog* dialog, ActionType at, bool anim) {
    return AppendQueue(makeAction([&](UIAction& a) { a.SetActionObject(dialog, at); }), anim);
}

UIActionManager& UIActionManager::AppendQueue(engine::Animator* animator, ActionType at,
                                              std::string statusName) {
    return AppendQueue(makeAction([&](UIAction& a) { a.SetActionObject(animator, at, statusName); }), true);
}

UIActionManager& UIActionManager::AppendQueue(UIStatusController* c, ActionType at, int st) {
    return AppendQueue(makeAction([&](UIAction& a) { a.SetActionObject(c, at, st); }), true);
}

UIActionManager& UIActionManager::AppendQueue(ActionType at, float seconds) {
    if (at != ActionType::WAIT_FOR_SECONDS) return *this;
    return AppendQueue(makeAction([&](UIAction& a) { a.SetActionObject(at, seconds); }), true);
}

UIActionManager& UIActionManager::RunQueue() {
    if (state != ReadyState::IDLE) return *this;
    if (queue.empty()) {
        ChangeState(ReadyState::QUEUE_FINISHED, true);
    } else {
        currentQueueItem = queue.front();
        ChangeState(ReadyState::ACTION_START, true);
    }
    return *this;
}

UIActionManager& UIActionManager::RemoveQueue(const std::shared_ptr<UIAction>& action) {
    for (auto it = queue.begin(); it != queue.end(); ++it) {
        if (it->action == action) {
            queue.erase(it);
            break;
        }
    }
    return *this;
}

UIActionManager& UIActionManager::OnQueueComplete(std::function<void()> cb) {
    onQueueComplete = std::move(cb);
    return *this;
}

UIActionManager& UIActionManager::ResetQueue() {
    queue.clear();
    onQueueComplete = nullptr;
    currentQueueItem.reset();
    state = ReadyState::IDLE;
    return *this;
}

void UIActionManager::lateUpdate(float) {
    sceneTime_ = scene().time().time;
    Step();
}

double UIActionManager::now() const {
    return frameClock ? frameClock() : sceneTime_;
}

void UIActionManager::Step() {
    if (!queue.empty() && currentQueueItem) UpdateState();
}

void UIActionManager::ChangeState(ReadyState st, bool step) {
    state = st;
    if (step) UpdateState();
}

void UIActionManager::UpdateState() {
    switch (state) {
    case ReadyState::ACTION_START:
        if (currentQueueItem) {
            state = ReadyState::ACTION_PLAYING;
            currentQueueItem->action->Play(currentQueueItem->playAnim, now());
        } else {
            ChangeState(ReadyState::ACTION_COMPLETE, true);
        }
        break;
    case ReadyState::ACTION_PLAYING:
        if (currentQueueItem && !currentQueueItem->action->CheckComplete(now())) break;
        ChangeState(ReadyState::ACTION_COMPLETE, true);
        break;
    case ReadyState::ACTION_COMPLETE:
        state = ReadyState::IDLE;
        if (!queue.empty()) queue.pop_front();
        RunQueue();
        break;
    case ReadyState::QUEUE_FINISHED:
        if (onQueueComplete) {
            auto cb = onQueueComplete;
            cb();
            ResetQueue();
        } else {
            state = ReadyState::IDLE;
        }
        break;
    case ReadyState::IDLE:
        break;
    }
}
