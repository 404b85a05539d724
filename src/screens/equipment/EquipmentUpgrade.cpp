/*
 * Runs the screen that feeds bag pieces to the selected piece to raise its refine level. A full
 * onDataUpdate rebuilds the grid of candidates, then getTotalExp sums the ticked pieces into m_fed
 * and m_preview, and upDataValueShow draws that preview. A tap on a candidate changes m_selection
 * and repeats the last two steps without rebuilding the grid. Confirming sends the ticked pieces
 * to the server; the level shown until then is only a local forecast.
 */
#include "base/Saturate.h"
#include "logic/SendLogicPacket.h"
#include "model/DataPool.h"
#include "model/EquipmentFacts.h"
#include "model/HeroGrowth.h"
#include "model/ItemEquip.h"
#include "screens/equipment/EquipmentScreens.h"
#include "screens/equipment/EquipmentSupport.h"
#include "tables/Text.h"
#include "ui/Kit.h"

#include "base/Format.h"
#include "base/Log.h"

#include <algorithm>
#include <tuple>

namespace zelt {
namespace {

// The two candidate steps point at buttons of the grid, which is replaced on each rebuild, so init
// gives them their own action. The other two steps point at fixed buttons.
constexpr int FIRST_CANDIDATE_STEP = 104;
constexpr int SECOND_CANDIDATE_STEP = 105;
constexpr int CONFIRM_STEP = 106;
constexpr int CANCEL_STEP = 107;
constexpr int EVOLVE_DIALOG_DATA = 1001;
constexpr Color3B RISE{50, 220, 50};
constexpr Color3B SHORT{225, 0, 0};
constexpr mShopShowUIType KEY_BOXES{2};
/// The candidates' grid keeps inside the panel's rim on the narrowest window.
constexpr float GRID_WIDTH = 0.92f;
constexpr float INCREASE_GAP = 8;

const ScreenDescription UPGRADE{.className = "EquipUpgradeUI",
                                .name = "EquipUpgrade",
                                .group = 2,
                                .layout = "EquipUpgrade.layout",
                                .viewClass = "EquipUpgradeUIView",
                                .show = GAME_EVENT_EQUIP_HECHENG_SHOW,
                                .close = GAME_EVENT_EQUIP_HECHENG_CLOSE,
                                .refresh = GAME_EVENT_EQUIP_HECHENG_UPDATE,
                                .guide = true};

int tipOf(const BaseView& view)
{
    const UI* owner = view.screen();
    // -1 equals none of the step ids above, so a view without a screen behaves as if no tutorial
    // were running.
    return owner ? owner->getTipId() : -1;
}

const ItemEquip* selectedPiece()
{
    const DataPool* data = equip::pool();
    return data ? dynamic_cast<const ItemEquip*>(data->GetSelectItem()) : nullptr;
}

int qualityCell(const ItemEquip& piece)
{
    const EquipTable* row = piece.getTableData();
    // A piece without a table row counts as quality 0, both when candidates are matched and when
    // the bonus is looked up.
    return row ? row->quality() : 0;
}

} // namespace

std::string EquipUpgradeUIView::getLvStr(int level)
{
    // Level 0 and levels beyond the top give an empty string, so the name then stands without a
    // suffix.
    return level >= 1 && level <= equipment::MAX_REFINE_LEVEL ? "+" + std::to_string(level) : std::string();
}

int EquipUpgradeUIView::getEquipExp(int level)
{
    return equipment::refineNeed(level);
}

int EquipUpgradeUIView::equipProperty(int level, int quality)
{
    return equipment::refineBonus(level, quality);
}

bool EquipUpgradeUIView::sortUpgradeEquip(const ItemEquip* a, const ItemEquip* b)
{
    // A null on either side gives false, which makes the two count as equal in the sort.
    return a && b && equipment::upgradeFirst(equipment::sortKeysOf(*a), equipment::sortKeysOf(*b));
}

bool EquipUpgradeUIView::sortEquip(const ItemEquip* a, const ItemEquip* b)
{
    return a && b &&
           std::tuple(a->GetstrengPinNum(), a->GetStart(), a->GetCompletionLvl()) >
               std::tuple(b->GetstrengPinNum(), b->GetStart(), b->GetCompletionLvl());
}

// Writes one line for the first positive stat and joins the lines of the others in `second`, with
// secondValue taken from the latest of them. The two numbers are left untouched when there is no
// such stat, so the caller must set them beforehand.
void EquipUpgradeUIView::getBaseQuality(const ItemEquip* target, std::string& first, std::string& second,
                                        int& firstValue, int& secondValue)
{
    first.clear();
    second.clear();
    if (!target)
        return;
    const float strength = static_cast<float>(target->GetStart()) / 100.0f;
    // This order must match the stat index of tableValueOf, because the loop uses one index for
    // both.
    const int strengthValues[] = {target->GetStrengAttackNum(), target->GetStrengDefNum(), target->GetStrengHpNum(),
                                  target->GetStrengMpNum()};
    for (size_t stat = 0; stat < equipment::STATS; ++stat) {
        const int base = equipment::tableValueOf(*target, stat);
        if (base <= 0)
            continue;
        // The strengthening part grows by a hundredth per level: a base of 200 with a
        // strengthening value of 40 at level 50 gives 200 + 40 * 0.5 = 220.
        const int value =
            clampedCast<int>(static_cast<float>(base) + static_cast<float>(strengthValues[stat]) * strength);
        const std::string line = formatText(kit::text(static_cast<int>(Text::EquipAttackLine) + int(stat)), value);
        if (first.empty()) {
            first = line;
            firstValue = value;
        } else {
            second += line;
            secondValue = value;
        }
    }
}

void EquipUpgradeUIView::showAddNum(bool shown)
{
    equip::setShown(addPropertyOne.get(), shown);
    // The second increase follows the visibility of its stat line, so propertyTwo must be shown or
    // hidden before this is called.
    equip::setShown(addPropertyTwo.get(), shown && propertyTwo && propertyTwo->isVisible());
}

void EquipUpgradeUIView::updtataColor(int rising)
{
    for (Label* label : {addPropertyOne.get(), addPropertyTwo.get(), equipShuXing.get()})
        if (label)
            label->setColor(rising ? RISE : SHORT);
}

void EquipUpgradeUIView::isUpdateColor()
{
    // With nothing fed, the increase is shown only for a piece that already has a refine level,
    // and in green because that bonus is already in force.
    if (m_fed <= 0) {
        showAddNum(m_preview.level != 0);
        updtataColor(1);
        return;
    }
    showAddNum(true);
    // No experience left over means the fed pieces end exactly on a level, so the shown bonus is
    // reached: green. A remainder means upDataValueShow is showing the bonus of the next level,
    // not yet reached: red.
    updtataColor(m_preview.exp == 0 ? 1 : 0);
}

std::shared_ptr<EquipUpgradeUIView> EquipUpgradeUIView::create()
{
    // The view must belong to a shared pointer, since the grid callbacks and the tutorial steps
    // call shared_from_this.
    auto view = std::make_shared<EquipUpgradeUIView>();
    return view->init() ? view : nullptr;
}

bool EquipUpgradeUIView::init()
{
    for (const int step : {FIRST_CANDIDATE_STEP, SECOND_CANDIDATE_STEP})
        tutorial().add(step, [this, step] {
            const size_t index = step == FIRST_CANDIDATE_STEP ? 0 : 1;
            // The step needs the first page and enough buttons on it; otherwise it shows no guide,
            // for example with a single candidate at the second step.
            if (!m_grid || m_grid->page() != 1 || index >= m_grid->buttons().size())
                return;
            const auto button = m_grid->buttons()[index];
            const uint64_t guid = m_grid->pieces()[index];
            // The guide holds the view weakly, so a tap after the view is gone does nothing. While
            // it lives, the tap takes the same path as a tap on the grid.
            const std::weak_ptr<EquipUpgradeUIView> self =
                std::static_pointer_cast<EquipUpgradeUIView>(shared_from_this());
            showGuide(guidelinesLayer::createLayer(
                step, shared_from_this(),
                [self, guid, button](Node*) {
                    if (const auto view = self.lock())
                        view->itemInfoCallBack(guid, *button);
                },
                button, true));
        });
    addGuideStep(CONFIRM_STEP, &EquipUpgradeUIView::enterHeBing, std::string("feed-confirm"));
    addGuideStep(CANCEL_STEP, &EquipUpgradeUIView::onButtonCancel, std::string("feed-cancel"));
    return true;
}

void EquipUpgradeUIView::bind(LayoutBinder& layout)
{
    bindBars(layout);
    // The pairs carry the addresses of the label members, so the binder fills the members
    // themselves and not copies.
    for (auto [name, label] :
         {std::pair{"equipNameTxt", &equipNameTxt}, std::pair{"equipShuXing", &equipShuXing},
          std::pair{"propertyOne", &propertyOne}, std::pair{"propertyTwo", &propertyTwo},
          std::pair{"addPropertyOne", &addPropertyOne}, std::pair{"addPropertyTwo", &addPropertyTwo},
          std::pair{"pageNumTxt", &pageNumTxt}, std::pair{"needExp", &needExp}})
        layout.member(name, *label);
    layout.member("expFill", m_expFill);
    layout.member("mHeroIconPos", mHeroIconPos);
    layout.member("haveNow", haveNow);
    layout.member("typeLvPic", typeLvPic);
    layout.member("mAction1", mAction1);
    layout.member("heroUpgradeNode", heroUpgradeNode);
    layout.onTap("onButtonConfirm", &EquipUpgradeUIView::enterHeBing);
    layout.onTap("onButtonCancel", &EquipUpgradeUIView::onButtonCancel);
    layout.onTap("onButtonBatch", &EquipUpgradeUIView::batchCallBack);
    layout.onTap("LeftPageChange", &EquipUpgradeUIView::changePageDef);
    layout.onTap("fightPageChange", &EquipUpgradeUIView::changePageAdd);
}

void EquipUpgradeUIView::onLayoutLoaded()
{
    slideIn(heroUpgradeNode.get(), mAction1.get());
}

void EquipUpgradeUIView::onDataUpdate(bool full)
{
    refreshBars(false);
    if (!full)
        return;
    const int tip = tipOf(*this);
    // At the confirm step the ticks from the two steps before must survive. Going on would rebuild
    // the grid and clear m_selection, and there would be nothing to feed.
    if (tip == CONFIRM_STEP) {
        guidFUNC();
        return;
    }
    const ItemEquip* target = selectedPiece();
    if (!target)
        return; // an opener that stored no piece: nothing to show
    // These start hidden and come back only where needed: haveNow when there are no candidates,
    // the second stat when the piece has one, the increases through isUpdateColor.
    for (Node* node :
         std::initializer_list<Node*>{propertyTwo.get(), addPropertyOne.get(), addPropertyTwo.get(), haveNow.get()})
        equip::setShown(node, false);
    equip::setShown(equipShuXing.get(), true);
    // The large button is made anew only for another GUID. For the same piece it stays, and
    // upDataValueShow just refreshes its refine level.
    if (!m_target || m_targetGuid != target->GetGuid()) {
        if (m_target)
            m_target->removeFromParent(true);
        m_targetGuid = target->GetGuid();
        m_target = EquipBtn::createInst(qualityCell(*target), target->GetIcon(), target->GetCompletionLvl());
        if (m_target && mHeroIconPos && heroUpgradeNode) {
            m_target->setPosition(mHeroIconPos->position());
            m_target->addStrengLevel(target->GetStart());
            heroUpgradeNode->addChild(m_target, 2);
        }
    }
    // The order matters: the rebuild may clear m_selection, getTotalExp sums what is left of it,
    // and upDataValueShow draws the sum.
    setEquipCanUse();
    getTotalExp(*target);
    upDataValueShow();
    equip::setText(pageNumTxt.get(), m_grid ? m_grid->pageLabel() : "1/1");
    // The candidate steps need the buttons of the new grid, so they run here, after the rebuild.
    if (tip != FIRST_CANDIDATE_STEP && tip != SECOND_CANDIDATE_STEP)
        guidFUNC();
    else
        runTutorialStep();
}

void EquipUpgradeUIView::setEquipCanUse()
{
    const ItemEquip* target = selectedPiece();
    if (!target)
        return;
    // A rebuild drops the ticks, also when it comes from a page change. The second candidate step
    // is the exception, because the piece ticked in the first step must stay chosen.
    if (tipOf(*this) != SECOND_CANDIDATE_STEP)
        m_selection.clear();
    std::vector<ItemEquip*> candidates;
    const int point = target->getEquipPoint();
    for (ItemEquip* piece : equip::bagPieces())
        if (piece != target && (point == -1 || piece->getEquipPoint() == point) &&
            qualityCell(*piece) == qualityCell(*target))
            candidates.push_back(piece);
    equip::setShown(haveNow.get(), candidates.empty());
    // The stable sort leaves pieces with equal keys in the slot order that bagPieces gave.
    std::stable_sort(candidates.begin(), candidates.end(), sortUpgradeEquip);
    // The grid gets GUIDs and not pointers; each tap looks the piece up again, so one that has
    // left the bag is ignored.
    std::vector<uint64_t> guids;
    for (const ItemEquip* piece : candidates)
        guids.push_back(piece->GetGuid());
    if (m_grid)
        m_grid->removeFromParent(true);
    const Size window = kit::windowSize();
    m_grid = EquipGrid::create(
        {.columns = COLUMNS, .rows = ROWS, .size = {window.width * GRID_WIDTH, window.height * 0.25f}, .lift = 8});
    m_grid->setPosition(window.width / 2, window.height * 0.23f);
    m_grid->setNamePrefix("feed");
    // A strong pointer in the callbacks would keep the view alive for as long as the grid holds
    // them.
    const std::weak_ptr<EquipUpgradeUIView> self = std::static_pointer_cast<EquipUpgradeUIView>(shared_from_this());
    m_grid->setTap([self](uint64_t guid, size_t, EquipBtn& button) {
        if (const auto view = self.lock())
            view->itemInfoCallBack(guid, button);
    });
    m_grid->setMarks([self](const ItemEquip& piece, size_t) {
        const auto view = self.lock();
        const bool ticked = view && std::ranges::find(view->m_selection, piece.GetGuid()) != view->m_selection.end();
        // Worn pieces stay visible with their mark but cannot be ticked; itemInfoCallBack refuses
        // them as well.
        return EquipGrid::Marks{.worn = piece.isEquiped(), .tickable = !piece.isEquiped(), .ticked = ticked};
    });
    if (heroUpgradeNode)
        heroUpgradeNode->addChild(m_grid, 1);
    // The tap and mark callbacks are set before the pieces arrive. The page is read back
    // afterwards so that m_page agrees with the one the grid settled on.
    m_grid->setPieces(std::move(guids), m_page);
    m_page = m_grid->page();
}

void EquipUpgradeUIView::upDataValueShow()
{
    const ItemEquip* target = selectedPiece();
    if (!target)
        return;
    // A piece at the top has no next level, so the bar and the text use the need of the last step
    // instead.
    const int shownLevel = std::min(m_preview.level, equipment::MAX_REFINE_LEVEL - 1);
    equip::setText(needExp.get(), std::to_string(m_preview.exp) + "/" + std::to_string(getEquipExp(shownLevel)));
    if (m_expFill)
        m_expFill->setPercentage(growth::barPercent(m_preview.exp, getEquipExp(shownLevel)));
    equip::setText(equipNameTxt.get(), std::string(target->GetName()) + getLvStr(m_preview.level));
    if (m_target) {
        m_target->refreshMergeLevel(m_preview.level);
        if (equipNameTxt)
            equipNameTxt->setColor(m_target->getEquipNameColor());
    }
    std::string first;
    std::string second;
    int firstValue = 0;
    int secondValue = 0;
    getBaseQuality(target, first, second, firstValue, secondValue);
    equip::setText(propertyOne.get(), first);
    if (!second.empty()) {
        equip::setText(propertyTwo.get(), second);
        equip::setShown(propertyTwo.get(), true);
    }
    // Chooses the level whose bonus is shown. With nothing fed it is the present level, but at
    // least 1. With pieces fed, level 2 plus a remainder shows level 3, while exactly level 3
    // shows level 3 itself. The top level is the upper limit.
    int bonusLevel = m_preview.level;
    if (m_fed == 0)
        bonusLevel = std::max(1, m_preview.level);
    else if (m_preview.level == 0 || m_preview.exp != 0)
        bonusLevel = std::min(m_preview.level + 1, equipment::MAX_REFINE_LEVEL);
    const float bonus = static_cast<float>(equipProperty(bonusLevel, qualityCell(*target)));
    // Picture n names refine level n - 1; a level beyond the top shows the ninth.
    const std::string picture =
        formatText("QV_JiCheng_%d.png", m_preview.level > equipment::MAX_REFINE_LEVEL ? 9 : m_preview.level + 1);
    equip::setPicture(typeLvPic.get(), picture.c_str());
    // A piece with neither level nor experience shows 0, although bonusLevel is at least 1 by now.
    const bool nothingYet = m_preview.level == 0 && m_preview.exp == 0;
    equip::setText(equipShuXing.get(), formatText(kit::text(static_cast<int>(Text::RefineBonus)),
                                                  nothingYet ? 0 : clampedCast<int>(bonus)));
    // The increase follows its line, a space after the line's last letter.
    const auto rise = [&](Label* label, Label* next, int base) {
        // The bonus is a percentage of the stat: 25 on a value of 200 gives "( +50 )". A result of
        // 0 leaves the label empty.
        const int amount = clampedCast<int>(bonus / 100.0f * static_cast<float>(base));
        equip::setText(label, amount != 0 ? "( +" + std::to_string(amount) + " )" : std::string());
        if (label && next)
            label->setPosition(next->position().x + next->contentSize().width * next->scaleX() + INCREASE_GAP,
                               next->position().y);
    };
    rise(addPropertyOne.get(), propertyOne.get(), firstValue);
    rise(addPropertyTwo.get(), propertyTwo.get(), secondValue);
    // This comes last because showAddNum reads whether propertyTwo is visible, which was decided
    // above.
    isUpdateColor();
}

void EquipUpgradeUIView::itemInfoCallBack(uint64_t guid, EquipBtn& button)
{
    // The test uses the previewed level, ticked pieces included, so taps have no effect once the
    // ticks reach the top.
    if (m_preview.level >= equipment::MAX_REFINE_LEVEL) {
        log::debug("EquipUpgradeUIView: the quality is at its highest, nothing more can be merged");
        return;
    }
    const ItemEquip* piece = equip::pieceOf(guid);
    const ItemEquip* target = selectedPiece();
    if (!piece || !target || piece->isEquiped())
        return;
    // The tick on the button decides the direction, and m_selection is changed along with it so
    // that the two agree.
    if (button.choiceImgVisible()) {
        button.showChoiceImg(false);
        if (const auto found = std::ranges::find(m_selection, guid); found != m_selection.end())
            m_selection.erase(found);
    } else {
        button.showChoiceImg(true);
        m_selection.push_back(guid);
    }
    getTotalExp(*target);
    upDataValueShow();
}

void EquipUpgradeUIView::getTotalExp(const ItemEquip& target)
{
    // The sum is kept in 64 bits and limited to the int range only at the end, so many large
    // values cannot overflow on the way. Ticked pieces no longer in the bag add nothing.
    int64_t fed = 0;
    for (const uint64_t guid : m_selection)
        if (const ItemEquip* piece = equip::pieceOf(guid))
            fed += piece->getEquipAddCommondExp();
    m_fed = clampedCast<int>(fed);
    log::debug("fed experience {}", m_fed);
    // The forecast starts from the level and experience the target already has, with refineNeed
    // giving the cost of each level.
    const equipment::Refine preview =
        equipment::feedPreview({target.GetCompletionLvl(), target.GetCompletionExp()}, m_fed, equipment::refineNeed);
    m_preview = {preview.level, preview.exp};
}

void EquipUpgradeUIView::enterHeBing(Node*)
{
    const ItemEquip* target = selectedPiece();
    if (!target)
        return;
    // The pieces are looked up again just before sending, so the request names only those still in
    // the bag. The ticks stay in m_selection until the next rebuild.
    std::vector<const ItemEquip*> fed;
    for (const uint64_t guid : m_selection)
        if (const ItemEquip* piece = equip::pieceOf(guid))
            fed.push_back(piece);
    SendLogicPacket::ASKEquipCompound(static_cast<unsigned short>(target->GetItemVectorPos()),
                                      X_GUID(target->GetGuid()), fed);
}

void EquipUpgradeUIView::onButtonCancel(Node*)
{
    equip::push(GAME_EVENT_EQUIP_HECHENG_CLOSE);
    equip::sound(CLICK_COMMON);
}

void EquipUpgradeUIView::batchCallBack(Node*)
{
    log::debug("EquipUpgradeUIView::batchCallBack");
    equip::push(GAME_EVENT_EQUIP_HECHENG_CLOSE);
    // The shop's section is stored before the show event is pushed, so it is already in the pool
    // when the shop opens.
    if (DataPool* data = equip::pool())
        data->setShopShowUI(KEY_BOXES);
    equip::push(GAME_EVENT_SECRETSTORE_SHOW);
    equip::sound(CLICK_COMMON);
}

void EquipUpgradeUIView::changePageDef(Node*)
{
    // Pages count from 1. At either end the page stays as it is, but the screen is still redrawn.
    if (m_page >= 2)
        --m_page;
    onDataUpdate(true);
}

void EquipUpgradeUIView::changePageAdd(Node*)
{
    if (m_grid && m_page < m_grid->pageCount())
        ++m_page;
    onDataUpdate(true);
}

void EquipUpgradeUIView::dialogDidClick(int, ModalDialogView* dialog)
{
    if (!dialog)
        return;
    // The user data holds a number cast to a pointer, not an address, so it may be compared but
    // must not be dereferenced. A dialog with another value is just closed.
    if (dialog->getDailogUserData() == reinterpret_cast<void*>(static_cast<intptr_t>(EVOLVE_DIALOG_DATA)))
        equip::push(GAME_EVENT_HERO_EVOLVE_SHOW);
    dialog->closeDialogView();
}

ScreenFactory equipmentUpgradeScreen()
{
    return screenOf<EquipUpgradeUIView>(UPGRADE);
}

} // namespace zelt
