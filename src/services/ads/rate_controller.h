#pragma once

#include "foundation/singleton.h"
#include "platform/record.h"

namespace VelmorSDK {

// The rating prompt's record: asks counted while a positive pace was set, and whether it was answered.
struct RateCtrlSaveDate {
    int askedRateTime = 0;
    bool isRated = false;
    static constexpr auto fields() {
        using platform::field;
        return std::tuple{field("askedRateTime", &RateCtrlSaveDate::askedRateTime),
                          field("isRated", &RateCtrlSaveDate::isRated)};
    }
};

// Paces the rating prompt by the remote "rate_pop" and keeps the rated flag on the device.
class RateController : public Singleton<RateController> {
public:
    static constexpr const char* kSaveName = "RateCtrlSaveDate";

    void awake() override;
    bool rated() const { return saveData.isRated; }
    bool IsShowRate();
    static bool IsRatePass(int star) { return star > 3; }
    void Rate(int star);
    static void ShowRate();
    void SetIsRated(bool isRated);
    void Save();
    // Reads the record again from the next game's store.
    void ClearRun();

    RateCtrlSaveDate saveData;

private:
    bool loaded_ = false;
    void load();
};

} // namespace VelmorSDK
