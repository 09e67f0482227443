/*
 * Supplies small parts for reward and letter effects: a button that hides itself on a click, a
 * ring of letters, and markers strung along a curve. The button works by events, the ring is laid
 * out at start, and the curve is recomputed every frame so that its markers follow the reference
 * nodes.
 */
#include "screens/flight_pieces.h"

#include "engine/core/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "foundation/dialog_template.h"

#include <cmath>
#include <glm/common.hpp>
#include <numbers>

void CollectBtn::RegistEvent(BtnClick action) {
    btnClick = std::move(action);
    // The lambda holds this component, so it must live as long as the button can be clicked.
    if (selfBtn) selfBtn->onClick.connect([this] { SelfClick(); });
}

void CollectBtn::SelfClick() {
    // Hidden before the callback so that an action which calls ShowSelf leaves the button visible.
    HideSelf();
    foundation::runCallback(btnClick);
}

void CollectBtn::HideSelf() {
    if (!selfCGroup) return;
    // Alpha alone would leave an invisible button that still takes clicks, so input is switched
    // off with it.
    selfCGroup->alpha = 0;
    selfCGroup->interactable = selfCGroup->blocksRaycasts = false;
}

void CollectBtn::ShowSelf() {
    if (!selfCGroup) return;
    selfCGroup->alpha = 1;
    selfCGroup->interactable = selfCGroup->blocksRaycasts = true;
}

void textItem::setAnswer() {
    const int step = showIndex > 0 ? 360 / showIndex : 0;
    for (int k = 0; k < showIndex && k < static_cast<int>(levelLetter.size()); ++k) {
        const float radians = angle * std::numbers::pi_v<float> / 180;
        levelLetter[k]->localPosition = {r * std::cos(radians), r * std::sin(radians), 0};
        // The field itself advances. Three letters from 90 stand at 90, 210 and 330 and leave
        // angle at 450, the starting direction again.
        angle += static_cast<float>(step);
    }
}

std::vector<glm::vec3> TextParticale::curve(glm::vec3 start, glm::vec3 c1, glm::vec3 c2, glm::vec3 end,
                                            int n) {
    std::vector<glm::vec3> out;
    for (int i = 0; i < n; ++i) {
        // Repeated linear blending (de Casteljau) gives the point at t. Here t stops at (n - 1) /
        // n and the end is appended exactly, so n = 12 yields 13 points.
        const float t = static_cast<float>(i) / static_cast<float>(n);
        const glm::vec3 a = glm::mix(start, c1, t), b = glm::mix(c1, c2, t), c = glm::mix(c2, end, t);
        const glm::vec3 d = glm::mix(a, b, t), e = glm::mix(b, c, t);
        out.push_back(glm::mix(d, e, t));
    }
    out.push_back(end);
    return out;
}

void TextParticale::update(float) {
    if (!p1 || !p2 || !p3 || !p4 || nultiple <= 0) return;
    // The argument order differs from the numbering: p1 and p2 are the ends, p3 and p4 the
    // controls.
    allPoints =
        curve(p1->worldPosition(), p3->worldPosition(), p4->worldPosition(), p2->worldPosition(), nultiple);
    // With the default count this fills the row once, since the node then has more than one child.
    if (node().children().size() <= 1 && scene().hasTemplate(point)) {
        for (int k = 0; k < nultiple; ++k) {
            engine::Node* marker = scene().instantiate(point, node());
            if (!marker) break;
            marker->localScale = {1, 1, 1};
            marker->setActive(true);
            marker->setWorldPosition(allPoints[static_cast<std::size_t>(k)]);
        }
    }
    const auto& markers = node().children();
    // Marker k takes point k + 1, leaving the curve's start bare and putting the last of twelve
    // markers on its end.
    for (std::size_t k = 0; k < markers.size() && k + 1 < allPoints.size(); ++k)
        markers[k]->setWorldPosition(allPoints[k + 1]);
}
