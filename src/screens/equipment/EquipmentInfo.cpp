/*
 * Shows the details of one piece of equipment and offers buttons to strengthen, wear, change or
 * upgrade it. The piece and the place the player came from are both read from the data pool
 * whenever they are needed, so the pool must be set before the screen is shown. The origin decides
 * which buttons are visible, what their captions say and what a tap does, so showButtons,
 * wearButton and onButtonEnsure have to agree on it. Handlers store their selection in the pool
 * first and then push the event that opens the next screen.
 */
#include "logic/SendLogicPacket.h"
#include "model/DataPool.h"
#include "model/EquipmentFacts.h"
#include "model/ItemEquip.h"
#include "screens/equipment/EquipmentScreens.h"
#include "screens/equipment/EquipmentSupport.h"

#include "base/Log.h"

namespace zelt {
namespace {

constexpr const char* STRENGTHEN_CAPTION = "QV_TXT_Streng.png";
constexpr const char* CHANGE_CAPTION = "QV_TXT_Change.png";
constexpr const char* USE_CAPTION = "QV_TXT_UseItem.png";
constexpr const char* TAKE_OFF_CAPTION = "QV_TXT_QuXia.png";
constexpr const char* UPGRADE_CAPTION = "QV_equip_info_jchb.png";
constexpr mEquipShowUIType COMPOUND_MODE{LIST_COMPOUND};
constexpr mHeroInfoUIType HERO_INFO_FROM_EQUIPMENT{2};
// Guide step numbers; create() ties them to the same handlers that bind() attaches to the buttons.
constexpr int STRENGTHEN_STEP = 77;
constexpr int CLOSE_STEP = 80;
constexpr int WEAR_STEP = 68;

// Gives -1 without a pool, which showButtons and wearButton handle in their default branch.
int originNow()
{
    const DataPool* data = equip::pool();
    return data ? data->getComfromWhere() : -1;
}

// Null when there is no pool or no piece has been set. The callers in this file check for it
// before using the piece.
ItemEquip* shownPiece()
{
    const DataPool* data = equip::pool();
    return data ? data->getItemEquip() : nullptr;
}

const ScreenDescription INFO{.className = "EquipmenToInfoUI",
                             .name = "equipmentInfo",
                             .group = 4,
                             .layout = "EquipmenToInfo.layout",
                             .viewClass = "EquipmenToInfoUIView",
                             .show = GAME_EVENT_EQUIP_INFO_SHOW,
                             .close = GAME_EVENT_EQUIP_INFO_CLOSE,
                             .guide = true};

} // namespace

std::shared_ptr<EquipmenToInfoUIView> EquipmenToInfoUIView::create()
{
    auto view = std::make_shared<EquipmenToInfoUIView>();
    // A guide step runs the same method as a real tap, so a change to one of these handlers also
    // changes the guide.
    view->addGuideStep(STRENGTHEN_STEP, &EquipmenToInfoUIView::onButtonStrengthen, std::string("info-strengthen"));
    view->addGuideStep(CLOSE_STEP, &EquipmenToInfoUIView::onButtonClose, std::string("info-close"));
    view->addGuideStep(WEAR_STEP, &EquipmenToInfoUIView::wearButton, std::string("info-wear"));
    return view;
}

void EquipmenToInfoUIView::bind(LayoutBinder& layout)
{
    layout.member(NAVIGATION_BAR, m_navigation);
    layout.member("equipInfoLayer", equipInfoLayer);
    layout.member("equipIcon", equipIcon);
    layout.member("equipName", equipName);
    layout.member("equipBase", equipBase);
    layout.member("equipBase1", equipBase1);
    layout.member("equipStrengthenName", equipStrengthenName);
    layout.member("equipStrengthenLvl", equipStrengthenLvl);
    layout.member("addExplan", addExplan);
    layout.member("equipExplan", equipExplan);
    layout.member("m_pBuWeiImg", m_pBuWeiImg);
    layout.member("leftBtn", leftBtn);
    layout.member("leftBtnTxt", leftBtnTxt);
    layout.member("equipStrengthen", equipStrengthen);
    layout.member("BtnTxtQiang", BtnTxtQiang);
    layout.member("rightBtn", rightBtn);
    layout.member("EquipBtnClose", EquipBtnClose);
    layout.member("equipStar", equipStar);
    layout.member("nowHeroChuanDai", nowHeroChuanDai);
    // The five hero icons are bound in a loop through pointers to the members, so the name and the
    // member in a pair must match.
    for (auto [name, icon] :
         {std::pair{"heroIcon1", &heroIcon1}, std::pair{"heroIcon2", &heroIcon2}, std::pair{"heroIcon3", &heroIcon3},
          std::pair{"heroIcon4", &heroIcon4}, std::pair{"heroIcon5", &heroIcon5}})
        layout.member(name, *icon);
    layout.onTap("equipStrengthenBtn", &EquipmenToInfoUIView::onButtonStrengthen);
    layout.onTap("equipChuanDai", &EquipmenToInfoUIView::wearButton);
    layout.onTap("equipShutDownBtn", &EquipmenToInfoUIView::onButtonEnsure);
    layout.onTap("equipCloseBtn", &EquipmenToInfoUIView::onButtonClose);
    layout.onTap("equipHero", &EquipmenToInfoUIView::equipHero);
}

// Equipment points count from 1 while the array counts from 0: point 3 takes PICTURES[2]. A value
// outside 1 to 6 is logged and gets the first picture, so the result is never null.
const char* EquipmenToInfoUIView::pointPicture(int point)
{
    static constexpr const char* PICTURES[] = {"QV_equip_info_wq.png", "QV_equip_info_fw.png", "QV_equip_info_yf.png",
                                               "QV_equip_info_xz.png", "QV_equip_info_jz.png", "QV_equip_info_xl.png"};
    if (point < 1 || point > 6) {
        log::debug("HeroInfoUIView::getBuWeiName type is {} is fial", point);
        return PICTURES[0];
    }
    return PICTURES[point - 1];
}

void EquipmenToInfoUIView::getBaseQuality(const ItemEquip* piece, std::string& first, std::string& second)
{
    // Both outputs are emptied first, so a null piece gives two empty strings rather than whatever
    // the caller passed in.
    first.clear();
    second.clear();
    if (!piece)
        return;
    const equipment::StatLines lines = equipment::baseLinesOf(*piece);
    first = lines.first;
    second = lines.second;
}

void EquipmenToInfoUIView::getStrengthenQuality(const ItemEquip* piece, std::string& text)
{
    text = piece ? equipment::strengthenLinesOf(*piece) : std::string();
}

void EquipmenToInfoUIView::showButtons(int origin)
{
    const auto caption = [](const std::shared_ptr<Sprite>& sprite, const char* name) {
        equip::setPicture(sprite.get(), name);
    };
    // Everything is shown again first, because an earlier call for another origin may have hidden
    // some of these nodes. The cases below then only need to hide what they don't want.
    for (Node* node : std::initializer_list<Node*>{leftBtn.get(), leftBtnTxt.get(), equipStrengthen.get(),
                                                   BtnTxtQiang.get(), rightBtn.get(), EquipBtnClose.get()})
        equip::setShown(node, true);
    switch (origin) {
    case FROM_HERO_DETAIL:
        caption(leftBtnTxt, STRENGTHEN_CAPTION);
        caption(BtnTxtQiang, CHANGE_CAPTION);
        caption(EquipBtnClose, TAKE_OFF_CAPTION);
        break;
    case FROM_PICKER:
        caption(leftBtnTxt, STRENGTHEN_CAPTION);
        caption(BtnTxtQiang, USE_CAPTION);
        caption(EquipBtnClose, UPGRADE_CAPTION);
        break;
    // From the equipment list the middle button and its caption are hidden, leaving strengthen on
    // the left and upgrade on the right.
    case FROM_EQUIPMENT_LIST:
        equip::setShown(equipStrengthen.get(), false);
        equip::setShown(BtnTxtQiang.get(), false);
        caption(leftBtnTxt, STRENGTHEN_CAPTION);
        caption(EquipBtnClose, UPGRADE_CAPTION);
        break;
    // Another player's piece can only be looked at, so all six nodes are hidden.
    case FROM_OTHER_PLAYER:
        for (Node* node : std::initializer_list<Node*>{leftBtn.get(), leftBtnTxt.get(), EquipBtnClose.get(),
                                                       BtnTxtQiang.get(), equipStrengthen.get(), rightBtn.get()})
            equip::setShown(node, false);
        break;
    // An unknown origin keeps only the right button, captioned as upgrade; this matches
    // onButtonEnsure, which opens the compound screen for origins other than the hero detail.
    default:
        for (Node* node :
             std::initializer_list<Node*>{equipStrengthen.get(), leftBtn.get(), leftBtnTxt.get(), BtnTxtQiang.get()})
            equip::setShown(node, false);
        caption(EquipBtnClose, UPGRADE_CAPTION);
        break;
    }
}

void EquipmenToInfoUIView::onDataUpdate(bool full)
{
    if (!full)
        return;
    // The bar is held weakly and may be gone, and the cast guards against a node of another type.
    // Its touch is switched off even when there is no piece to show.
    if (const NodePtr bar = m_navigation.lock())
        if (auto* navigation = dynamic_cast<NavigationBarSlot*>(bar.get()))
            navigation->setTouch(false);
    const ItemEquip* piece = shownPiece();
    if (!piece)
        return;
    showButtons(originNow());
    const EquipTable* row = piece->getTableData();
    // The icon of the previous update is removed first, otherwise repeated updates would stack
    // icons on top of each other.
    if (m_button)
        m_button->removeFromParent(true);
    // A piece without a table row is still drawn, with quality 0.
    m_button = EquipBtn::createInst(row ? row->quality() : 0, piece->GetIcon(), piece->GetCompletionLvl());
    if (m_button && equipIcon && equipInfoLayer) {
        // The layout's equipIcon serves as a placeholder: the new icon takes its position and goes
        // one order above it.
        m_button->setPosition(equipIcon->position());
        equipInfoLayer->addChild(m_button, equipIcon->localZOrder() + 1);
    }
    equip::setPicture(m_pBuWeiImg.get(), pointPicture(piece->getEquipPoint()));
    equip::setText(equipName.get(), equipment::nameWithLevel(piece->GetName(), piece->GetCompletionLvl()));
    // The name takes its colour from the icon, so the icon has to be created before this step.
    if (equipName && m_button)
        equipName->setColor(m_button->getEquipNameColor());
    std::string first;
    std::string second;
    getBaseQuality(piece, first, second);
    equip::setText(equipBase.get(), first);
    if (!second.empty())
        equip::setText(equipBase1.get(), second);
    std::string strengthened;
    getStrengthenQuality(piece, strengthened);
    equip::setText(equipStrengthenName.get(), strengthened);
    equip::setText(equipStrengthenLvl.get(), std::to_string(equipment::shownStrengthenLevel(piece->GetStart())));
    // A row text of "-1" stands for no text and is not written to the label.
    if (row && row->setText() != "-1")
        equip::setText(addExplan.get(), std::string(row->setText()));
    if (row)
        equip::setText(equipExplan.get(), std::string(row->info()));
    // Only the low 32 bits of the GUID are passed on: 0x100000007 becomes 7. The result is kept
    // for equipHero, which does nothing when it is null.
    m_wearer = piece->getEquipIsHero(static_cast<int>(piece->GetGuid() & 0xffffffffu));
    guidFUNC();
}

// Sends the selected hero's wear list for the shown piece as one request. It relies on the pool's
// selected hero, so that must be set before the wear buttons are used.
void EquipmenToInfoUIView::sendWearList(const ItemEquip& shown)
{
    const DataPool* data = equip::pool();
    const ObjectHero* hero = data ? data->GetSelectHero() : nullptr;
    if (!hero)
        return; // no hero to dress: nothing to send
    m_wearList = equipment::wearListFor(*hero, shown);
    // The second argument holds a count of 1 for each list entry; a list of six entries sends six
    // ones.
    SendLogicPacket::UseItem(m_wearList, std::vector<int>(m_wearList.size(), 1), hero);
}

void EquipmenToInfoUIView::onButtonStrengthen(Node*)
{
    equip::sound(CLICK_SELECT);
    ItemEquip* piece = shownPiece();
    DataPool* data = equip::pool();
    if (!piece || !data)
        return;
    // The piece is stored as the selected item before the event is pushed, so whoever handles the
    // event finds it there.
    data->SetSelectItem(piece);
    equip::push(GAME_EVENT_EQUIP_STRENG_SHOW);
}

void EquipmenToInfoUIView::wearButton(Node*)
{
    ItemEquip* piece = shownPiece();
    DataPool* data = equip::pool();
    if (!piece || !data)
        return;
    switch (originNow()) {
    // From the hero detail the button means change: the part and the current piece are stored,
    // then the picker is opened. Nothing is sent yet.
    case FROM_HERO_DETAIL:
        data->SetSelectItem(piece);
        data->setSelectAdornPart(static_cast<uint32_t>(piece->getEquipPoint()));
        data->setSelectAdornEuip(piece);
        equip::push(GAME_EVENT_EQUIP_ADRON_SHOW);
        break;
    // From the picker the button means use, so the wear list goes out at once. Other origins
    // ignore the tap.
    case FROM_PICKER:
        sendWearList(*piece);
        equip::sound(CLICK_COMMON);
        break;
    default: break;
    }
}

void EquipmenToInfoUIView::onButtonEnsure(Node*)
{
    ItemEquip* piece = shownPiece();
    DataPool* data = equip::pool();
    if (piece && data) {
        // The right button has two meanings. From the hero detail it sends the wear list and
        // returns to the hero; from other origins it closes this screen and opens the compound
        // screen with the shown piece selected.
        if (originNow() != FROM_HERO_DETAIL) {
            equip::push(GAME_EVENT_EQUIP_INFO_CLOSE);
            // The mode and the selected piece must both be set before the show event below, which
            // opens the screen that depends on them.
            data->setEquipShowUI(COMPOUND_MODE);
            data->SetSelectItem(piece);
            equip::push(GAME_EVENT_EQUIP_HECHENG_SHOW);
        } else {
            sendWearList(*piece);
            equip::push(GAME_EVENT_HEROINFO_SHOW);
        }
    }
    equip::sound(CLICK_COMMON);
}

void EquipmenToInfoUIView::onButtonClose(Node*)
{
    equip::push(GAME_EVENT_EQUIP_INFO_CLOSE);
    equip::sound(CLICK_COMMON);
}

void EquipmenToInfoUIView::equipHero(Node*)
{
    DataPool* data = equip::pool();
    // m_wearer dates from the last full update. With no wearer the tap does nothing and makes no
    // sound.
    if (!m_wearer || !data)
        return;
    data->SetSelectHero(m_wearer);
    // The hero and the info type are stored before the events go out; this screen is then closed
    // ahead of the hero info being shown.
    data->setHeroInfoUIType(HERO_INFO_FROM_EQUIPMENT);
    equip::push(GAME_EVENT_EQUIP_INFO_CLOSE);
    equip::push(GAME_EVENT_HEROINFO_SHOW);
    equip::sound(CLICK_COMMON);
}

ScreenFactory equipmentInfoScreen()
{
    return screenOf<EquipmenToInfoUIView>(INFO);
}

} // namespace zelt
