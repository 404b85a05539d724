/*
 * Fills and drives the screen that strengthens the item selected in the data pool. A full
 * onDataUpdate reads that item afresh, rebuilds its button and writes its name, stats, cost and
 * two before-and-after preview rows. The helpers up here choose which stats the rows show, and
 * strengProperty turns a row number into text. Taps either send a request to the server or push
 * screen events. No handler changes the item itself, so new values appear only with a later full
 * update.
 */
#include "logic/SendLogicPacket.h"
#include "model/DataPool.h"
#include "model/EquipmentFacts.h"
#include "model/ItemEquip.h"
#include "screens/equipment/EquipmentScreens.h"
#include "screens/equipment/EquipmentSupport.h"
#include "tables/Text.h"
#include "ui/Kit.h"

#include "base/Format.h"
#include "base/Log.h"

namespace zelt {
namespace {

// Both ids are tied in init to the same handlers that bind gives to the buttons, so a guided tap
// and an ordinary one do the same work.
constexpr int STRENGTHEN_STEP = 78;
constexpr int BACK_STEP = 79;
/// The preview shows values up to three times the player's level.
constexpr int PREVIEW_LEVELS_PER_PLAYER_LEVEL = 3;

const ScreenDescription STRENGTHEN{.className = "EquipStrengUi",
                                   .name = "equipStrengUi",
                                   .group = 3,
                                   .layout = "equipmentStrengView.layout",
                                   .viewClass = "EquipStrengUIView",
                                   .show = GAME_EVENT_EQUIP_STRENG_SHOW,
                                   .close = GAME_EVENT_EQUIP_STRENG_CLOSE,
                                   .refresh = GAME_EVENT_EQUIP_STRENG_UPDATA,
                                   .guide = true};

/// The selected item as equipment still in the bag; null for anything else.
const ItemEquip* selectedPiece()
{
    const DataPool* data = equip::pool();
    // The cast gives null both when nothing is selected and when the selection is another kind of
    // item, so callers need only one test.
    return data ? dynamic_cast<const ItemEquip*>(data->GetSelectItem()) : nullptr;
}

/// The two preview rows: the first stat the piece has, and the last one other than the first.
struct PreviewStats {
    // -1 means the piece has no stat for that row; previewLine turns it into an empty line.
    int first = -1;
    int last = -1;
};
PreviewStats previewStats(const ItemEquip& piece)
{
    PreviewStats stats;
    // Later stats overwrite `last`. With positive table values at 0, 2 and 3 the result is first 0
    // and last 3, and stat 2 is not previewed. With a single positive stat `last` stays -1.
    for (size_t stat = 0; stat < equipment::STATS; ++stat) {
        if (equipment::tableValueOf(piece, stat) <= 0)
            continue;
        if (stats.first == -1)
            stats.first = int(stat);
        else
            stats.last = int(stat);
    }
    return stats;
}

std::string previewLine(const ItemEquip& piece, int stat, int level)
{
    if (stat < 0)
        return {};
    // The stat index is added to the id of the attack line, so the stat lines must have
    // consecutive text ids in the same order as the stats.
    return formatText(kit::text(static_cast<int>(Text::EquipAttackLine) + stat),
                      equipment::strengthenedAt(piece, size_t(stat), level));
}

} // namespace

std::shared_ptr<EquipStrengUIView> EquipStrengUIView::create()
{
    // The view is held by a shared pointer before init runs, and a failed init would give the
    // caller null.
    auto view = std::make_shared<EquipStrengUIView>();
    return view->init() ? view : nullptr;
}

bool EquipStrengUIView::init()
{
    addGuideStep(STRENGTHEN_STEP, &EquipStrengUIView::equipStrengBtnOnce, std::string("streng-once"));
    addGuideStep(BACK_STEP, &EquipStrengUIView::equipStrengBackBtn, std::string("streng-back"));
    return true;
}

void EquipStrengUIView::bind(LayoutBinder& layout)
{
    bindBars(layout);
    layout.member("equipName", equipName);
    layout.member("equipStrengLv", equipStrengLv);
    layout.member("equipStrengMaxLv", equipStrengMaxLv);
    layout.member("equipStrengMoney", equipStrengMoney);
    layout.member("mbasequality", mbasequality);
    layout.member("mbasequality1", mbasequality1);
    layout.member("mStrengthQuality", mStrengthQuality);
    layout.member("leftOldTxt", leftOldTxt);
    layout.member("rightNewTxt", rightNewTxt);
    layout.member("leftOldTxt1", leftOldTxt1);
    layout.member("rightNewTxt1", rightNewTxt1);
    layout.member("picItem", picItem);
    // The layout names two buttons for a single strengthening, and both lead to one handler.
    layout.onTap("btnStreng", &EquipStrengUIView::equipStrengBtnOnce);
    layout.onTap("strengBtn", &EquipStrengUIView::equipStrengBtnOnce);
    layout.onTap("autoStrengBtn", &EquipStrengUIView::equipStrengAutoBtnOnce);
    layout.onTap("fanhuiBtn", &EquipStrengUIView::equipStrengBackBtn);
    layout.onTap("subBtn", &EquipStrengUIView::equipStrengTimesSub);
    layout.onTap("addBtn", &EquipStrengUIView::equipStrengTimesAdd);
    layout.onTap("backBtn", &EquipStrengUIView::equipStrengUiBack);
}

void EquipStrengUIView::onDataUpdate(bool full)
{
    // The bars are refreshed on each update, the item part below only on a full one.
    refreshBars(false);
    if (!full)
        return;
    const ItemEquip* piece = selectedPiece();
    if (!piece)
        return;
    const EquipTable* row = piece->getTableData();
    // The old button has to leave the frame first, or each full update would lay another one on
    // top of it.
    if (m_button)
        m_button->removeFromParent(true);
    m_button = EquipBtn::createInst(row ? row->quality() : 0, piece->GetIcon(), piece->GetCompletionLvl());
    if (m_button && picItem) {
        // In the middle of its frame, whatever the window's shape.
        const Size frame = picItem->contentSize();
        m_button->setAnchorPoint({0.5f, 0.5f});
        m_button->setPosition(frame.width / 2, frame.height / 2);
        picItem->addChild(m_button);
    }
    equip::setText(equipName.get(), equipment::nameWithLevel(piece->GetName(), piece->GetCompletionLvl()));
    // The name takes its colour from the button, so this must come after the button is created.
    if (equipName && m_button)
        equipName->setColor(m_button->getEquipNameColor());
    std::string first;
    std::string second;
    getBaseQuality(piece, first, second);
    equip::setText(mbasequality.get(), first);
    equip::setText(mbasequality1.get(), second);
    std::string strengthened;
    getStrengthenQuality(piece, strengthened);
    equip::setText(mStrengthQuality.get(), strengthened);
    const int level = piece->GetStart();
    const int player = equip::playerLevel();
    equip::setText(equipStrengLv.get(), std::to_string(level));
    // The player's level is shown as the maximum because equipStrengBtnOnce refuses a piece that
    // has reached it.
    equip::setText(equipStrengMaxLv.get(), std::to_string(player));
    equip::setText(equipStrengMoney.get(), std::to_string(equipment::strengthenCost(level, piece->GetstrengPayNum())));
    // Rows 0 and 1 are the first stat before and after one more level, rows 2 and 3 the last stat
    // in the same way.
    equip::setText(leftOldTxt.get(), strengProperty(piece, false, 0));
    equip::setText(rightNewTxt.get(), strengProperty(piece, true, 1));
    equip::setText(leftOldTxt1.get(), strengProperty(piece, false, 2));
    equip::setText(rightNewTxt1.get(), strengProperty(piece, true, 3));
    guidFUNC();
}

void EquipStrengUIView::equipStrengBtnOnce(Node*)
{
    equip::sound(CLICK_HERO_EVOLVE);
    const ItemEquip* piece = selectedPiece();
    if (!piece)
        return;
    // The piece must be below the player's level. At player level 20 a piece at 19 is sent with a
    // count of 1, while one at 20 only brings up the tip.
    if (piece->GetStart() < equip::playerLevel())
        SendLogicPacket::ASKEquipStreng(X_GUID(piece->GetGuid()), 1);
    else
        kit::showTip(static_cast<int>(Text::StrengthenAtLimit));
}

void EquipStrengUIView::equipStrengAutoBtnOnce(Node*)
{
    log::debug("strengthen");
    equip::push(GAME_EVENT_EQUIP_STRENG_UPDATA);
}

void EquipStrengUIView::equipStrengBackBtn(Node*)
{
    log::debug("strengthen");
    equip::push(GAME_EVENT_EQUIP_STRENG_CLOSE);
    equip::sound(CLICK_COMMON);
}

void EquipStrengUIView::equipStrengTimesSub(Node*)
{
    // The count stops at 1, however often the button is tapped.
    m_times = std::max(1, m_times - 1);
}

void EquipStrengUIView::equipStrengTimesAdd(Node*)
{
    const ItemEquip* piece = selectedPiece();
    const int level = piece ? piece->GetStart() : 0;
    // The present level and the count together may reach three times the player's level. For
    // player level 10 and a piece at 25 the sum may be 30, so the count rises from 4 to 5, and the
    // next tap shows the tip. Without a piece the level counts as 0.
    if (m_times + level < equip::playerLevel() * PREVIEW_LEVELS_PER_PLAYER_LEVEL)
        ++m_times;
    else
        kit::showTip(equip::text(static_cast<int>(Text::StrengthenTimesAtLimit)));
}

void EquipStrengUIView::equipStrengUiBack(Node*)
{
    m_times = 1;
}

int64_t EquipStrengUIView::countstrenCost(int count, int level, int unit)
{
    return equipment::strengthenCost(count, level, unit);
}

std::string EquipStrengUIView::strengProperty(const ItemEquip* piece, bool after, int row)
{
    if (!piece)
        return {};
    const int level = piece->GetStart();
    // This bound is wider than the one for sending a request: at player level 20 the preview still
    // gives values for a piece at 59 and changes to the capped text at 60.
    if (level >= equip::playerLevel() * PREVIEW_LEVELS_PER_PLAYER_LEVEL)
        return equip::text(static_cast<int>(Text::StrengthenPreviewCapped));
    const PreviewStats stats = previewStats(*piece);
    return previewLine(*piece, row < 2 ? stats.first : stats.last, after ? level + 1 : level);
}

ScreenFactory equipmentStrengthenScreen()
{
    return screenOf<EquipStrengUIView>(STRENGTHEN);
}

} // namespace zelt
