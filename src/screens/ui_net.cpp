#include "screens/ui_net.h"

void UINet::setInformation(int type) {
    if (type == 1) information = kStoreMessage;
    if (type == 0) information = videoServerMessage;
}
