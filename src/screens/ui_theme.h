#pragma once

#include "foundation/ui_dialog.h"

#include <glm/vec4.hpp>
#include <string>

namespace engine {
class Animator;
class Image;
class Node;
class Shape;
class Text;
} // namespace engine

// The backdrop behind the word board: the section's picture with the next one beside it, the chapter's
// two-colour gradient, the section's particle effect, and the animated change between sections.
class UITheme : public VelmorGame::UIDialog {
public:
    using Colour = glm::vec4;
    static constexpr float kBlendSpeed = 2; // the blend lasts half a second
    static constexpr float kTabletWidth = 1700;
    static constexpr const char* kEffects = "Prefabs/Particle effects/";
    static constexpr const char* kPictures = "bg_image/";

    engine::Image* gameBkg = nullptr;
    engine::Image* nextBkg = nullptr;
    engine::Node* particaleTra = nullptr;
    engine::Node* pictures = nullptr; // both pictures, scaled together to cover the screen
    static constexpr float kPictureWidth = 1280, kPictureHeight = 2276;
    engine::Text *bigTitle = nullptr, *secTitle = nullptr, *information = nullptr;
    engine::Shape* gradientBkg = nullptr;
    std::string nextParticale;
    bool isStarTween = false;
    Colour colorA{}, colorB{}, colorNewA{}, colorNewB{};
    float colorTime = 0;
    engine::Animator* animator = nullptr;

    void Init(const std::string& path1, const std::string& path2, const std::string& particale);
    // Decodes a section's pictures on a worker, so that the frame which shows them need not.
    static void ReadAhead(const std::string& path1, const std::string& path2);
    void levelPassAni(const std::string& _nextParticale);
    void colorTween();
    void aniEnd();
    void InitPriticale(const std::string& particale);
    void clearParticale();
    void clearInfo();

    void update(float dt) override;
    void BeforeClose() override;

    static UITheme& build(engine::Node& canvas);

private:
    void setGradient(const Colour& first, const Colour& second);
};
