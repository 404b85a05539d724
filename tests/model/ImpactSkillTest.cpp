/*
 * Checks which table columns the Impact and Skill getters read, by giving each cell under test its
 * own value and comparing what comes back. Impact is read both through an object bound to an id
 * and through static functions taking one, Skill through static functions alone. An id without a
 * row yields zeros and empty strings.
 */
#include "model/Impact.h"
#include "model/Skill.h"

#include "ModelRig.h"

#include <gtest/gtest.h>

namespace zelt {
namespace {

using testing::ModelRig;

TEST(ImpactSkillTest, ImpactsReadTheirParametersAndSpeeds)
{
    ModelRig rig({testing::impactTable({
        {{0, "7"},
         {2, "1"},
         {16, "burn"},
         {18, "1.5"},
         {19, "2"},
         {20, "-3"},
         {22, "4"},
         {23, "5.25"},
         {24, "6"},
         {25, "hit.mp3"},
         {26, "0.75"},
         {27, "1.25"},
         {28, "3"}},
        {{0, "8"}, {2, "0"}},
        {{0, "9"}, {2, "2"}},
    })});
    // Columns 18 to 20 are the effect's three parameters and 22 to 24 those of the hit effect; the
    // negative -3 comes through unchanged.
    const Impact burn(7);
    float a = 0, b = 0, c = 0;
    burn.GetEffectParam(a, b, c);
    EXPECT_EQ(std::vector<float>({a, b, c}), (std::vector<float>{1.5f, 2.0f, -3.0f}));
    burn.GetHitEffectParam(a, b, c);
    EXPECT_EQ(std::vector<float>({a, b, c}), (std::vector<float>{4.0f, 5.25f, 6.0f}));
    EXPECT_EQ(burn.GetEffect(), "burn");
    EXPECT_EQ(burn.GetHitEffectSound(), "hit.mp3");
    EXPECT_FLOAT_EQ(burn.GetEffectPlaySpeed(), 0.75f);
    EXPECT_FLOAT_EQ(burn.GetHitEffectPlaySpeed(), 1.25f);
    EXPECT_EQ(burn.GetType(), 3);
    // Column 2 decides: 1 and 0 both play once, 2 does not, and neither does id 99, which has no
    // row.
    for (const auto& [id, once] : std::vector<std::pair<int, bool>>{{7, true}, {8, true}, {9, false}, {99, false}})
        EXPECT_EQ(Impact::isPlayOnce(id), once) << id;

    // The three variables still hold 4, 5.25 and 6 from the hit effect, so zeros here mean the
    // call clears them for an unknown id.
    Impact::GetEffectParam(99, a, b, c);
    EXPECT_EQ(std::vector<float>({a, b, c}), (std::vector<float>{0, 0, 0}));
    EXPECT_EQ(Impact::GetIcon(99), "");
}

TEST(ImpactSkillTest, SkillsReadHowTheyAreCastFlownAndHit)
{
    ModelRig rig({testing::skillTable({{{0, "501"},
                                        {36, "2"},
                                        {37, "fire"},
                                        {44, "0.5"},
                                        {45, "1"},
                                        {46, "2"},
                                        {51, "2.5"},
                                        {53, "7"},
                                        {57, "0.25"},
                                        {59, "1.5"},
                                        {60, "-10"},
                                        {63, "4"}}})});
    EXPECT_EQ(Skill::GetCastAction(501), 2);
    EXPECT_EQ(Skill::GetEffect(501), "fire");
    float a = 0, b = 0, c = 0;
    // The shot effect's parameters are columns 44 to 46. The hit effect's start at column 53, the
    // one cell of them that this row fills.
    Skill::GetShotEffectParam(501, a, b, c);
    EXPECT_EQ(std::vector<float>({a, b, c}), (std::vector<float>{0.5f, 1.0f, 2.0f}));
    Skill::GetHitEffectParam(501, a, b, c);
    EXPECT_FLOAT_EQ(a, 7.0f);
    EXPECT_FLOAT_EQ(Skill::GetEffectSpeed(501), 2.5f);
    EXPECT_FLOAT_EQ(Skill::GetShotEffectPlaySpeed(501), 0.25f);
    EXPECT_FLOAT_EQ(Skill::GetHitEffectPlaySpeed(501), 1.5f);
    // Offsets are signed whole numbers, read from column 60 for the shot's X and column 63 for the
    // hit's Y.
    EXPECT_EQ(Skill::GetShotoffsetX(501), -10);
    EXPECT_EQ(Skill::GetHitoffsetY(501), 4);
    EXPECT_EQ(Skill::GetName(502), "");
    EXPECT_EQ(Skill::GetEffectSpeed(502), 0.0f);
}

} // namespace
} // namespace zelt
