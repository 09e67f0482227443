#include "foundation/singleton.h"

#include <gtest/gtest.h>

namespace singleton_test {

struct Manager : Singleton<Manager> {
    int wakes = 0;
};
struct SdkManager : VelmorSDK::Singleton<SdkManager> {};

TEST(Singleton, MadeOnceAndGivenAgain) {
    Manager* first = Manager::Instance();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(Manager::Instance(), first);
    EXPECT_EQ(foundation::SingletonHost::current().objectName(*first), "(singleton) singleton_test.Manager");
}

TEST(Singleton, TheTwoBasesKeepTheirOwnStatics) {
    ASSERT_NE(SdkManager::Instance(), nullptr);
    SdkManager::Instance()->onDestroy();
    EXPECT_EQ(SdkManager::Instance(), nullptr) << "gone for the rest of the run";
    EXPECT_NE(Manager::Instance(), nullptr);
    SdkManager::ResetForTests();
}

TEST(Singleton, TypeNamesJoinNamespacesWithPoints) {
    EXPECT_EQ(foundation::fullTypeName(typeid(VelmorSDK::Singleton<int>)), "VelmorSDK.Singleton<int>");
}

} // namespace singleton_test
