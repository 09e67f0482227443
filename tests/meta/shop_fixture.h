/*
 * Gives shop tests a newly initialised order book and a record of the purchase results announced
 * on the message bus. SetUp prepares the profile first, then the book, then the listeners.
 * TearDown removes the listeners before the profile is taken down.
 */
#pragma once

#include "foundation/message_bus.h"
#include "foundation/profile_fixture.h"
#include "foundation/utils.h"
#include "meta/shop/data_order.h"

#include <string>
#include <vector>

// A fresh profile and order book over memory, recording every "purchase_success".
class ShopTest : public ProfileTest {
protected:
    void SetUp() override {
        ProfileTest::SetUp();
        book().Init();
        // The listeners capture this, so their ids are kept for TearDown to remove them before the
        // fixture is destroyed.
        announced_ = bus().AddListener<std::string>(VelmorGame::EventDefine::PURCHASE_SUCCESS,
                                                    [this](std::string id) { announced.push_back(id); });
        failed_ = bus().AddListener<>(VelmorGame::EventDefine::PURCHASE_FAIL, [this] { ++failures; });
    }
    void TearDown() override {
        bus().RemoveListener<std::string>(VelmorGame::EventDefine::PURCHASE_SUCCESS, announced_);
        bus().RemoveListener<>(VelmorGame::EventDefine::PURCHASE_FAIL, failed_);
        ProfileTest::TearDown();
    }
    static foundation::MessageBus& bus() { return VelmorGame::PubSub::bus(); }
    static Sulvaro::DataOrder& book() { return *Sulvaro::DataOrder::Instance(); }
    // The book as the disk holds it.
    Sulvaro::DataOrder::DataOrderSave storedBook() const {
        // Parsing the saved text afresh, rather than asking the book, lets a test tell a saved
        // change from one held only in memory.
        Sulvaro::DataOrder::DataOrderSave save;
        platform::fromJson(prefs.getString(Sulvaro::DataOrder::SaveName, ""), save);
        return save;
    }

    std::vector<std::string> announced;
    int failures = 0;

private:
    foundation::MessageBus::ListenerId announced_ = 0, failed_ = 0;
};
