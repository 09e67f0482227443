/*
 * Holds plain values that are zero or empty until set, either one by one or all at once through
 * the long constructor.
 */
#pragma once

#include <string>

// One player's cloud-save metadata, as the friends' boards read it without the file.
struct UserMetaData {
    int classicLevel = 0;
    int quoteLevel = 0;
    int brilliance = 0;
    int accumPerMonth = 0;
    int userPicture = 0;
    std::string userName;
    int classiclevelpermonth = 0;
    int quotelevelpermonth = 0;
    int boundword = 0;
    int boundwordpermonth = 0;
    int answerword = 0;
    int answerwordpermonth = 0;
    std::string lastloginmonth;

    UserMetaData() = default;
    // Arguments go by position: five ints, the name, six ints, then the month text. Swapping two
    // neighbouring ints still compiles and silently mixes up the figures, so keep the call order
    // in step with this list. The two strings are taken by value and moved in.
    UserMetaData(int classicLevel_, int quoteLevel_, int brilliance_, int accumPerMonth_, int userPicture_,
                 std::string userName_, int classiclevelpermonth_, int quotelevelpermonth_, int boundword_,
                 int boundwordpermonth_, int answerword_, int answerwordpermonth_,
                 std::string lastloginmonth_)
        : classicLevel(classicLevel_), quoteLevel(quoteLevel_), brilliance(brilliance_),
          accumPerMonth(accumPerMonth_), userPicture(userPicture_), userName(std::move(userName_)),
          classiclevelpermonth(classiclevelpermonth_), quotelevelpermonth(quotelevelpermonth_),
          boundword(boundword_), boundwordpermonth(boundwordpermonth_), answerword(answerword_),
          answerwordpermonth(answerwordpermonth_), lastloginmonth(std::move(lastloginmonth_)) {}
};
