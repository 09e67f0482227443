#pragma once

#include "engine/core/node.h"
#include "engine/render/color.h"
#include "foundation/ui_dialog.h"

#include <glm/vec2.hpp>
#include <string>

namespace meta_layout {

// A hidden full-screen root named `name` over a dimmed backdrop, holding the cream panel "Panel".
engine::Node& dialogFrame(engine::Node& parent, const std::string& name, glm::vec2 panelSize);

// A hidden burst of light named "flash" at `at`, for a timeline to switch on and grow.
engine::Node& flash(engine::Node& parent, glm::vec2 at, engine::Color core, engine::Color halo);

} // namespace meta_layout

// A dialog that puts its name on the controller's stack while it is open.
class StackedDialog : public VelmorGame::UIDialog {
public:
    explicit StackedDialog(const char* stackName) : stackName_(stackName) {}
    const char* stackName() const { return stackName_; }
    void BeforeShow() override;
    void AfterClose() override;

private:
    const char* stackName_;
};
