#pragma once

#include "foundation/sdk/sdk_dialog.h"

namespace engine {
class Text;
}

// The cover shown while an interstitial is prepared; it shows and closes at once.
class UILoadingAds : public VelmorSDK::UIDialog {
public:
    // Builds the dialog's nodes under `parent`, hidden.
    static UILoadingAds& Build(engine::Node& parent);

    engine::Text* txtLoading = nullptr;
};
