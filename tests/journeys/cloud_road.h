#pragma once

#include <nlohmann/json.hpp>
#include <string>

// What the cloud journeys share: the remote values that turn the cloud on, a player, and signing in.
inline const std::string kCloudOn =
    R"(remote {"Show_New_Leadboard": "true", "Open_Firebase_Storage": "true"})";

inline std::string player(int level, int points, int coins) {
    return nlohmann::json{{"needGuide", false},      {"levelProcress", level}, {"Brilliance", points},
                          {"accumPerMonth", points}, {"GameMoney", coins},     {"isShowAvaterandRank", true},
                          {"isShowRename", false}}
        .dump();
}

// Signs in from home with a new account or the first one listed; the options open after the reward.
inline std::string signIn(bool newAccount) {
    return std::string{"tap UIHome/btnShowFBLogin\ntap UIFBLogin/btnLogin\n"} +
           (newAccount ? "tap UISocialAccounts/btnNewAccount\n" : "tap UISocialAccounts/btnAccount0\n") +
           "wait 3\n";
}

// A returning player with the cloud on, signed in with a new account from home; the options are open.
inline std::string signedInStart(int level, int points, int coins) {
    return "profile " + player(level, points, coins) + "\n" + kCloudOn + "\nstart\ndismiss\n" + signIn(true);
}
