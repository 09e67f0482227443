#pragma once

#include "foundation/singleton.h"
#include "platform/record.h"

namespace VelmorSDK {

// The local consent record handed to every adapter.
struct GDPRConfirm {
    bool firstShow = true;
    bool agree = true;
    static constexpr auto fields() {
        using platform::field;
        return std::tuple{field("firstShow", &GDPRConfirm::firstShow), field("agree", &GDPRConfirm::agree)};
    }
};

class DataGDPRConfirm : public Singleton<DataGDPRConfirm> {
public:
    static constexpr const char* GDPRConfirmName = "GDPRConfirm";

    // Loads the record, or makes one with both flags set, and saves it at once.
    void awake() override;
    bool GetGDPRAgreeState() const { return gdprConfirm.agree; }
    bool GetGDPRFirstShow() const { return gdprConfirm.firstShow; }
    void SetGDPRAgreeState(bool agree);
    void SetGDPRFirstShow(bool first);
    void Save();

    GDPRConfirm gdprConfirm;
};

} // namespace VelmorSDK
