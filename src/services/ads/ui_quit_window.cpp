/*
 * Closes the plain quit prompt, then calls SentToBack on AdSdk.
 */
#include "services/ads/ui_quit_window.h"

#include "services/ads/ad_sdk.h"

namespace VelmorSDK {

void UIQuitWindow::Exit() {
    Close();
    AdSdk::Instance()->SentToBack();
}

} // namespace VelmorSDK
