#pragma once

#include "foundation/ui_dialog.h"

#include <string>

// The network notice.
class UINet : public VelmorGame::UIDialog {
public:
    static constexpr const char* kStoreMessage = "Cannot Connet to App Store";
    // 1: the store message, 0: the video-server message; any other code leaves the text.
    void setInformation(int type);
    std::string information;        // the text shown
    std::string videoServerMessage; // set by the layout
};
