/*
 * Checks that the first instance stays the singleton beside a second one and that the pointer is
 * null before and after.
 */
#include "base/Singleton.h"

#include <gtest/gtest.h>

namespace zelt {
namespace {

struct Service : Singleton<Service> {};

TEST(Singleton, IsTheFirstInstanceForAsLongAsItLives)
{
    EXPECT_EQ(Service::GetSingleton(), nullptr);
    {
        Service first;
        Service second;
        EXPECT_EQ(Service::GetSingleton(), &first);
    }
    EXPECT_EQ(Service::GetSingleton(), nullptr);
}

} // namespace
} // namespace zelt
