#include "ui/ItemLookup.h"

#include <gtest/gtest.h>

namespace zelt {
namespace {

class ItemLookupTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        GameData& data = GameData::shared();
        data.commonItem = [](int id) -> std::optional<ItemLook> {
            if (id != 12021001 && id != 5)
                return std::nullopt;
            return ItemLook{.tableId = id, .icon = "item_tonic_1.png", .name = "Minor Tonic", .grade = 2};
        };
        data.equipment = [](int id) -> std::optional<ItemLook> {
            if (id != 10010004 && id != 5)
                return std::nullopt;
            return ItemLook{.tableId = id, .icon = "eq_1_6.png", .name = "Twin Blades", .grade = 6};
        };
    }
    void TearDown() override { GameData::reset(); }
};

TEST_F(ItemLookupTest, ACommonItemComesFirstThenEquipmentThenNothing)
{
    const struct {
        int id;
        std::optional<std::string> name;
        int grade;
    } cases[] = {
        {12021001, "Minor Tonic", 2},
        {10010004, "Twin Blades", 6},
        {5, "Minor Tonic", 2}, // both tables know it: the common item wins
        {99, std::nullopt, 0},
    };
    for (const auto& c : cases) {
        const auto look = lookUpItem(c.id);
        ASSERT_EQ(look.has_value(), c.name.has_value()) << c.id;
        if (!look)
            continue;
        EXPECT_EQ(look->name, *c.name) << c.id;
        EXPECT_EQ(look->grade, c.grade) << c.id;
        EXPECT_EQ(look->tableId, c.id);
    }
}

TEST(QualityColour, SixGradesAndWhiteForAnythingElse)
{
    const struct {
        int quality;
        Color3B colour;
        const char* frame;
    } cases[] = {
        {1, {220, 220, 220}, "QV_equip_white_bg.png"},  {2, {50, 220, 50}, "QV_equip_green_bg.png"},
        {3, {0, 140, 190}, "QV_equip_blue_bg.png"},     {4, {225, 0, 225}, "QV_equip_purple_bg.png"},
        {5, {255, 165, 0}, "QV_equip_orange_bg.png"},   {6, {225, 0, 0}, "QV_equip_red_bg.png"},
        {0, {220, 220, 220}, "QV_equip_white_bg.png"},  {7, {220, 220, 220}, "QV_equip_white_bg.png"},
        {-1, {220, 220, 220}, "QV_equip_white_bg.png"},
    };
    for (const auto& c : cases) {
        const Color3B colour = qualityColour(c.quality);
        EXPECT_EQ(colour.r, c.colour.r) << c.quality;
        EXPECT_EQ(colour.g, c.colour.g) << c.quality;
        EXPECT_EQ(colour.b, c.colour.b) << c.quality;
        EXPECT_EQ(qualityFrame(c.quality), c.frame) << c.quality;
    }
}

} // namespace
} // namespace zelt
