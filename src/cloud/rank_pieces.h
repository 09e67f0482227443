#pragma once

#include "engine/core/node.h"
#include "meta/profile_art.h"

#include <array>
#include <glm/vec2.hpp>
#include <string>

namespace engine {
class Button;
class ListView;
class Shape;
class Text;
} // namespace engine

// The pieces the leaderboards and the contest ranking share: avatars, medals and rows.
namespace rank_pieces {

inline constexpr int kAvatarCount = profile_art::kAvatars;
inline constexpr int kMedals = 3;
inline constexpr const char* kRowTemplate = "Ranking_1";
inline constexpr float kRowWidth = 1060;
inline constexpr float kRowHeight = 150;

// A round avatar: a coloured disc with an animal on it, by picture index (unknown indexes show 0).
class Avatar : public engine::Component {
public:
    engine::Shape* disc = nullptr;
    engine::Text* face = nullptr;
    void Set(int picture);
};
Avatar& buildAvatar(engine::Node& parent, std::string name, float diameter);

// A gold, silver or bronze medal with its place on it.
class Medal : public engine::Component {
public:
    engine::Shape* disc = nullptr;
    engine::Text* number = nullptr;
    // The medal of a 0-based place; hidden when there is none.
    void Set(int medal);
};
Medal& buildMedal(engine::Node& parent, std::string name, float diameter);

// One row of a board: medal or rank, avatar, name and score.
class RankingItem : public engine::Component {
public:
    Medal* titleImg = nullptr;
    engine::Text* rankTxt = nullptr;
    Avatar* headIconImg = nullptr;
    engine::Text* nameTxt = nullptr;
    engine::Text* scoreTxt = nullptr;
    // `rank` counts from 1; ranks 1 to 3 show their medal.
    void RefreshData(long long rank, int headIconIndex, const std::string& name, const std::string& score);
};
// A row plate of the boards' look, with its parts wired; `mine` draws it in the player's colour.
RankingItem& buildRow(engine::Node& parent, std::string name, bool mine);
// Registers the row template that the boards' list views take rows from.
void registerRowTemplate(engine::Node& canvas);

// The player's own row at the foot of a board.
class SelfRankItem : public engine::Component {
public:
    Medal* selfTitleImg = nullptr;
    engine::Text* selfRankTxt = nullptr;
    Avatar* selfHeadIconImg = nullptr;
    engine::Text* selfNameTxt = nullptr;
    engine::Text* selfScoreTxt = nullptr;

    // Avatar, name and score; no medal and no rank until one is known.
    void InitSelfNew(long long score, int picture, const std::string& name);
    // Rank 1 to 3: its medal; above 3: the rank as a short number; 0 or less: nothing yet.
    void SetSelfIndex(long long rank);
};
SelfRankItem& buildSelfRow(engine::Node& parent, std::string name);

// A clipped list of board rows filling `parent`.
engine::ListView& buildList(engine::Node& parent, std::string name);

// A tab: a pale button with a violet look on top while it is the chosen one.
struct Tab {
    engine::Button* button = nullptr;
    engine::Node* idle = nullptr;
    engine::Node* chosen = nullptr;
    void Choose(bool on) const;
};
Tab buildTab(engine::Node& parent, std::string name, std::string text, glm::vec2 size, glm::vec2 at);

} // namespace rank_pieces
