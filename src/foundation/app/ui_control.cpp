/*
 * Clears selfInstance on destruction only while it still points at this object.
 */
#include "foundation/app/ui_control.h"

UIControl* UIControl::selfInstance = nullptr;

UIControl::UIControl() = default;

UIControl::~UIControl() {
    if (selfInstance == this) selfInstance = nullptr;
}
