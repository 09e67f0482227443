#pragma once

#include "foundation/singleton.h"
#include "services/analytics/analytics_names.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace VelmorGame {

// Game analytics: progression per level, design events that carry the level number, resources,
// purchases and custom dimensions.
class GAEvent : public Singleton<GAEvent>, public GAEventNames {
public:
    // The board's 0-based level while its object is active; bound by the board.
    static inline std::function<std::optional<int>()> boardLevel;

    void SendProgression(int status);
    void SendProgression(int status, int score);
    void SendSimple(std::string_view key);
    void SendCustom(std::string_view key, float value);
    void SendCustom(std::string_view key);
    void SendFlow(std::string_view key, std::string_view a, std::string_view b, std::string_view c);
    void SetTag(int index, std::string_view tag);
    void GetResource(std::string_view currency, int amount, std::string_view itemType,
                     std::string_view itemId);
    void CostResource(std::string_view currency, int amount, std::string_view itemType,
                      std::string_view itemId);
    void SendPurchase(float amount, std::string_view purduceName, std::string_view itemId,
                      std::string_view itemType);
    void SendStartNewLevel();
    void SendCompleteNewLevel();

    // The level players see: the board's level + 1 while it is active, else 1.
    static int CurrentLevel();
    // Replaces "{0:00000}" (five digits) and "{0}", "{1}", "{2}" with the values.
    static std::string Format(std::string_view templ, std::initializer_list<std::string> values);
    static std::string Format(std::string_view templ, int level);
    // Cents of a price, rounded to the nearest (4.99 gives 499).
    static long long Cents(float amount);
    static std::string_view StageTemplate(bool start);
};

} // namespace VelmorGame

// The further analytics service: kept, with nothing behind it.
class UmengEvent : public Singleton<UmengEvent> {
public:
    void Init() {}
    void UmengStartLevel(std::string_view /*umengid*/) {}
    void UmengFinishLevel(std::string_view /*umengid*/) {}
    void UmengFailLevel(std::string_view /*umengid*/) {}
    void UmengOnEvent(std::string_view /*key*/, std::string_view /*value*/) {}
    void UmengOnEvent(std::string_view /*key*/) {}
};
