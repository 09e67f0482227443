/*
 * Loads the consent record once and writes it back whole from each setter; code that changes the
 * public gdprConfirm directly has to call Save itself.
 */
#include "services/ads/gdpr_confirm.h"

#include "foundation/game_save_data.h"

namespace VelmorSDK {

void DataGDPRConfirm::awake() {
    if (auto stored = GameSaveData::Instance()->Load<GDPRConfirm>(GDPRConfirmName)) gdprConfirm = *stored;
    Save();
}

void DataGDPRConfirm::SetGDPRAgreeState(bool agree) {
    gdprConfirm.agree = agree;
    Save();
}

void DataGDPRConfirm::SetGDPRFirstShow(bool first) {
    gdprConfirm.firstShow = first;
    Save();
}

void DataGDPRConfirm::Save() {
    GameSaveData::Instance()->Save(GDPRConfirmName, gdprConfirm);
}

} // namespace VelmorSDK
