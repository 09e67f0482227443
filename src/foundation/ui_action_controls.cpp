/*
 * Turns clicks, configured lists and animation events into steps on the one UIActionManager queue.
 * The order of the AppendQueue calls sets the order on screen: sources close, the loading dialog
 * opens and closes, targets open. RunQueue is called once the steps are appended. UIListManager
 * works outside the queue and sets the status of the items it builds directly.
 */
#include "engine/core/scene.h"
#include "foundation/audio_source_pool.h"
#include "foundation/message_bus.h"
#include "foundation/ui_action.h"
#include "foundation/ui_dialog.h"
#include "foundation/ui_dialog_animator.h"

#include <charconv>

namespace {

using ActionType = UIAction::ActionType;

void setActive(const std::vector<engine::NodeHandle>& nodes, bool on) {
    for (const auto& handle : nodes) {
        if (auto* n = handle.get()) n->setActive(on);
    }
}

// Parsing starts from zero and ignores the error, so empty or non-numeric text gives 0, while
// "12px" gives 12. A leading blank or plus sign also gives 0.
template <class Number> Number read(const std::string& text) {
    Number value{};
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}

// Close the source, show the loading dialog in between, then open the target.
void appendTransition(UIActionManager& manager, VelmorGame::UIDialog* loading) {
    if (!loading) return;
    manager.AppendQueue(loading, ActionType::DIALOG_OPEN, true);
    manager.AppendQueue(loading, ActionType::DIALOG_CLOSE, true);
}

} // namespace

// The status is a position in statusConfigs; one out of range changes nothing, and currentStatus
// keeps its value.
void UIStatusController::SetStatus(int st) {
    if (st < 0 || st >= static_cast<int>(statusConfigs.size())) return;
    const auto& config = statusConfigs[static_cast<std::size_t>(st)];
    setActive(config.objShow, true);
    // Hiding comes second, so a node in both lists ends up hidden.
    setActive(config.objHide, false);
    currentStatus = st;
}

void UIStatusController::SetIndexText(int index) {
    if (uiIndex) uiIndex(std::to_string(index));
}

void UIStatusController::OnClick() {
    if (!interactable || currentStatus < 0 || currentStatus >= static_cast<int>(statusConfigs.size())) return;
    const auto& config = statusConfigs[static_cast<std::size_t>(currentStatus)];
    auto& manager = *UIActionManager::Instance();
    if (config.from) manager.AppendQueue(config.from, ActionType::DIALOG_CLOSE, true);
    appendTransition(manager, config.loading);
    if (config.to) {
        manager.AppendQueue(config.to, ActionType::DIALOG_OPEN, true);
        // config.status goes to the control on the target dialog's node, and is queued after the
        // open step so that it applies once the dialog has opened.
        if (auto* target = config.to->node().get<UIStatusController>())
            manager.AppendQueue(target, ActionType::STATUS_CHANGE, config.status);
    }
    manager.RunQueue();
}

void UIActionQueue::Play() {
    auto& manager = *UIActionManager::Instance();
    for (const auto& entry : actions) {
        // The type decides how arg is read: "3" is status 3 for STATUS_CHANGE, "0.5" is half a
        // second for WAIT_FOR_SECONDS, and animator steps take the text as it is.
        switch (entry.type) {
        case ActionType::ANIMATOR_PLAY:
        case ActionType::ANIMATOR_STOP:
            manager.AppendQueue(entry.animator, entry.type, entry.arg);
            break;
        case ActionType::STATUS_CHANGE:
            manager.AppendQueue(entry.stController, entry.type, read<int>(entry.arg));
            break;
        case ActionType::WAIT_FOR_SECONDS:
            manager.AppendQueue(entry.type, read<float>(entry.arg));
            break;
        case ActionType::DIALOG_OPEN:
        case ActionType::DIALOG_CLOSE:
            manager.AppendQueue(entry.dialog, entry.type, true);
            break;
        }
    }
    manager.RunQueue();
}

void UIActiveButton::Press() {
    if (!isActiveAndEnabled()) return;
    // The loop runs over a copy, so a handler may change onClick meanwhile. Steps a handler
    // appends land ahead of the button's own.
    for (const auto& handler : std::vector(onClick))
        handler();
    auto& manager = *UIActionManager::Instance();
    for (auto* dialog : from)
        manager.AppendQueue(dialog, ActionType::DIALOG_CLOSE, true);
    appendTransition(manager, loading);
    for (auto* dialog : to)
        manager.AppendQueue(dialog, ActionType::DIALOG_OPEN, true);
    if (!to.empty() || !from.empty() || loading) manager.RunQueue();
}

void UIListManager::CreateItems() {
    auto* parent = uiListParent.get();
    if (!parent) return;
    for (std::size_t i = 0; i < statusConfig.size(); ++i) {
        auto* item = scene().instantiate(itemTemplate, *parent);
        if (!item) continue;
        if (auto* controller = item->get<UIStatusController>()) {
            // awake puts currentStatus back to 0, so this status lasts only if the item's awake
            // has already run.
            controller->SetStatus(statusConfig[i]);
            // Numbers follow the position from 1, so an item that could not be built leaves a gap.
            controller->SetIndexText(static_cast<int>(i) + 1);
        }
    }
}

void UIAnimationHelper::PlayActionQueue(int index) {
    if (index < 0 || index >= static_cast<int>(actions.size()) || !actions[static_cast<std::size_t>(index)])
        return;
    actions[static_cast<std::size_t>(index)]->Play();
}

// The name is set as a trigger on this node's own animator, not played as a state; without an
// animator nothing happens.
void UIAnimationHelper::SwitchAnimatorState(std::string_view stateName) {
    if (auto* animator = VelmorGame::dialog_anim::find(node()))
        VelmorGame::dialog_anim::trigger(*animator, stateName);
}

void UIAnimationHelper::PlaySoundEffect(const std::string& fileName) {
    AudioSourcePool::Instance()->PlaySound(fileName);
}

void UIAnimationHelper::SendMessage(const std::string& msg) {
    VelmorGame::PubSub::bus().Broadcast(msg);
}
