// The hero detail, level-up and training result screens over the published content and a logged-in role with no
// server behind it: what a refresh leaves, how picks behave while a request is out, what a refusal undoes, and what
// the tutorial steps of the detail and level-up screens do.
#include "../HeadlessGame.h"
#include "../NodeSearch.h"

#include "engine/Director.h"
#include "engine/Label.h"
#include "engine/Renderer.h"
#include "model/DataPool.h"
#include "model/Item.h"
#include "model/ItemEquip.h"
#include "model/ObjectHero.h"
#include "model/ObjectManager.h"
#include "model/ObjectSelf.h"
#include "model/PlayerData.h"
#include "model/SelfBagData.h"
#include "network/NetworkSystem.h"
#include "protocol/packets/Hero.h"
#include "protocol/packets/Human.h"
#include "protocol/packets/Item.h"
#include "screens/equipment/EquipmentScreens.h"
#include "screens/hero/HeroInfoUI.h"
#include "screens/hero/HeroTrainPropertyUI.h"
#include "screens/hero/HeroUpgradeUI.h"
#include "screens/home/MainNavgView.h"
#include "services/DataBaseSystem.h"
#include "tables/rows/HeroAttr.h"
#include "tables/rows/Skill.h"
#include "ui/EquipBtn.h"
#include "ui/GuidelinesLayer.h"
#include "ui/Kit.h"
#include "ui/Screen.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <vector>

#include <map>
#include <regex>

namespace zelt {
namespace {

constexpr uint64_t SELF = 0x100000001;
constexpr uint64_t BRAM_GUID = 0x300000001;
constexpr uint64_t FIRST_ITEM = 0x200000001;
constexpr int32_t GRAND_TONIC = 12021003; // 25 000 experience
constexpr int32_t HERO_TONIC = 12021002;  // 5 000
constexpr int32_t IRON_SWORD = 10010001;  // for the first slot

class HeroScreensTest : public ::testing::Test {
protected:
    HeroScreensTest() : HeroScreensTest(Size{640, 960}) {}
    explicit HeroScreensTest(Size frame) : game(frame)
    {
        DataPool::GetSingleton()->getObjectManager()->CreateObject(OBJECT_TYPE_SELF, SELF);
        PacketHandlers& handlers = NetworkSystem::GetSingleton()->GetPacketHandlers();
        GCNewItemListPacket common;
        common.m_containerType = EM_ITEM_CONTAINER_COMMON;
        common.m_containerSize = 16;
        const std::pair<int32_t, int> stacks[] = {{GRAND_TONIC, 3}, {HERO_TONIC, 20}, {GRAND_TONIC, 2}};
        for (size_t k = 0; k < std::size(stacks); ++k) {
            PlacedItem placed;
            placed.m_pos = int16_t(k);
            placed.m_item.m_guid = X_GUID(FIRST_ITEM + k);
            placed.m_item.m_tableId = stacks[k].first;
            placed.m_item.m_count = uint8_t(stacks[k].second);
            common.m_items.add(placed);
        }
        GCNewHeroListPacket roster;
        roster.m_owner = X_GUID(SELF);
        roster.m_containerType = EM_HERO_CONTAINER_ROSTER;
        roster.m_containerSize = 8;
        PlacedHero bram;
        bram.m_pos = 0;
        bram.m_hero.m_guid = X_GUID(BRAM_GUID);
        bram.m_hero.m_tableId = 5; // grow rate 1: level cap 38
        bram.m_hero.m_level = 36;
        bram.m_hero.m_growRate = 1;
        roster.m_heroes.add(bram);
        for (Packet* packet : std::initializer_list<Packet*>{&common, &roster})
            packet->Execute(handlers);
        DataPool* pool = DataPool::GetSingleton();
        hero = static_cast<ObjectHero*>(pool->getObjectManager()->FindInstance(OBJECT_TYPE_HERO, BRAM_GUID));
        pool->SetSelectHero(hero);
    }

    template <class View>
    View* shown(const char* className)
    {
        for (UI* screen : UISystem::GetSingleton()->showList())
            if (screen->GetClassName() == className)
                return dynamic_cast<View*>(screen->GetWindow());
        return nullptr;
    }

    /// Three Iron Swords in the equipment bag, at the strengthen levels given.
    static void giveSwords(std::array<int, 3> strengthenLevels)
    {
        GCNewItemListPacket equipment;
        equipment.m_containerType = EM_ITEM_CONTAINER_EQUIP;
        equipment.m_containerSize = 8;
        for (int k = 0; k < 3; ++k) {
            PlacedItem sword;
            sword.m_pos = int16_t(k);
            sword.m_item.m_guid = X_GUID(FIRST_ITEM + 10 + k);
            sword.m_item.m_tableId = IRON_SWORD;
            sword.m_item.m_count = 1;
            sword.m_item.m_equip.m_strengthenLevel = strengthenLevels[size_t(k)];
            equipment.m_items.add(sword);
        }
        equipment.Execute(NetworkSystem::GetSingleton()->GetPacketHandlers());
    }

    testing::HeadlessGame game;
    ObjectHero* hero = nullptr;
};

TEST_F(HeroScreensTest, RefreshingTheDetailTwiceLooksLikeRefreshingItOnce)
{
    game.raise(GAME_EVENT_HEROINFO_SHOW);
    game.frames(2);
    auto* view = shown<HeroInfoUIView>("HeroInfoUI");
    ASSERT_NE(view, nullptr);
    ASSERT_NE(view->body(), nullptr);
    Node* upper = view->body()->parent();
    const auto count = [&](std::string_view name) {
        int n = 0;
        for (const NodePtr& child : upper->children())
            n += child->name() == name;
        return n;
    };
    const size_t pieces = upper->children().size();
    const Vec2 badge = view->qualityBadge() ? view->qualityBadge()->position() : Vec2{};
    for (int again = 0; again < 2; ++again) {
        game.raise(GAME_EVENT_HEROINFO_UPDATA);
        game.frames(1);
    }
    EXPECT_EQ(count("hero-body"), 1);
    EXPECT_EQ(upper->children().size(), pieces) << "no picture or label is added twice";
    ASSERT_NE(view->qualityBadge(), nullptr);
    EXPECT_EQ(view->qualityBadge()->position(), badge);
    EXPECT_EQ(game.missing, 0);
}

/// The brightest that any part under `node` is drawn, colour times opacity, out of 255.
int brightestUnder(const Node& node)
{
    const Color3B colour = node.displayedColor();
    int brightest = std::max({colour.r, colour.g, colour.b}) * node.displayedOpacity() / 255;
    for (const NodePtr& child : node.children())
        if (child->isVisible())
            brightest = std::max(brightest, brightestUnder(*child));
    return brightest;
}

TEST_F(HeroScreensTest, TheHeroScreensNavigationBarIgnoresTapsAndIsPlainlyDrawnSo)
{
    const std::pair<GAME_EVENT_ID, const char*> screens[] = {{GAME_EVENT_HEROINFO_SHOW, "HeroInfoUI"},
                                                             {GAME_EVENT_HERO_OPERATE_SHOW, "HeroToAllOperateUI"}};
    for (const auto& [show, className] : screens) {
        SCOPED_TRACE(className);
        game.raise(show);
        game.frames(2);
        Node* view = shown<Node>(className);
        ASSERT_NE(view, nullptr);
        MainNavgView* bar = testing::firstOfKind<MainNavgView>(*view);
        ASSERT_NE(bar, nullptr);
        EXPECT_FALSE(bar->touchEnabled());
        // Its white captions and frames come out at under two fifths of their light: they read as out of use.
        for (const NodePtr& part : bar->children())
            EXPECT_LT(brightestUnder(*part), 100) << part->name();
    }
}

/// The first node named `name` under `node`, null when there is none.
Node* namedUnder(Node& node, std::string_view name)
{
    if (node.name() == name)
        return &node;
    for (const NodePtr& child : node.children())
        if (Node* found = namedUnder(*child, name))
            return found;
    return nullptr;
}

TEST_F(HeroScreensTest, TheEquipmentListsActionSaysItSellsOnlyInTheSellMode)
{
    const std::pair<int, const char*> modes[] = {
        {0, "QV_list_txt_action.png"}, {2, "QV_list_txt_sell_go.png"}, {1, "QV_list_txt_action.png"}};
    for (const auto& [mode, picture] : modes) {
        SCOPED_TRACE(mode);
        DataPool::GetSingleton()->setEquipShowUI(mEquipShowUIType{mode});
        game.raise(GMAE_EVENT_EQUIP_STRENGTHEN_SHOW);
        game.frames(2);
        Node* view = shown<Node>("EquipmenToStrengthenUI");
        ASSERT_NE(view, nullptr);
        auto* caption = dynamic_cast<Sprite*>(namedUnder(*view, "list-action-caption"));
        ASSERT_NE(caption, nullptr);
        ASSERT_NE(caption->texture(), nullptr);
        EXPECT_NE(caption->texture()->name().find(picture), std::string::npos) << caption->texture()->name();
    }
}

/// The brightest channel of the pixels drawn in `box` (window points, from the bottom-left) of a `frame` window.
int brightestIn(Renderer& renderer, Size frame, const Rect& box)
{
    const Rect pixels(std::floor(box.origin.x), std::floor(frame.height - box.origin.y - box.size.height),
                      std::ceil(box.size.width), std::ceil(box.size.height));
    const std::vector<uint8_t> rgba = renderer.readPixels(pixels);
    int brightest = 0;
    for (size_t at = 0; at + 3 < rgba.size(); at += 4)
        brightest = std::max({brightest, int(rgba[at]), int(rgba[at + 1]), int(rgba[at + 2])});
    return brightest;
}

TEST_F(HeroScreensTest, AStrengthenBadgeLooksLiveOnEveryPieceAndStaysThroughTicksAndItsArrowsBlink)
{
    DataPool* pool = DataPool::GetSingleton();
    pool->getObjectManager()->getSelf()->playerData()->SetLevel(30);
    giveSwords({0, 1, 30}); // the last at the player's level
    pool->setEquipShowUI(mEquipShowUIType{2});
    game.raise(GMAE_EVENT_EQUIP_STRENGTHEN_SHOW);
    game.frames(60); // the list has slid in
    Node* view = shown<Node>("EquipmenToStrengthenUI");
    ASSERT_NE(view, nullptr);
    std::vector<EquipBtn*> buttons;
    for (const char* name : {"equip-0", "equip-1", "equip-2"})
        if (auto* button = dynamic_cast<EquipBtn*>(namedUnder(*view, name)); button && button->strengthLabel())
            buttons.push_back(button);
    ASSERT_EQ(buttons.size(), 3u);
    Renderer& renderer = game.director->renderer();
    const Size frame = game.director->frameSize();
    // Between its arrow and its words a badge shows its body: lit, it reads as a badge in use, not an empty bar.
    const auto bodyOf = [&](const EquipBtn& button) {
        const Rect badge = testing::windowBox(*button.strengthLabel()->parent());
        return brightestIn(renderer, frame,
                           Rect(badge.origin.x + badge.size.width * 0.35f, badge.origin.y + badge.size.height * 0.35f,
                                badge.size.width * 0.15f, badge.size.height * 0.3f));
    };
    const auto labelOf = [&](const EquipBtn& button) {
        return brightestIn(renderer, frame, testing::windowBox(*button.strengthLabel()));
    };
    // Over a whole blink, with a tick set and taken off on the way, every badge and its words stay as lit as they
    // were; only the arrows of the pieces that can be strengthened fade, out and in again.
    int faintest = 255, brightest = 0;
    for (int frameNo = 0; frameNo < 200; ++frameNo) {
        if (frameNo == 40 || frameNo == 120)
            buttons[0]->item()->activate();
        game.frames(1);
        for (const EquipBtn* button : buttons) {
            SCOPED_TRACE(button->strengthLabel()->string() + " at frame " + std::to_string(frameNo));
            EXPECT_TRUE(button->strengthLabel()->isVisible() && button->strengthLabel()->parent()->isVisible());
            EXPECT_GT(bodyOf(*button), 80);
            EXPECT_GT(labelOf(*button), 180);
        }
        const int arrow = buttons[0]->strengthArrow()->displayedOpacity();
        faintest = std::min(faintest, arrow);
        brightest = std::max(brightest, arrow);
    }
    EXPECT_FALSE(buttons[0]->choiceImgVisible()) << "ticked and unticked";
    EXPECT_LT(faintest, 20);
    EXPECT_EQ(brightest, 255);
    EXPECT_FALSE(buttons[2]->strengthArrow()->isVisible()) << "a piece at the player's level shows no arrow";
}

TEST_F(HeroScreensTest, AnEquipmentCardsWordsAndMarksStayInsideItAndTheTickClearsTheStrengthenBadge)
{
    DataPool::GetSingleton()->getObjectManager()->getSelf()->playerData()->SetLevel(30);
    giveSwords({0, 1, 30});
    DataPool::GetSingleton()->setEquipShowUI(mEquipShowUIType{2});
    game.raise(GMAE_EVENT_EQUIP_STRENGTHEN_SHOW);
    game.frames(60);
    Node* view = shown<Node>("EquipmenToStrengthenUI");
    ASSERT_NE(view, nullptr);
    for (const char* name : {"equip-0", "equip-1", "equip-2"}) {
        SCOPED_TRACE(name);
        auto* button = dynamic_cast<EquipBtn*>(namedUnder(*view, name));
        ASSERT_TRUE(button && button->strengthBadge() && button->strengthLabel() && button->strengthArrow());
        button->addAdornImg();
        button->item()->activate(); // ticked
        game.frames(1);
        ASSERT_TRUE(button->wornMark() && button->choiceImgVisible());

        const Rect card = testing::windowBox(*button->item());
        const Rect badge = testing::windowBox(*button->strengthBadge());
        const Rect words = testing::windowBox(*button->strengthLabel());
        const Rect arrow = testing::windowBox(*button->strengthArrow());
        ASSERT_GT(words.size.width, 0) << button->strengthLabel()->string();
        // The words sit on the badge's straight part: after the arrow, short of its round right end.
        EXPECT_GE(words.minX(), arrow.maxX() - 0.5f);
        EXPECT_LE(words.maxX(), badge.maxX() - badge.size.height / 3) << button->strengthLabel()->string();
        EXPECT_GE(words.minY(), badge.minY() - 0.5f);
        EXPECT_LE(words.maxY(), badge.maxY() + 0.5f);

        // "Worn" stands inside the frame's rim, not on it.
        const Rect worn = testing::windowBox(*button->wornMark());
        const float rim = card.size.height / 28;
        EXPECT_LE(worn.maxX(), card.maxX() - rim);
        EXPECT_LE(worn.maxY(), card.maxY() - rim);

        // The tick stands whole above the badge, and is drawn over it.
        const Rect tick = testing::windowBox(*button->tick());
        EXPECT_GE(tick.minY(), badge.maxY() - 0.5f);
        EXPECT_LE(tick.maxY(), card.maxY() + 0.5f);
        EXPECT_GT(button->tick()->localZOrder(), button->strengthBadge()->localZOrder());
        EXPECT_EQ(button->tick()->parent(), button->strengthBadge()->parent());
    }
}

TEST_F(HeroScreensTest, AFirstSkillOfThreeLinesStaysClearOfTheSecondSkillsHeading)
{
    for (const int table : {5, 88}) { // a short first description, and the longest of the tables
        hero->SetTableID(table);
        game.raise(GAME_EVENT_HEROINFO_SHOW);
        game.frames(2);
        auto* view = shown<HeroInfoUIView>("HeroInfoUI");
        ASSERT_TRUE(view && view->firstSkillText() && view->secondSkillHeading());
        ASSERT_FALSE(view->firstSkillText()->string().empty());
        const Label& text = *view->firstSkillText();
        const Label& heading = *view->secondSkillHeading();
        const float textBottom = text.position().y - text.contentSize().height * text.scaleY();
        const float headingTop = heading.position().y + heading.contentSize().height * heading.scaleY() / 2;
        EXPECT_GT(textBottom, headingTop) << "table " << table << ": " << text.string();
        game.hideAll();
        game.frames(2);
    }
}

// Every skill of every hero, at each of its levels, stands inside the skills panel with a margin to its border, at
// each window size.
class HeroSkillsAtSizes : public HeroScreensTest, public ::testing::WithParamInterface<Size> {
protected:
    HeroSkillsAtSizes() : HeroScreensTest(GetParam()) {}
};

TEST_P(HeroSkillsAtSizes, EverySkillTextFitsItsPanelWithAMargin)
{
    game.raise(GAME_EVENT_HEROINFO_SHOW);
    game.frames(2);
    auto* view = shown<HeroInfoUIView>("HeroInfoUI");
    ASSERT_NE(view, nullptr);
    Node* panel = namedUnder(*view, "hero-skills-panel");
    ASSERT_TRUE(panel && view->firstSkillHeading() && view->secondSkillText());
    const Rect inside = testing::windowBox(*panel);
    // The panel's rim is drawn a few points inside its box; the words keep clear of it by as much again.
    const float margin = 12 * kit::uiScale();
    int shown = 0;
    for (const HeroAttrTable& row : rowsOf<HeroAttrTable>()) {
        for (int level = 0; level < 4; ++level) {
            const int first = row.firstSkill() + level, second = row.secondSkill() + level;
            if (!findRow<SkillTable>(first) || !findRow<SkillTable>(second))
                break;
            hero->SetTableID(row.id());
            hero->SetSkill(0, first);
            hero->SetSkill(1, second);
            game.raise(GAME_EVENT_HEROINFO_UPDATA);
            game.frames(1);
            for (const Label* label : {view->firstSkillHeading(), view->firstSkillText(), view->secondSkillHeading(),
                                       view->secondSkillText()}) {
                const Rect box = testing::windowBox(*label);
                SCOPED_TRACE(std::string(row.name()) + ": " + label->string());
                EXPECT_GE(box.origin.y, inside.origin.y + margin);
                EXPECT_LE(box.origin.y + box.size.height, inside.origin.y + inside.size.height - margin);
                EXPECT_GE(box.origin.x, inside.origin.x + margin);
                EXPECT_LE(box.origin.x + box.size.width, inside.origin.x + inside.size.width - margin);
            }
            ++shown;
        }
    }
    EXPECT_GT(shown, 24) << "every hero, each skill level the table holds";
    EXPECT_EQ(game.missing, 0);
}

// The level stands whole inside the card's frame, below its top edge, and every talent and slot bonus inside the
// box they are listed in, clear of its bottom edge.
TEST_P(HeroSkillsAtSizes, TheLevelAndTheTalentLinesStayInsideTheirFrames)
{
    game.raise(GAME_EVENT_HEROINFO_SHOW);
    game.frames(2);
    auto* view = shown<HeroInfoUIView>("HeroInfoUI");
    ASSERT_NE(view, nullptr);
    ASSERT_TRUE(view->levelText() && view->cardPicture());
    const float rim = 6 * kit::uiScale();
    const Rect card = testing::windowBox(*view->cardPicture());
    const Rect level = testing::windowBox(*view->levelText());
    SCOPED_TRACE(view->levelText()->string());
    EXPECT_LE(level.maxY(), card.maxY() - rim);
    EXPECT_GE(level.minY(), card.minY() + rim);

    Node* box = namedUnder(*view, "talent-panel");
    ASSERT_NE(box, nullptr);
    const Rect inside = testing::windowBox(*box);
    int slotLines = 0;
    for (size_t i = 0; i < HeroInfoUIView::TIANFU_LABELS; ++i) {
        const Label* label = view->talentLabel(i);
        ASSERT_NE(label, nullptr);
        if (label->string().empty())
            continue;
        SCOPED_TRACE(label->string());
        const Rect words = testing::windowBox(*label);
        EXPECT_GE(words.minY(), inside.minY() + rim);
        EXPECT_LE(words.maxY(), inside.maxY());
        slotLines += i >= size_t(HeroInfoUIView::TALENT_LABELS);
    }
    EXPECT_EQ(slotLines, 6) << "a bonus for each slot";
}

INSTANTIATE_TEST_SUITE_P(WindowSizes, HeroSkillsAtSizes,
                         ::testing::Values(Size{640, 960}, Size{640, 1136}, Size{768, 1024}), [](const auto& info) {
                             return std::to_string(int(info.param.width)) + "x" +
                                    std::to_string(int(info.param.height));
                         });

TEST_F(HeroScreensTest, TheEquipmentUpgradeBarFillsAsFarAsTheRefineHasCome)
{
    GCNewItemListPacket equipment;
    equipment.m_containerType = EM_ITEM_CONTAINER_EQUIP;
    equipment.m_containerSize = 8;
    PlacedItem sword;
    sword.m_item.m_guid = X_GUID(FIRST_ITEM + 10);
    sword.m_item.m_tableId = IRON_SWORD;
    sword.m_item.m_count = 1;
    equipment.m_items.add(sword);
    equipment.Execute(NetworkSystem::GetSingleton()->GetPacketHandlers());
    DataPool* pool = DataPool::GetSingleton();
    auto* piece = dynamic_cast<ItemEquip*>(pool->getBagData()->getItem(0, EM_ITEM_CONTAINER_EQUIP));
    ASSERT_NE(piece, nullptr);
    piece->SetCompletionExp(60); // of the 100 the first refine needs
    pool->SetSelectItem(piece);
    game.raise(GAME_EVENT_EQUIP_HECHENG_SHOW);
    game.frames(2);
    auto* view = shown<EquipUpgradeUIView>("EquipUpgradeUI");
    ASSERT_TRUE(view && view->expFill());
    EXPECT_FLOAT_EQ(view->expFill()->percentage(), 60);
}

TEST_F(HeroScreensTest, TheFeedPreviewCountsEveryTickedPieceAsTheRefineWillThroughTheTutorialsSteps)
{
    // Three unrefined swords: each fed one gives 60 of the 100 the first refine needs, and the 20 over it stand in
    // the 200 of the second, as the server's refine will.
    giveSwords({0, 0, 0});
    DataPool* pool = DataPool::GetSingleton();
    pool->SetSelectItem(pool->getBagData()->getItem(0, EM_ITEM_CONTAINER_EQUIP));
    game.raise(GAME_EVENT_EQUIP_HECHENG_SHOW);
    game.frames(2);
    auto* view = shown<EquipUpgradeUIView>("EquipUpgradeUI");
    ASSERT_TRUE(view && view->grid() && view->screen());
    UI& screen = *view->screen();
    const auto tick = [&](size_t k) {
        ASSERT_LT(k, view->grid()->buttons().size());
        view->itemInfoCallBack(view->grid()->pieces()[k], *view->grid()->buttons()[k]);
    };
    // Played freely, and as the tutorial plays it: the second candidate's step rebuilds the screen and keeps the
    // first tick.
    for (const bool tutorial : {false, true}) {
        SCOPED_TRACE(tutorial ? "the tutorial's steps" : "played freely");
        screen.setTipId(tutorial ? 104 : -1);
        view->onDataUpdate(true);
        tick(0);
        EXPECT_EQ(std::pair(view->previewLevel(), view->previewExp()), std::pair(0, 60));
        if (tutorial) {
            screen.setTipId(105);
            view->onDataUpdate(true);
            EXPECT_EQ(view->selection().size(), 1u) << "the step keeps the first tick";
            EXPECT_EQ(std::pair(view->previewLevel(), view->previewExp()), std::pair(0, 60));
        }
        tick(1);
        EXPECT_EQ(view->selection().size(), 2u);
        EXPECT_EQ(std::pair(view->previewLevel(), view->previewExp()), std::pair(1, 20));
        tick(1);
        EXPECT_EQ(std::pair(view->previewLevel(), view->previewExp()), std::pair(0, 60)) << "untick gives it back";
    }
    screen.setTipId(-1);
}

/// Every text shown under `node`, line by line.
void shownLines(const Node& node, std::vector<std::string>& lines)
{
    if (!node.isVisible())
        return;
    if (const auto* label = dynamic_cast<const Label*>(&node)) {
        std::string_view rest = label->string();
        while (!rest.empty()) {
            const size_t end = std::min(rest.find('\n'), rest.size());
            if (end > 0)
                lines.emplace_back(rest.substr(0, end));
            rest.remove_prefix(std::min(end + 1, rest.size()));
        }
    }
    for (const NodePtr& child : node.children())
        shownLines(*child, lines);
}

TEST_F(HeroScreensTest, EveryScreenOfAPieceWritesItsValuesOneWay)
{
    constexpr int32_t OAK_STAFF = 10010003; // attack, and evasion beside it
    GCNewItemListPacket equipment;
    equipment.m_containerType = EM_ITEM_CONTAINER_EQUIP;
    equipment.m_containerSize = 8;
    PlacedItem staff;
    staff.m_item.m_guid = X_GUID(FIRST_ITEM + 10);
    staff.m_item.m_tableId = OAK_STAFF;
    staff.m_item.m_equip.m_strengthenLevel = 3;
    equipment.m_items.add(staff);
    equipment.Execute(NetworkSystem::GetSingleton()->GetPacketHandlers());
    DataPool* pool = DataPool::GetSingleton();
    auto* piece = dynamic_cast<ItemEquip*>(pool->getBagData()->getItem(0, EM_ITEM_CONTAINER_EQUIP));
    ASSERT_NE(piece, nullptr);
    pool->setItemEquip(piece);
    pool->SetSelectItem(piece);
    const std::pair<GAME_EVENT_ID, const char*> screens[] = {{GAME_EVENT_EQUIP_INFO_SHOW, "EquipmenToInfoUI"},
                                                             {GAME_EVENT_EQUIP_STRENG_SHOW, "EquipStrengUi"},
                                                             {GAME_EVENT_EQUIP_HECHENG_SHOW, "EquipUpgradeUI"}};
    const std::regex value("(Attack|Defence|HP|MP|Critical|Evasion|Accuracy|Speed|Block|Lifesteal)\\b(.*)");
    const std::regex written(": [0-9]+( \\(\\+[0-9.]+\\))?");
    int values = 0;
    bool evasion = false;
    for (const auto& [show, className] : screens) {
        SCOPED_TRACE(className);
        game.hideAll();
        game.raise(show);
        game.frames(2);
        Node* view = shown<Node>(className);
        ASSERT_NE(view, nullptr);
        std::vector<std::string> lines;
        shownLines(*view, lines);
        for (const std::string& line : lines) {
            std::smatch parts;
            if (!std::regex_match(line, parts, value) || parts[2].str().empty())
                continue; // a caption: "Attack" over a column of numbers
            EXPECT_TRUE(std::regex_match(parts[2].str(), written)) << line;
            ++values;
            evasion = evasion || parts[1] == "Evasion";
        }
    }
    EXPECT_GE(values, 4) << "the information's two, the strengthen preview's and the upgrade's";
    EXPECT_TRUE(evasion);
    EXPECT_EQ(game.missing, 0);
}

TEST_F(HeroScreensTest, TheDetailOfAHeroOfExtremeValuesShowsThemHeld)
{
    constexpr int MAX = std::numeric_limits<int>::max();
    constexpr int MIN = std::numeric_limits<int>::min();
    const struct {
        int level, growRate;
        std::string_view shown;
    } cases[] = {{-5, 1, "Lv 1/38"}, {MIN, MIN, "Lv 1/"}, {MAX, MAX, "Lv 2147483647/"}, {36, -1, "Lv 36/"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.shown);
        hero->SetLevel(c.level);
        hero->SetGrowRate(c.growRate);
        hero->SetExp(c.level);
        game.raise(GAME_EVENT_HEROINFO_SHOW);
        game.raise(GAME_EVENT_HEROINFO_UPDATA);
        game.frames(2);
        auto* view = shown<HeroInfoUIView>("HeroInfoUI");
        ASSERT_NE(view, nullptr);
        std::string level;
        const auto find = [&](const auto& self, const Node& node) -> void {
            if (const auto* label = dynamic_cast<const Label*>(&node); label && label->string().starts_with("Lv "))
                level = label->string();
            for (const NodePtr& child : node.children())
                self(self, *child);
        };
        find(find, *view);
        EXPECT_TRUE(level.starts_with(c.shown)) << level;
    }
}

TEST_F(HeroScreensTest, LevelUpPreviewsStopsAtTheCapAndHoldsThePicksWhileTheRequestIsOut)
{
    game.raise(GAME_EVENT_HEROINFO_SHOW);
    game.raise(GAME_EVENT_HEROUPGRADE_SHOW);
    game.frames(2);
    auto* view = shown<HeroUpgradeUIView>("HeroUpgradeUI");
    ASSERT_NE(view, nullptr);
    ASSERT_NE(view->grid(), nullptr);
    EXPECT_EQ(view->unitCount(), 25) << "one entry a unit, grand tonics first";
    EXPECT_EQ(view->grid()->pageCount(), 3);

    // Level 36 needs 79 200 and 37 needs 83 620: five grand tonics (125 000) reach level 37 with 45 800, and
    // eight hero tonics more (40 000) the cap, 38, with a full bar.
    for (int unit = 0; unit < 5; ++unit)
        view->pickUnit(unit);
    EXPECT_EQ(view->previewLevel(), 37);
    EXPECT_EQ(view->previewExp(), 45800);
    for (int unit = 5; unit < 12; ++unit)
        view->pickUnit(unit);
    EXPECT_EQ(view->previewLevel(), 37);
    EXPECT_EQ(view->previewExp(), 80800);
    view->pickUnit(12);
    EXPECT_EQ(view->previewLevel(), 38);
    EXPECT_EQ(view->previewExp(), 88160);
    view->pickUnit(13); // at the cap: the dialog instead of a pick
    EXPECT_FALSE(view->grid()->isTicked(13));
    EXPECT_NE(view->childByName("cap-dialog"), nullptr);
    view->pickUnit(12); // unticking still works at the cap
    EXPECT_EQ(view->previewLevel(), 37);

    view->onButtonConfirm(nullptr);
    ASSERT_TRUE(view->pending());
    view->pickUnit(0);
    EXPECT_TRUE(view->grid()->isTicked(0)) << "picks stand while the request is out";
    EXPECT_EQ(view->picks().size(), 12u);

    // A refusal comes as a tip alone: the screen starts again, free to pick.
    game.raise(GAME_EVENT_TIP_UPDATA, {"Not enough materials."});
    game.frames(1);
    view = shown<HeroUpgradeUIView>("HeroUpgradeUI");
    ASSERT_NE(view, nullptr);
    EXPECT_FALSE(view->pending());
    EXPECT_TRUE(view->picks().empty());
    EXPECT_EQ(view->previewLevel(), 36);
}

TEST_F(HeroScreensTest, TheDetailsButtonsStandClearOfTheSkillAndTalentPanels)
{
    game.raise(GAME_EVENT_HEROINFO_SHOW);
    game.frames(2);
    auto* view = shown<HeroInfoUIView>("HeroInfoUI");
    ASSERT_NE(view, nullptr);
    std::map<std::string, Rect> named;
    const auto gather = [&](const auto& self, const Node& node) -> void {
        for (const auto& child : node.children()) {
            if (child->isVisible() && !child->name().empty())
                named[child->name()] = testing::windowBox(*child);
            self(self, *child);
        }
    };
    gather(gather, *view);
    ASSERT_TRUE(named.contains("hero-skills-panel") && named.contains("hero-talents-panel"));
    for (const char* button :
         {"hero-level-up", "hero-evolve", "hero-train", "hero-inherit", "hero-rank-up", "hero-talents"}) {
        ASSERT_TRUE(named.contains(button)) << button;
        for (const char* panel : {"hero-skills-panel", "hero-talents-panel"})
            EXPECT_FALSE(named[button].intersects(named[panel]))
                << button << " " << named[button].minY() << " reaches " << panel << " " << named[panel].minY();
    }
    EXPECT_FALSE(named["hero-level-up"].intersects(named["hero-inherit"])) << "the two rows apart";
    // The talents' frame stands inside their panel.
    ASSERT_TRUE(named.contains("talent-panel"));
    EXPECT_GE(named["talent-panel"].minY(), named["hero-talents-panel"].minY());
}

TEST_F(HeroScreensTest, TheLevelUpHeroLineKeepsItsWordsApart)
{
    game.raise(GAME_EVENT_HEROINFO_SHOW);
    game.raise(GAME_EVENT_HEROUPGRADE_SHOW);
    game.frames(2);
    auto* view = shown<HeroUpgradeUIView>("HeroUpgradeUI");
    ASSERT_NE(view, nullptr);

    // The line under the name: level, level cap, the power caption and the power, each clear of the next.
    std::vector<Rect> line;
    float lineY = -1;
    const auto find = [&](const auto& self, const Node& node) -> void {
        for (const auto& child : node.children()) {
            if (const auto* label = dynamic_cast<const Label*>(child.get());
                label && label->isVisible() && !label->string().empty()) {
                if (label->string().starts_with("Level cap"))
                    lineY = testing::windowBox(*label).center().y;
            }
            self(self, *child);
        }
    };
    find(find, *view);
    ASSERT_GE(lineY, 0) << "the level cap is shown";
    const auto gather = [&](const auto& self, const Node& node) -> void {
        for (const auto& child : node.children()) {
            if (const auto* label = dynamic_cast<const Label*>(child.get());
                label && label->isVisible() && !label->string().empty() &&
                std::abs(testing::windowBox(*label).center().y - lineY) < 4)
                line.push_back(testing::windowBox(*label));
            self(self, *child);
        }
    };
    gather(gather, *view);
    ASSERT_EQ(line.size(), 4u);
    std::ranges::sort(line, {}, &Rect::minX);
    for (size_t k = 1; k < line.size(); ++k)
        EXPECT_GE(line[k].minX() - line[k - 1].maxX(), 12.0f) << "between words " << k << " and " << k + 1;
}

TEST_F(HeroScreensTest, ARefusedTrainingClosesItsResultAndClearsTheFlag)
{
    DataPool* pool = DataPool::GetSingleton();
    pool->SetTrainbool(true);
    game.raise(GAME_EVENT_HERO_TRAIN_PROPERTY_SHOW, {"sent"});
    game.frames(1);
    ASSERT_NE(shown<HeroTrainPropertyUIView>("HeroTrainPropertyUI"), nullptr);
    game.raise(GAME_EVENT_TIP_UPDATA, {"Not enough gold."});
    game.frames(1);
    EXPECT_EQ(shown<HeroTrainPropertyUIView>("HeroTrainPropertyUI"), nullptr);
    EXPECT_FALSE(pool->GetTrainbool());

    // Opened again from the detail screen, a result that has come stays whatever tip shows.
    pool->SetTrainbool(true);
    game.raise(GAME_EVENT_HERO_TRAIN_PROPERTY_SHOW);
    game.frames(1);
    game.raise(GAME_EVENT_TIP_UPDATA, {"Something else."});
    game.frames(1);
    auto* result = shown<HeroTrainPropertyUIView>("HeroTrainPropertyUI");
    ASSERT_NE(result, nullptr);
    EXPECT_TRUE(pool->GetTrainbool());
    result->onButtonCancel(nullptr);
    EXPECT_FALSE(pool->GetTrainbool());
}

void recordEvent(const tGameEventData* event, std::uintptr_t user)
{
    reinterpret_cast<std::vector<GAME_EVENT_ID>*>(user)->push_back(event->id());
}

// Each tutorial step a screen serves puts up an overlay; a tap on it does what the control it stands for does. The
// events the taps may push are recorded, and the case lists the ones its step pushes.
class HeroTutorialSteps : public HeroScreensTest {
protected:
    HeroTutorialSteps()
    {
        for (const GAME_EVENT_ID id :
             {GAME_EVENT_BAGOWN_SHOW, GAME_EVENT_SECRETSTORE_SHOW, GAME_EVENT_HEROUPGRADE_SHOW,
              GAME_EVENT_HERO_EVOLVE_SHOW, GAME_EVENT_HEROINFO_CLOSE, GAME_EVENT_HERO_OPERATE_SHOW,
              GAME_EVENT_TEAMLIST_SHOW, GAME_EVENT_EQUIP_ADRON_SHOW, GAME_EVENT_EQUIP_INFO_SHOW,
              GAME_EVENT_HEROUPGRADE_CLOSE, GAME_EVENT_HEROINFO_SHOW})
            EventSystem::GetSingleton()->RegisterEventFunctionHandle(id, recordEvent,
                                                                     reinterpret_cast<std::uintptr_t>(&pushed));
    }
    ~HeroTutorialSteps() override { currentTutorialStep = nullptr; }

    /// Addresses the step to the screen by name, as the tutorial does, and returns the screen's view.
    ScreenView* guide(const char* name, const char* className, int step)
    {
        currentTutorialStep = [step] { return step; };
        game.raise(GAME_EVNET_GUIDE_SHOW, {name});
        game.frames(2);
        pushed.clear();
        return shown<ScreenView>(className);
    }
    /// Taps the overlay and lets the pushed events arrive.
    void tap(ScreenView& view)
    {
        view.guide()->guideMenuItemCallback(nullptr);
        game.frames(2);
    }

    std::vector<GAME_EVENT_ID> pushed;
};

TEST_F(HeroTutorialSteps, TheDetailStepsActAsTheControlsTheyStandFor)
{
    PacketHandlers& handlers = NetworkSystem::GetSingleton()->GetPacketHandlers();
    GCNewItemListPacket equipment; // a sword to wear, so the first slot has something to open
    equipment.m_containerType = EM_ITEM_CONTAINER_EQUIP;
    equipment.m_containerSize = 8;
    PlacedItem sword;
    sword.m_item.m_guid = X_GUID(FIRST_ITEM + 10);
    sword.m_item.m_tableId = IRON_SWORD;
    sword.m_item.m_count = 1;
    equipment.m_items.add(sword);
    equipment.Execute(handlers);

    struct Case {
        int step;
        int origin;
        std::vector<GAME_EVENT_ID> pushes;
    };
    const std::vector<GAME_EVENT_ID> none;
    const std::vector<GAME_EVENT_ID> close{GAME_EVENT_HEROINFO_CLOSE, GAME_EVENT_HERO_OPERATE_SHOW};
    const Case cases[] = {
        {15, 3, none}, // at the end of a recruit reveal, over no control
        {16, 4, {GAME_EVENT_BAGOWN_SHOW}},
        {96, 3, {GAME_EVENT_SECRETSTORE_SHOW}}, // at the end of a recruit reveal
        {33, 0, {GAME_EVENT_HEROUPGRADE_SHOW}},
        {42, 0, {GAME_EVENT_HERO_EVOLVE_SHOW}},
        {37, 1, close},
        {56, 1, close},
        {69, 1, close},
        {81, 1, close},
        {66, 0, {GAME_EVENT_EQUIP_ADRON_SHOW}},
        {76, 0, {GAME_EVENT_EQUIP_ADRON_SHOW}},
    };
    DataPool* pool = DataPool::GetSingleton();
    for (const Case& c : cases) {
        pool->SetSelectHero(hero);
        pool->setHeroInfoUIType(mHeroInfoUIType{c.origin});
        pool->SetisRuning(true);
        pool->setSelectAdornPart(0);
        const bool reveal = c.step == HeroInfoUIView::STEP_REVEAL || c.step == HeroInfoUIView::STEP_REVEAL_BACK;
        pool->SetZhaomu(reveal);
        ScreenView* view = guide("heroInfo", "HeroInfoUI", c.step);
        ASSERT_NE(view, nullptr) << c.step;
        if (reveal) {
            EXPECT_EQ(view->guide(), nullptr) << "not while the reveal runs";
            // Long frames: the reveal runs its course in a few of them.
            const double interval = game.director->frameInterval();
            game.director->setFrameInterval(0.25);
            for (int frame = 0; frame < 100 && !view->guide(); ++frame)
                game.frames(1);
            game.director->setFrameInterval(interval);
        }
        ASSERT_NE(view->guide(), nullptr) << c.step;
        EXPECT_EQ(view->guide()->tipId(), c.step);
        tap(*view);
        EXPECT_EQ(pushed, c.pushes) << "step " << c.step;
        if (c.step == 66 || c.step == 76)
            EXPECT_EQ(pool->getSelectAdornPart(), 1u) << "the first slot";
        if (c.step == 16)
            EXPECT_EQ(int(pool->getHeroInfoUIType()), 1) << "back from the bag returns to the roster";
        game.hideAll();
    }
    // A step the screen does not serve puts up no overlay.
    ScreenView* view = guide("heroInfo", "HeroInfoUI", 34);
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->guide(), nullptr);
    EXPECT_EQ(game.missing, 0);
}

TEST_F(HeroTutorialSteps, TheLevelUpStepsPickTheFirstUnitConfirmAndCancel)
{
    game.raise(GAME_EVENT_HEROINFO_SHOW);
    game.raise(GAME_EVENT_HEROUPGRADE_SHOW);
    game.frames(2);

    // Step 34 points at the first unit: the tap picks it, and the overlay goes.
    auto* view = static_cast<HeroUpgradeUIView*>(guide("heroUpgrade", "HeroUpgradeUI", HeroUpgradeUIView::STEP_PICK));
    ASSERT_NE(view, nullptr);
    ASSERT_NE(view->guide(), nullptr);
    tap(*view);
    ASSERT_NE(view->grid(), nullptr);
    EXPECT_TRUE(view->grid()->isTicked(0));
    EXPECT_EQ(view->totalExp(), 25000) << "the first unit is a grand tonic";
    EXPECT_EQ(view->guide(), nullptr);

    // Step 35 keeps the pick and stands for confirm, which sends it.
    view = static_cast<HeroUpgradeUIView*>(guide("heroUpgrade", "HeroUpgradeUI", HeroUpgradeUIView::STEP_CONFIRM));
    ASSERT_NE(view, nullptr);
    ASSERT_NE(view->guide(), nullptr);
    EXPECT_EQ(view->picks().size(), 1u) << "a confirm step leaves the picks";
    tap(*view);
    EXPECT_TRUE(view->pending());

    // Step 36 stands for cancel: back to the detail screen.
    game.hideAll();
    game.raise(GAME_EVENT_HEROUPGRADE_SHOW);
    game.frames(2);
    view = static_cast<HeroUpgradeUIView*>(guide("heroUpgrade", "HeroUpgradeUI", HeroUpgradeUIView::STEP_CANCEL));
    ASSERT_NE(view, nullptr);
    ASSERT_NE(view->guide(), nullptr);
    tap(*view);
    EXPECT_EQ(pushed, (std::vector<GAME_EVENT_ID>{GAME_EVENT_HEROUPGRADE_CLOSE, GAME_EVENT_HEROINFO_SHOW}));
    EXPECT_EQ(game.missing, 0);
}

} // namespace
} // namespace zelt
