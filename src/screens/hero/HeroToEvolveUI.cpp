/*
 * Shows the selected hero beside the same hero one grade up, checks the materials and level that
 * evolving asks for, and sends the request. A full onDataUpdate rebuilds the cards, figures and
 * material slots under a fresh mContentNode and leaves its findings in mMaterialIds,
 * mMaterialEnough and mAllMaterialsEnough, which the tap handlers read afterwards. For a material
 * that is short and drops in a stage, GetEquip opens a dialog; m_sourceStage holds the stage and
 * m_marker what the confirm button does, until enterIntoSceneList starts the battle. The tutorial
 * steps registered in init go through these same handlers or close variants of them.
 */
#include "screens/hero/HeroToEvolveUI.h"

#include "base/Format.h"
#include "base/Saturate.h"
#include "logic/SendLogicPacket.h"
#include "model/CopySceneManager.h"
#include "model/DataPool.h"
#include "model/GuideData.h"
#include "model/HandOver.h"
#include "model/HeroTraining.h"
#include "model/ItemCommon.h"
#include "model/ObjectHero.h"
#include "model/ObjectManager.h"
#include "screens/hero/GrowthKit.h"
#include "services/DataBaseSystem.h"
#include "services/SoundSystem.h"
#include "tables/HeroValues.h"
#include "tables/rows/CommonItem.h"
#include "tables/rows/HeroColorItem.h"
#include "tables/rows/HeroColorToCost.h"
#include "tables/rows/Herojingjie.h"
#include "ui/Grades.h"
#include "ui/HeroCard.h"
#include "ui/Kit.h"

#include <algorithm>

namespace zelt {
namespace {

// Shown by onEnsureButton when a material is short, and also when there is no hero.
constexpr int MATERIALS_SHORT_TEXT = 300;
// Shown by onEnsureButton when the hero's level is too low, and also when its grade has no row to
// give a required level.
constexpr int CANNOT_EVOLVE_TEXT = 760;
// The drop dialog's hint when it offers no confirm button; the next one is its hint when
// confirming will first ask for the chapter's stage list.
constexpr int CHAPTER_CLOSED_TEXT = 579;
constexpr int LOAD_CHAPTER_TEXT = 910;
/// The tutorial's evolve lesson.
constexpr int SLOT_STEP = 48;
constexpr int STAGE_STEP = 49;
// Where a tap at SLOT_STEP leads when the material is already held in full, so that the lesson
// skips the drop dialog.
constexpr int SLOT_DONE_STEP = 51;
constexpr int EVOLVE_STEP = 53;
constexpr int OVERLAY_STEP = 54;
constexpr int HOME_STEP = 55;
/// The drop dialog's Fight button, by its name in the layout.
constexpr const char* DROP_FIGHT = "drop-fight";
constexpr float CARD_SCALE = 0.91f;
// A share of the frame's scaled height: a frame 300 high at scale 1 lifts its card by 24.
constexpr float CARD_LIFT = 0.08f;
/// The growth factor of a grade without a row.
constexpr int DEFAULT_FACTOR = 4;
constexpr int CARD_Z = 10;
constexpr int CARD_PRIORITY = 10;
// These z offsets are added to the menu's own z order, so a slot stacks as frame, icon, mark. The
// count gets ICON_Z + COUNT_Z, 105 above the menu, and so lies over them.
constexpr int FRAME_Z = 3;
constexpr int ICON_Z = 5;
constexpr int MARK_Z = 10;
constexpr int COUNT_Z = 100;
constexpr float COUNT_SIZE = 24;
constexpr Color3B SHORT{255, 0, 0};
constexpr Color3B STAGE_NAME{247, 206, 0};
constexpr const char* EMPTY_SLOT = "AA_entity.png";
constexpr const char* TICK = "QV_DuiHao.png";
// Marks a short material whose stage can be fought, and also one whose stage list has not been
// asked for yet, since its state is not known until then.
constexpr const char* HAVE_STAGE = "QV_Txt_Have.png";
constexpr const char* LOCKED = "QV_Txt_WeiJieSuo.png";
constexpr const char* OVERLAY_TITLE = "QV_TXT_JINHUA_EFF.png";
/// A chapter's stage list asked for is there by then.
constexpr float LOAD_DELAY = 0.1f;
// The tutorial's wait after asking for a stage list, ten times that of the dialog's own confirm
// button.
constexpr float GUIDE_LOAD_DELAY = 1.0f;
constexpr const char* START_TIMER = "evolve-start-stage";

// Null while there is no data pool, so callers test the result before looking up a stage.
CopySceneManager* campaignMap()
{
    const DataPool* pool = DataPool::GetSingleton();
    return pool ? pool->getCopySceneManager() : nullptr;
}

// Centres the node on the given point. A null node is passed over, so callers can hand in a
// freshly made sprite without testing it.
void place(const NodePtr& node, Node& parent, Vec2 at, int z, float scale)
{
    if (!node)
        return;
    node->setAnchorPoint({0.5f, 0.5f});
    node->setPosition(at);
    node->setScale(scale);
    parent.addChild(node, z);
}

} // namespace

// The view has to be owned by a shared_ptr before its steps and timers run: they call
// shared_from_this, which throws on an object that none owns. A failed init gives null.
std::shared_ptr<HeroToEvolveUIView> HeroToEvolveUIView::create()
{
    auto view = std::make_shared<HeroToEvolveUIView>();
    return view->init() ? view : nullptr;
}

bool HeroToEvolveUIView::init()
{
    mScale = kit::uiScale();
    addGuideSteps();
    return true;
}

// Layout nodes are held weakly, so the code that uses them locks each one and skips it when it is
// gone.
void HeroToEvolveUIView::bind(LayoutBinder& layout)
{
    bindBars(layout);
    layout.member("heroEvolveNode", heroEvolveNode);
    layout.member("mAction1", mAction1);
    layout.member("heroText_1", heroText_1);
    layout.member("phoneIcon_1", phoneIcon_1);
    layout.member("phoneIcon_2", phoneIcon_2);
    layout.member("dqLvl", dqLvl);
    layout.member("requreLvl", requreLvl);
    layout.member("heroLvlUpSrc", heroLvlUpSrc);
    layout.member("heroLvlUpDsc", heroLvlUpDsc);
    layout.member("fightSrc", fightSrc);
    layout.member("fightDsc", fightDsc);
    layout.member("menuButton", menuButton);
    // The layout counts the slots from 1 and the array from 0: "mater_1" fills mater[0].
    // onButtonEvent makes the same shift.
    for (int i = 0; i < SLOTS; ++i)
        layout.member("mater_" + std::to_string(i + 1), mater[size_t(i)]);
    layout.member("dialogNode", dialogNode);
    layout.member("itemIcon", itemIcon);
    layout.member("dialogItemName", dialogItemName);
    layout.member("materialText", materialText);
    layout.member("openCopyText", openCopyText);
    layout.member("menuEnsureText", menuEnsureText);
    layout.member("menuEnsureBtn", menuEnsureBtn);
    layout.onTap("evolveEnsureButton", &HeroToEvolveUIView::onEnsureButton);
    layout.onTap("evolveBackButton", &HeroToEvolveUIView::onBackButton);
    layout.onTap("mater_1", &HeroToEvolveUIView::onButtonSelect_1);
    layout.onTap("mater_2", &HeroToEvolveUIView::onButtonSelect_2);
    layout.onTap("mater_3", &HeroToEvolveUIView::onButtonSelect_3);
    layout.onTap("mater_4", &HeroToEvolveUIView::onButtonSelect_4);
    layout.onTap("mater_5", &HeroToEvolveUIView::onButtonSelect_5);
    layout.onTap("dialogEnsureBtn", &HeroToEvolveUIView::onButtonDialogEnsure);
    layout.onTap("dialogBackBtn", &HeroToEvolveUIView::onButtonDialogBack);
    layout.onTap("materialBtn", &HeroToEvolveUIView::onButtonDialogItem);
}

void HeroToEvolveUIView::onLayoutLoaded()
{
    slideIn(heroEvolveNode.lock().get(), mAction1.lock().get());
}

// Runs from init, before the layout is bound, so targets are given by name or looked up when the
// step runs, not as nodes.
void HeroToEvolveUIView::addGuideSteps()
{
    // These steps carry no action of their own here; the ones below name a handler and the node to
    // point at.
    for (const int step : {43, 44, 45, 46, 47, 52})
        addGuideStep(step);
    addGuideStep(SLOT_STEP, &HeroToEvolveUIView::onButtonSelect_1, std::string("material-1"));
    // This step needs work done before it can point at anything: the tap on the first slot has to
    // open the dialog first, and the Fight button is looked up after that.
    tutorial().add(STAGE_STEP, [this] {
        onButtonSelect_1(nullptr);
        const auto self = std::static_pointer_cast<HeroToEvolveUIView>(shared_from_this());
        // The step stands on the drop dialog's Fight button, which it opened.
        showGuide(guidelinesLayer::createLayer(STAGE_STEP, self, &HeroToEvolveUIView::onButtonGuidEnsureScene,
                                               namedNode(DROP_FIGHT), true));
    });
    addGuideStep(EVOLVE_STEP, &HeroToEvolveUIView::onEnsureButton, std::string("evolve"));
    addGuideStep(OVERLAY_STEP, &HeroToEvolveUIView::onButtonGuidEnsure, std::string(ModalDialogView::CONFIRM_NAME));
    addGuideStep(HOME_STEP, &HeroToEvolveUIView::onButtonBackMainPage, std::string("evolve-back"));
}

// Gives -1 without a screen, which equals none of the step numbers, so the tutorial branches in
// the handlers are then skipped.
int HeroToEvolveUIView::tipId() const
{
    const UI* owner = screen();
    return owner ? owner->getTipId() : -1;
}

// The handlers beneath the dialog ask this first and do nothing while it is open. A dialog node
// that is gone counts as not shown.
bool HeroToEvolveUIView::dialogShown() const
{
    const auto dialog = dialogNode.lock();
    return dialog && dialog->isVisible();
}

// A partial update refreshes the bars and leaves the hero's part alone. A full one rebuilds it in
// a fixed order: reset the findings, build the parts into mContentNode, attach it, then celebrate
// and run the guide.
void HeroToEvolveUIView::onDataUpdate(bool full)
{
    refreshBars();
    if (!full)
        return;
    // An open drop dialog speaks of a material state that is about to be recomputed, so it is
    // hidden and its marker goes back to the default.
    if (const auto dialog = dialogNode.lock())
        dialog->setVisible(false);
    m_marker = START_AT_ONCE;
    DataPool* pool = DataPool::GetSingleton();
    // Borrowed from the pool and fetched anew at each full update; the handlers test it for null.
    mHero = pool ? pool->GetSelectHero() : nullptr;
    if (!mHero)
        return;
    if (mContentNode)
        mContentNode->removeFromParent();
    mContentNode = Node::create();
    mContentNode->setPosition(0, 0);
    // buildMaterials writes just the slots that have an item, so without this reset an empty slot
    // would keep the previous hero's id and react to taps.
    mMaterialIds.fill(-1);
    mMaterialEnough.fill(false);
    // Starts true because buildMaterials can only clear it: with slots at 3/3 and 1/2 the second
    // turns it false and nothing turns it back.
    mAllMaterialsEnough = true;

    if (const auto name = heroText_1.lock())
        name->setString(mHero->GetName());
    buildCards();
    buildStats();
    buildMaterials();
    if (const auto parent = heroEvolveNode.lock())
        parent->addChild(mContentNode, 1);
    // The flag works once: it is cleared as soon as the celebration is up, or the next full update
    // would play it again.
    if (pool->GetEvolve()) {
        addEffect();
        SoundSystem::GetSingleton()->playClickEffect(CLICK_CHEESE_TOO, false);
        pool->SetEvolev(false);
    }
    pool->m_battleFrom = BATTLE_FROM_EVOLVE;
    guidFUNC();
}

// The same hero is drawn twice, the second time with nextGrade set. The names given here are how
// guideValues finds the cards, so the two must change together.
void HeroToEvolveUIView::buildCards()
{
    const std::pair<std::weak_ptr<Node>*, bool> places[] = {{&phoneIcon_1, false}, {&phoneIcon_2, true}};
    for (const auto& [place, nextGrade] : places) {
        const auto at = place->lock();
        auto card = heroCard(*mHero, {}, CARD_PRIORITY, nextGrade);
        if (!at || !card)
            continue;
        // The card stands high in its frame, so that the name beneath it stays inside.
        card->setPosition(at->position() + Vec2{0, CARD_LIFT * at->contentSize().height * at->scaleY()});
        card->setScale(mScale * CARD_SCALE);
        card->setName(nextGrade ? "evolve-after" : "evolve-now");
        mContentNode->addChild(card, at->localZOrder() + CARD_Z);
    }
}

// A card missing from the tree is left out, so the list may hold one card's nodes or be empty.
std::vector<NodePtr> HeroToEvolveUIView::guideValues()
{
    // The hero now and once evolved, which the steps' words point at, each with its portrait and name.
    std::vector<NodePtr> values;
    for (const char* name : {"evolve-now", "evolve-after"})
        if (NodePtr card = namedNode(name)) {
            for (const NodePtr& part : card->children())
                values.push_back(part);
            values.push_back(std::move(card));
        }
    return values;
}

void HeroToEvolveUIView::buildStats()
{
    const auto write = [](const std::weak_ptr<Label>& field, int value) {
        if (const auto label = field.lock())
            label->setString(std::to_string(value));
    };
    write(heroLvlUpSrc, mHero->getHeroMaxLevel(0));
    write(heroLvlUpDsc, mHero->getHeroMaxLevel(1));
    write(dqLvl, mHero->GetLevel());
    // The factor comes from the row of the hero's grade, failing that from row 0, and failing that
    // from the default.
    int factor = DEFAULT_FACTOR;
    if (const auto row = findRow<HeroColorToCostTable>(mHero->GetGrowRate()))
        factor = row->statFactor();
    else if (const auto first = findRow<HeroColorToCostTable>(0))
        factor = first->statFactor();
    // What evolving gives is what the hero will hold: the base values of its level at the next grade's factor,
    // reckoned as the hero reckons its own once evolved.
    const auto next = findRow<HeroColorToCostTable>(saturatingAdd(mHero->GetGrowRate(), 1));
    // Past the last row the factor is assumed to grow by one: with no rows at all the hero counts
    // with 4 now and 5 once evolved. The additions saturate, so a value at the integer limit does
    // not overflow.
    const int nextFactor = next ? next->statFactor() : saturatingAdd(factor, 1);
    const HeroAttrTable* row = mHero->getTableData();
    const hero_values::Values evolved =
        row ? hero_values::baseValues(*row, mHero->GetLevel(), nextFactor) : hero_values::Values{};
    write(fightSrc, mHero->getHeroFightValue(-1));
    write(fightDsc, getHeroFightValue(evolved.hp, evolved.mp, evolved.attack, evolved.defence));
    // Without a required level the label shows the level after the current one, 31 for a hero at
    // 30, while onEnsureButton still refuses to evolve.
    const int required = getRequireLevel();
    write(requreLvl, required == -1 ? saturatingAdd(mHero->GetLevel(), 1) : required);
}

// The -1 covers both a missing hero and a grade without a row; callers must test for it before
// comparing, since any level would pass against it.
int HeroToEvolveUIView::getRequireLevel() const
{
    if (!mHero)
        return -1;
    const auto row = findRow<HeroColorToCostTable>(mHero->GetGrowRate());
    return row ? row->requireLevel() : -1;
}

// Only the four base values passed in differ from today's hero. Equipment, training, speed and
// rank bonus are read from the hero as it stands, so the gap to the current value comes from the
// grade alone.
int HeroToEvolveUIView::getHeroFightValue(int hp, int mp, int attack, int defence) const
{
    if (!mHero)
        return 0;
    // The same reckoning as the hero's own fight value, with the evolved base values.
    const auto rank = findRow<HerojingjieTable>(mHero->GetAdvancedLevel());
    const HeroAttrTable* row = mHero->getTableData();
    return heroes::fightValue({.baseHp = hp,
                               .baseMp = mp,
                               .baseAttack = attack,
                               .baseDefence = defence,
                               .equipHp = mHero->getEquipAddHP(),
                               .equipMp = mHero->getEquipAddMP(),
                               .equipAttack = mHero->getEquipAddAttack(),
                               .equipDefence = mHero->getEquipAddDefense(),
                               .equipSpeed = mHero->getEquipAddSpeed(),
                               .trainedHp = mHero->GetTrainHP(),
                               .trainedMp = mHero->GetTrainMP(),
                               .trainedAttack = mHero->GetTrainAtt(),
                               .trainedDefence = mHero->GetTrainDef(),
                               .speed = row ? row->speed() : 0,
                               .rankBonusPercent = rank ? rank->fightBonusPercent() : 0});
}

// Fills the slots and records which materials suffice. It adds to mContentNode, and relies on
// onDataUpdate having reset the findings.
void HeroToEvolveUIView::buildMaterials()
{
    const int grade = mHero->GetGrowRate();
    std::vector<int> ids;
    std::vector<int> counts;
    const auto recipe = findRow<HeroColorItemTable>(mHero->GetTableID());
    // The grade indexes the recipe's lists, so its range is checked before they are read.
    if (grade < 0 || grade >= HeroColorItemTable::GROW_RATES || !recipe || !tableOf<CommonItemTable>())
        return;
    ids = recipe->items(grade);
    counts = recipe->counts(grade);
    const auto menu = menuButton.lock();
    const Vec2 origin = menu ? menu->position() : Vec2{0, 0};
    const int z = menu ? menu->localZOrder() : 0;
    const std::vector<growth::Stack> stacks = growthKit::stacksOf(growthKit::commonItems());
    for (int i = 0; i < SLOTS; ++i) {
        const auto slot = mater[size_t(i)].lock();
        if (!slot)
            continue;
        // The pictures hang on mContentNode, while slot positions count from the menu, so the
        // menu's position is added: a menu at (100, 50) and a slot at (20, 10) give (120, 60).
        const Vec2 at = origin + slot->position();
        const auto row = size_t(i) < ids.size() ? findRow<CommonItemTable>(ids[size_t(i)]) : std::nullopt;
        // A slot without an item gets the empty picture and keeps id -1. It does not clear
        // mAllMaterialsEnough, so a recipe with fewer items than slots can still be met.
        if (!row) {
            place(LoadPvrCczImage::GetSingleton()->CreateSprite(EMPTY_SLOT), *mContentNode, at, z + ICON_Z,
                  mScale * 0.95f);
            continue;
        }
        const int id = ids[size_t(i)];
        mMaterialIds[size_t(i)] = id;
        const int held = growth::heldCount(stacks, id);
        const int needed = size_t(i) < counts.size() ? counts[size_t(i)] : 0;
        const char* mark = TICK;
        // Holding exactly the needed number is enough: 3/3 gets the tick, 2/3 gets a mark that
        // depends on where the material drops.
        if (held >= needed) {
            mMaterialEnough[size_t(i)] = true;
        } else {
            mAllMaterialsEnough = false;
            const int source = getSource(id);
            // A material that comes from no stage, or from none that can be found, gets no mark.
            mark = source == OPEN_STAGE || source == STAGE_TO_LOAD ? HAVE_STAGE
                   : source == LOCKED_STAGE                        ? LOCKED
                                                                   : nullptr;
        }
        // At a scale of 1 the mark sits 24.64 to the right of the slot's centre and 29.12 above
        // it.
        if (mark)
            place(kit::picture(mark), *mContentNode, at + Vec2{0.22f * 112 * mScale, 0.26f * 112 * mScale}, z + MARK_Z,
                  mScale);
        // Stands in for the frame's height when the quality has no frame or its picture is
        // missing, as the count below is placed by it. A height of 112 puts the count 72.8 under
        // the slot's centre.
        float frameHeight = 112 * mScale;
        if (row->quality() >= LOWEST_GRADE && row->quality() <= HIGHEST_GRADE) {
            SpritePtr frame = LoadPvrCczImage::GetSingleton()->CreateSprite(gradeFrame(row->quality()));
            if (frame) {
                frameHeight = frame->contentSize().height * slot->scaleY();
                place(frame, *mContentNode, at, z + FRAME_Z, slot->scaleX());
            }
        }
        place(LoadPvrCczImage::GetSingleton()->CreateSprite(row->icon()), *mContentNode, at, z + ICON_Z,
              mScale * 0.95f);
        auto count = kit::label(formatText("%d/%d", held, needed), COUNT_SIZE, held >= needed ? kit::LIME : SHORT,
                                kit::BOLD_FONT);
        count->enableOutline({24, 28, 51}, 2);
        count->setName("material-count-" + std::to_string(i + 1));
        place(count, *mContentNode, at + Vec2{0, -frameHeight * 0.65f}, z + ICON_Z + COUNT_Z, 1);
    }
}

// Classifies where a material drops. As a side effect it overwrites m_sourceStage, so after
// buildMaterials that field reflects the last short slot; GetEquip sets it again for the slot
// tapped.
int HeroToEvolveUIView::getSource(int itemId)
{
    m_sourceStage = -1;
    DROP_TYPE type = DROP_NONE;
    int source = -1;
    const DataPool* pool = DataPool::GetSingleton();
    ObjectManager* objects = pool ? pool->getObjectManager() : nullptr;
    Item* item = objects ? objects->CreateFakeItem(static_cast<unsigned>(itemId), ObjectManager::FAKE_COMMON) : nullptr;
    // An item of another class leaves the type at DROP_NONE, which ends as NO_SOURCE.
    if (auto* common = dynamic_cast<ItemCommon*>(item))
        common->getDropInfo(type, source);
    if (type == DROP_BASIC)
        return NOT_A_STAGE;
    if (type != DROP_STAGE)
        return NO_SOURCE;
    CopySceneManager* map = campaignMap();
    CopySceneGroup* chapter = nullptr;
    CopyScene* stage = map ? map->findCopySceneByID(source, chapter) : nullptr;
    if (!stage || !chapter)
        return NO_SOURCE;
    m_sourceStage = stage->getID();
    if (!chapter->isEnable())
        return LOCKED_STAGE;
    if (stage->getStatus() != 0)
        return OPEN_STAGE;
    // A status of 0 means locked only once the chapter's list has been asked for; before that the
    // stage still has to be loaded.
    return chapter->isAsked() ? LOCKED_STAGE : STAGE_TO_LOAD;
}

// Takes the slot counted from 1. The range check comes before the subtraction, since slot 0 would
// otherwise index far outside the arrays.
void HeroToEvolveUIView::onButtonEvent(int slot)
{
    if (dialogShown() || slot < 1 || slot > SLOTS)
        return;
    const size_t index = size_t(slot - 1);
    if (mMaterialIds[index] != -1) {
        // A full slot matters only to the tutorial, which moves on; a short one leads to the drop
        // dialog.
        if (mMaterialEnough[index]) {
            if (tipId() == SLOT_STEP)
                if (DataPool* pool = DataPool::GetSingleton(); pool && pool->getGuideData())
                    pool->getGuideData()->HandleTip(SLOT_DONE_STEP);
        } else if (const DataPool* pool = DataPool::GetSingleton(); pool && pool->getObjectManager()) {
            if (Item* item = pool->getObjectManager()->CreateFakeItem(static_cast<unsigned>(mMaterialIds[index]),
                                                                      ObjectManager::FAKE_COMMON))
                onButtonGetEquip(*item);
        }
    }
    kit::clickSound();
}

void HeroToEvolveUIView::onButtonGetEquip(Item& item)
{
    DROP_TYPE type = DROP_NONE;
    int source = -1;
    if (auto* common = dynamic_cast<ItemCommon*>(&item))
        common->getDropInfo(type, source);
    GetEquip(item, type, source);
    kit::clickSound();
}

// Opens the dialog for stage drops; other drop types and unknown stages return without one.
// m_sourceStage and m_marker must be set before initDailog, which looks the stage up by the first
// and may overrule the second.
void HeroToEvolveUIView::GetEquip(Item& item, int dropType, int dropId)
{
    if (dropType != DROP_STAGE)
        return;
    CopySceneManager* map = campaignMap();
    CopySceneGroup* chapter = nullptr;
    CopyScene* stage = map ? map->findCopySceneByID(dropId, chapter) : nullptr;
    m_sourceStage = stage ? stage->getID() : -1;
    if (!stage || !chapter)
        return;
    // Every opening sets what its confirm does, so that nothing of an earlier one survives.
    if (!chapter->isEnable()) {
        m_marker = CHAPTER_CLOSED;
        initDailog(item, stage->getStatus(), false);
    } else if (stage->getStatus() == 0 && !chapter->isAsked()) {
        // The group id doubles as the marker: it tells the confirm handler which chapter's list to
        // ask for before starting.
        m_marker = chapter->getGroupID();
        initDailog(item, 0, true);
    } else if (stage->getStatus() == 0) {
        m_marker = CHAPTER_CLOSED;
        initDailog(item, 0, false);
    } else {
        m_marker = START_AT_ONCE;
        initDailog(item, stage->getStatus(), true);
    }
    if (const auto dialog = dialogNode.lock()) {
        const Size window = kit::windowSize();
        dialog->setPosition(window.width / 2, window.height * 3 / 5);
        dialog->setLocalZOrder(DIALOG_Z);
        dialog->setVisible(true);
    }
}

void HeroToEvolveUIView::initDailog(const Item& item, int status, bool startable)
{
    const auto dialog = dialogNode.lock();
    const auto frame = itemIcon.lock();
    if (!dialog)
        return;
    // The icon is a child of the dialog, which is reused for each material, so the former one has
    // to go or the icons would pile up.
    if (const auto old = m_dialogIcon.lock())
        old->removeFromParent();
    if (SpritePtr icon = LoadPvrCczImage::GetSingleton()->CreateSprite(item.GetIcon()); icon && frame) {
        icon->setPosition(frame->position());
        dialog->addChild(icon, frame->localZOrder() + 1);
        m_dialogIcon = icon;
    }
    const auto row = findRow<CommonItemTable>(item.GetTableID());
    if (frame && row && row->quality() >= LOWEST_GRADE && row->quality() <= HIGHEST_GRADE)
        frame->setSpriteFrame(gradeFrame(row->quality()));
    if (const auto name = dialogItemName.lock()) {
        name->setString(item.GetName());
        name->setColor(kit::LIME);
    }
    CopySceneManager* map = campaignMap();
    CopySceneGroup* chapter = nullptr;
    CopyScene* stage = map && m_sourceStage != -1 ? map->findCopySceneByID(m_sourceStage, chapter) : nullptr;
    if (const auto where = materialText.lock(); where && stage && chapter) {
        where->setString(chapter->getName() + " - " + stage->getName());
        where->setColor(STAGE_NAME);
    }
    const bool listAsked = chapter && chapter->isAsked();
    // Example: startable with status 0 and a list not yet asked for gives the load hint and keeps
    // the confirm button. The same status with the list asked for means locked, and the button
    // goes.
    bool confirm = startable;
    int hint = -1;
    if (!startable)
        hint = CHAPTER_CLOSED_TEXT;
    else if (status == 0) {
        hint = listAsked ? CHAPTER_CLOSED_TEXT : LOAD_CHAPTER_TEXT;
        confirm = !listAsked;
    }
    if (const auto text = openCopyText.lock()) {
        text->setVisible(hint != -1);
        if (hint != -1)
            text->setString(kit::text(hint));
    }
    for (const NodePtr& part : {NodePtr(menuEnsureText.lock()), NodePtr(menuEnsureBtn.lock())})
        if (part)
            part->setVisible(confirm);
    // Hiding the button is not enough, as the tutorial's handler reads the marker too. A lesson
    // waiting at the slot step is sent on to the evolve step, since there is no stage to fight
    // here.
    if (!confirm) {
        m_marker = CHAPTER_CLOSED;
        if (tipId() == SLOT_STEP)
            if (DataPool* pool = DataPool::GetSingleton(); pool && pool->getGuideData())
                pool->getGuideData()->HandleTip(EVOLVE_STEP);
    }
}

void HeroToEvolveUIView::onButtonDialogEnsure(Node*)
{
    // Only a stage that can be started is acted on; a closed chapter's dialog only closes.
    if (m_marker == START_AT_ONCE) {
        enterIntoSceneList(0);
    } else if (m_marker != CHAPTER_CLOSED) {
        SendLogicPacket::askSceneList(m_marker, false);
        // The timer may fire after the screen is gone, so it holds the view weakly and does
        // nothing then.
        const std::weak_ptr<HeroToEvolveUIView> self = std::static_pointer_cast<HeroToEvolveUIView>(shared_from_this());
        scheduleOnce(
            START_TIMER,
            [self](float dt) {
                if (const auto view = self.lock())
                    view->enterIntoSceneList(dt);
            },
            LOAD_DELAY);
        // The list has been asked for by now, so a further confirm would start the stage rather
        // than ask again.
        m_marker = START_AT_ONCE;
    }
    if (const auto dialog = dialogNode.lock())
        dialog->setVisible(false);
}

void HeroToEvolveUIView::onButtonDialogBack(Node*)
{
    kit::clickSound();
    if (const auto dialog = dialogNode.lock())
        dialog->setVisible(false);
}

// The tutorial's counterpart of onButtonDialogEnsure: the same choice by marker, but a longer wait
// for the list, and the dialog is left open.
void HeroToEvolveUIView::onButtonGuidEnsureScene(Node*)
{
    if (!dialogNode.lock())
        return;
    if (m_marker == START_AT_ONCE) {
        enterIntoSceneList(0);
        return;
    }
    if (m_marker == CHAPTER_CLOSED)
        return;
    SendLogicPacket::askSceneList(m_marker, false);
    const std::weak_ptr<HeroToEvolveUIView> self = std::static_pointer_cast<HeroToEvolveUIView>(shared_from_this());
    scheduleOnce(
        START_TIMER,
        [self](float dt) {
            if (const auto view = self.lock())
                view->enterIntoSceneList(dt);
        },
        GUIDE_LOAD_DELAY);
    m_marker = START_AT_ONCE;
}

// Serves both direct calls and the timer, which is why it takes a time it does not use. The stage
// is looked up anew by id, so no pointer has to survive the wait for the list.
void HeroToEvolveUIView::enterIntoSceneList(float)
{
    CopySceneManager* map = campaignMap();
    CopyScene* stage = map && m_sourceStage != -1 ? map->findCopySceneByID(m_sourceStage) : nullptr;
    if (!stage)
        return;
    // The current scene is set before the battle request goes out, so that the map already points
    // at this stage.
    map->setCurScene(stage);
    SendLogicPacket::Battle(static_cast<unsigned long long>(static_cast<long long>(stage->getMonster())), true,
                            stage->getID());
    kit::clickSound();
}

// Materials are checked before the level, so a hero lacking both is told about the materials. At
// the evolve step a refusal also hands that step back to the guide.
void HeroToEvolveUIView::onEnsureButton(Node*)
{
    if (dialogShown())
        return;
    GuideData* guide = nullptr;
    if (const DataPool* pool = DataPool::GetSingleton())
        guide = pool->getGuideData();
    const int required = getRequireLevel();
    if (!mHero || !mAllMaterialsEnough) {
        if (tipId() == EVOLVE_STEP && guide)
            guide->HandleTip(EVOLVE_STEP);
        kit::showTip(MATERIALS_SHORT_TEXT);
    } else if (required == -1 || mHero->GetLevel() < required) {
        if (tipId() == EVOLVE_STEP && guide)
            guide->HandleTip(EVOLVE_STEP);
        kit::showTip(CANNOT_EVOLVE_TEXT);
    } else {
        ObjectHero* hero = const_cast<ObjectHero*>(mHero);
        // Nothing on the screen changes here; the celebration comes with a later full update that
        // finds the pool's evolve flag set.
        SendLogicPacket::ASKHeroEvolve(hero);
    }
    kit::clickSound();
}

void HeroToEvolveUIView::onBackButton(Node*)
{
    if (dialogShown())
        return;
    kit::pushEvent(GAME_EVENT_HERO_EVOLVE_CLOSE);
    kit::pushEvent(GAME_EVENT_HEROINFO_SHOW);
    kit::clickSound();
}

// The overlay hangs on the view and not on mContentNode, so a refresh that rebuilds the content
// does not take it down.
void HeroToEvolveUIView::addEffect()
{
    if (!mEffectNode && mHero) {
        mEffectNode = growthKit::celebration(OVERLAY_TITLE, *mHero, false);
        mEffectNode->setName("evolve-celebration");
        addChild(mEffectNode, EFFECT_Z);
    }
    if (!mEffectNode)
        return;
    auto dialog = ModalDialogView::createDialog("", this, DIALOG_BARE_CONFIRM);
    if (dialog) {
        mEffectNode->addChild(dialog, EFFECT_Z);
        mEffectDialog = dialog;
    }
    mEffectNode->setVisible(true);
}

// The overlay is hidden but kept for the next addEffect. The dialog is closed for good, because
// addEffect makes a new one each time.
void HeroToEvolveUIView::dialogDidClick(int, ModalDialogView* dialog)
{
    if (mEffectNode)
        mEffectNode->setVisible(false);
    if (dialog)
        dialog->closeDialogView();
    mEffectDialog.reset();
}

// The tutorial's way out of the celebration: unlike dialogDidClick it removes the overlay
// altogether, so the next addEffect builds a new one. The dialog is its child and is closed first.
void HeroToEvolveUIView::onButtonGuidEnsure(Node*)
{
    if (const auto dialog = mEffectDialog.lock())
        dialog->closeDialogView();
    mEffectDialog.reset();
    if (mEffectNode)
        mEffectNode->removeFromParent();
    mEffectNode.reset();
}

void HeroToEvolveUIView::onButtonBackMainPage(Node*)
{
    kit::pushEvent(GAME_EVENT_MAINPAGE_SHOW);
    kit::clickSound();
}

namespace {

// The close event here is the one onBackButton pushes to leave the screen, so the two have to stay
// the same.
const ScreenDescription EVOLVE = {
    .className = "HeroToEvolveUI",
    .name = "heroToEvolve",
    .group = 2,
    .layout = "HeroToEvolve.layout",
    .viewClass = "HeroToEvolveUIView",
    .show = GAME_EVENT_HERO_EVOLVE_SHOW,
    .close = GAME_EVENT_HERO_EVOLVE_CLOSE,
    .refresh = GAME_EVENT_HERO_EVOLVE_UPDATA,
    .guide = true,
};

} // namespace

ScreenFactory heroEvolveScreen()
{
    return screenOf<HeroToEvolveUIView>(EVOLVE);
}

} // namespace zelt
