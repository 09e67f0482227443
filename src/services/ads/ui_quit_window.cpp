#include "services/ads/ui_quit_window.h"

#include "foundation/app/ui_control.h"
#include "services/ads/ad_sdk.h"

namespace VelmorSDK {

void JoinBackKeyStack(std::string_view name) {
    if (UIControl::selfInstance) UIControl::selfInstance->PushStack(name);
}

void LeaveBackKeyStack(std::string_view name) {
    if (UIControl::selfInstance) UIControl::selfInstance->PopStack(name);
}

void UIQuitWindow::Exit() {
    Close();
    AdSdk::Instance()->SentToBack();
}

void UIQuitWindow::BeforeShow() {
    JoinBackKeyStack(kName);
}

void UIQuitWindow::AfterClose() {
    LeaveBackKeyStack(kName);
}

} // namespace VelmorSDK
