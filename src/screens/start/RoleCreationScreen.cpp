#include "screens/start/RoleCreationScreen.h"

#include "base/Log.h"
#include "base/Utf8.h"
#include "engine/ActionFlow.h"
#include "engine/ActionTween.h"
#include "engine/MenuItem.h"
#include "engine/TextureCache.h"
#include "logic/SendLogicPacket.h"
#include "model/DataPool.h"
#include "model/LoginData.h"
#include "protocol/packets/Login.h"
#include "screens/start/StartPictures.h"
#include "services/SoundSystem.h"
#include "services/UtilTools.h"
#include "tables/Text.h"
#include "ui/Kit.h"
#include "ui/LoadPvrCczImage.h"
#include "ui/Pictures.h"

#include <algorithm>

namespace zelt {
namespace {

constexpr const char* REQUEST_TIMER = "onClick";
/// The name box and the frame's border on either side of it, of the window's width.
constexpr float NAME_BOX_WIDTH = 0.34f;
constexpr float NAME_BOX_BORDER = 0.025f;
constexpr const char* ENTER_CAPTION = "QV_TXT_EnterGame.png";
constexpr const char* RANDOM_CAPTION = "QV_TXT_RandomName.png";
constexpr const char* HIGHLIGHT = "QV_Creat_Cardeff.png";
constexpr const char* CAPTION_GLOW = "QV_Creat_Deceff.png";
constexpr const char* BACKGROUND = "QV_UIBG.png";
constexpr const char* STAGE = "QV_CreatBg.png";
constexpr const char* NAME_BOX = "QV_CHAT_INPUT.png";
constexpr float CARD_Y = 0.69f;
constexpr float NAME_Y = 0.23f;
constexpr float NAME_SIZE = 30;
constexpr float HIGHLIGHT_FADE = 1.5f;
constexpr uint8_t HIGHLIGHT_LOW = 20;
constexpr int CAPTION_ABOVE = 10;
constexpr float RANDOM_WIDTH = 0.24f;
/// The stage's edges: below the name row, as a share of the window's height, and above the cards' middle, in
/// points at a scale of 1 (a little over half the highlight's height).
constexpr float STAGE_BELOW_NAME = 0.05f;
constexpr float STAGE_ABOVE_CARDS = 160;
/// A button picture draws its body above its middle, over the shadow the body casts below it: the body's middle
/// stands this share of the picture's height higher. The selection frame goes round the body, not the shadow.
constexpr float CARD_BODY_RAISE = 0.04f;

/// The bytes of the request's role name field.
constexpr size_t NAME_FIELD_BYTES = sizeof(CGCreateRolePacket{}.m_roleName.bytes());

DataPool* pool()
{
    return DataPool::GetSingleton();
}

LoginData* loginData()
{
    DataPool* data = pool();
    return data ? data->getLoginData() : nullptr;
}

/// The shared two-state button, its pictures from a loaded sheet or from files.
std::shared_ptr<MenuItemImage> twoStateButton(MenuItem::Callback callback)
{
    return MenuItemImage::create(kit::picture(Picture::ButtonNormal), kit::picture(Picture::ButtonPressed), nullptr,
                                 std::move(callback));
}

template <class Method>
MenuItem::Callback callOn(const NodePtr& view, Method method)
{
    return [self = std::weak_ptr<Node>(view), method](MenuItem& sender) {
        if (const NodePtr held = self.lock())
            (static_cast<selectRoleView*>(held.get())->*method)(&sender);
    };
}

} // namespace

const ScreenDescription selectRoleUi::description{
    .className = "selectRoleUi", .show = GAME_EVENT_SELECTROLE_SHOW, .close = GAME_EVENT_MAINPAGE_SHOW};

void selectRoleUi::OnGameEvent(const tGameEventData* event)
{
    if (event->id() == GAME_EVENT_SELECTROLE_SHOW)
        log::debug("---------------------------selectRoleUi::OnGameEvent   Show");
    Screen::OnGameEvent(event);
}

void selectRoleUi::onEnterClick()
{
    DataPool* data = pool();
    if (data && SendLogicPacket::CreateRole(data->GetHeroid()))
        data->setRoleCreate(true);
}

std::shared_ptr<selectRoleView> selectRoleView::create()
{
    auto view = std::make_shared<selectRoleView>();
    return view->init() ? view : nullptr;
}

bool selectRoleView::init()
{
    removeChildByTag(NAME_LABEL_TAG);
    // The buttons come from the shared sheets, which the start-up scene has not needed before.
    LoadPvrCczImage::GetSingleton()->loadSharedSheets();
    const Size window = kit::windowSize();
    const float scale = kit::uiScale();

    auto menu = Menu::create();
    menu->setPosition(0, 0);
    addChild(menu, 3);
    buildButtons(*menu);

    if (auto background = kit::picture(BACKGROUND)) {
        background->setPosition(window.width / 2, window.height / 2);
        coverWindow(*background);
        addChild(background, 0);
    }
    // The cards stand at a fraction of the window's height and the name row at another, so the stage stretches
    // between them: one picture scaled alike could not hold both in a tall window and clear the start button in a
    // wide one.
    if (auto stage = kit::stretched(STAGE, kit::PANEL_INSETS)) {
        const float bottom = window.height * (NAME_Y - STAGE_BELOW_NAME);
        const float top = window.height * CARD_Y + STAGE_ABOVE_CARDS * scale;
        stage->setContentSize({stage->originalSize().width * scale, top - bottom});
        stage->setPosition(window.width / 2, (top + bottom) / 2);
        stage->setName(STAGE_NAME);
        addChild(stage, 0);
    }
    buildName(*menu);
    return true;
}

void selectRoleView::buildButtons(Menu& menu)
{
    const Size window = kit::windowSize();
    const float scale = kit::uiScale();
    const NodePtr self = shared_from_this();

    m_enter = twoStateButton(callOn(self, &selectRoleView::menuCloseCallback));
    if (m_enter) {
        m_enter->setName("enter-game");
        m_enter->setScale(scale);
        m_enter->setPosition(window.width / 2, window.height * 0.08f);
        menu.addItem(m_enter);
        if (auto caption = kit::picture(ENTER_CAPTION)) {
            caption->setScale(scale);
            caption->setPosition(m_enter->position());
            addChild(caption, 3 + CAPTION_ABOVE);
        }
    }
    if (DataPool* data = pool())
        data->SetHeroid(HEROES[0].heroId);

    std::array<Vec2, HEROES.size()> cardPoints{};
    for (size_t card = 0; card < HEROES.size(); ++card) {
        cardPoints[card] = {window.width * (13 + 25 * static_cast<float>(card)) / 77, window.height * CARD_Y};
        m_framePoints[card] = cardPoints[card];
    }

    m_highlight = kit::picture(HIGHLIGHT);
    if (m_highlight) {
        m_highlight->setScale(scale);
        m_highlight->runAction(
            repeatForever(sequence(fadeTo(HIGHLIGHT_FADE, HIGHLIGHT_LOW), fadeTo(HIGHLIGHT_FADE, 255))));
        addChild(m_highlight, 2);
    }
    m_caption = kit::picture(HEROES[0].caption);
    if (m_caption) {
        m_caption->setPosition(window.width / 2, window.height * 0.43f);
        m_caption->setScale(scale);
        addChild(m_caption, 3);
    }
    // The glow frames the caption, so it stands where the caption does and at its scale.
    if (auto glow = kit::picture(CAPTION_GLOW)) {
        glow->setPosition(window.width / 2, window.height * 0.43f);
        glow->setScale(scale);
        addChild(glow, 2);
    }

    for (size_t card = 0; card < HEROES.size(); ++card) {
        auto button =
            MenuItemImage::create(kit::picture(HEROES[card].card), kit::picture(HEROES[card].card), nullptr,
                                  [self = std::weak_ptr<Node>(self), card](MenuItem&) {
                                      if (const NodePtr held = self.lock())
                                          static_cast<selectRoleView*>(held.get())->selectRole(static_cast<int>(card));
                                  });
        if (!button)
            continue;
        button->setName("card-" + std::to_string(card));
        button->setUserData(static_cast<int>(card));
        button->setScale(scale);
        button->setPosition(cardPoints[card]);
        m_framePoints[card].y += button->contentSize().height * scale * CARD_BODY_RAISE;
        menu.addItem(button);
    }
    if (m_highlight)
        m_highlight->setPosition(m_framePoints[0]);
}

void selectRoleView::buildName(Menu& menu)
{
    const Size window = kit::windowSize();
    const float scale = kit::uiScale();
    // The frame stands round the box rather than in it, so that the typed name keeps clear of the frame's border;
    // the box is drawn at its own size, so that its text and caret are never squeezed.
    const Size boxSize{window.width * NAME_BOX_WIDTH, window.height * 0.05f};
    if (auto frame = kit::stretched(NAME_BOX, kit::ROW_INSETS)) {
        frame->setContentSize({boxSize.width + 2 * window.width * NAME_BOX_BORDER, boxSize.height});
        frame->setPosition(window.width / 2, window.height * NAME_Y);
        addChild(frame, 2);
    }
    m_box = EditBox::create(boxSize);
    m_box->setName("name-box");
    m_box->setPosition(window.width / 2, window.height * NAME_Y);
    m_box->setFont(kit::BODY_FONT, NAME_SIZE);
    m_box->setFontColor(kit::IVORY);
    LoginData* login = loginData();
    m_box->setText(login ? login->getLoginName() : std::string());
    m_box->setDelegate(std::static_pointer_cast<selectRoleView>(shared_from_this()));
    m_box->setMaxLength(NAME_CHARACTERS);
    m_box->setReturnType(EditBox::ReturnType::Done);
    m_box->setInputFlag(EditBox::InputFlag::Sensitive);
    addChild(m_box, 3);

    // The label shows the name; the box holds text only while the player types.
    m_name = Label::create(m_box->text(), kit::BODY_FONT, NAME_SIZE);
    m_name->setColor(kit::IVORY);
    m_name->setAnchorPoint({0.5f, 0.5f});
    m_name->setTag(NAME_LABEL_TAG);
    m_name->setPosition(m_box->position());
    addChild(m_name, 5);
    m_box->setText("");

    auto random = twoStateButton(callOn(shared_from_this(), &selectRoleView::onButtonRandomName));
    if (!random)
        return;
    random->setName("random-name");
    random->setPosition(window.width * 0.83f, window.height * NAME_Y);
    // Narrowed, where the window is narrow, to stay clear of the name box.
    random->setScale(std::min(scale, window.width * RANDOM_WIDTH / random->contentSize().width));
    menu.addItem(random, 0);
    if (auto caption = kit::picture(RANDOM_CAPTION)) {
        caption->setScale(random->scaleX());
        caption->setPosition(random->position());
        addChild(caption, 3 + CAPTION_ABOVE);
    }
}

void selectRoleView::selectRole(int card)
{
    if (card < 0 || card >= static_cast<int>(HEROES.size()))
        return;
    if (DataPool* data = pool())
        data->SetHeroid(HEROES[card].heroId);
    if (m_highlight)
        m_highlight->setPosition(m_framePoints[card]);
    if (m_caption)
        if (TexturePtr texture = TextureCache::shared().texture(HEROES[card].caption)) {
            m_caption->setTexture(texture);
            m_caption->setTextureRect(
                {0, 0, static_cast<float>(texture->width()), static_cast<float>(texture->height())});
        }
}

std::string selectRoleView::wholeCharacters(std::string_view name, size_t bytes)
{
    std::string kept;
    std::string_view rest = name;
    while (!rest.empty()) {
        const std::string_view character = rest;
        decodeUtf8(rest);
        const size_t length = character.size() - rest.size();
        if (kept.size() + length > bytes)
            break;
        kept.append(character.substr(0, length));
    }
    return kept;
}

void selectRoleView::menuCloseCallback(Node*)
{
    DataPool* data = pool();
    if (data && data->IsRoleCreateing())
        return;
    // Sixteen characters of Chinese take 48 bytes: the name sent keeps only the whole characters that fit its field.
    const std::string name = wholeCharacters(m_name ? m_name->string() : std::string(), NAME_FIELD_BYTES);
    if (!UtilTools::Fiter(name)) {
        kit::showTip(static_cast<int>(Text::RoleNameRefused));
        return;
    }
    if (LoginData* login = loginData())
        login->setLoginName(name);
    if (auto* screen = dynamic_cast<selectRoleUi*>(this->screen()))
        screen->onEnterClick();
    std::weak_ptr<Node> self = shared_from_this();
    scheduleOnce(
        REQUEST_TIMER,
        [self](float dt) {
            if (const NodePtr view = self.lock())
                static_cast<selectRoleView*>(view.get())->onClick(dt);
        },
        REQUEST_PAUSE);
}

void selectRoleView::onClick(float)
{
    if (DataPool* data = pool())
        data->setRoleCreate(false);
}

void selectRoleView::onButtonRandomName(Node*)
{
    if (m_box)
        if (LoginData* login = loginData()) {
            login->setLoginName("");
            if (m_name)
                m_name->setString(login->getLoginName());
        }
    if (SoundSystem* sound = SoundSystem::GetSingleton())
        sound->playClickEffect(CLICK_COMMON, false);
}

// The box draws its own text where the label stands, so the label is away while the box holds any.
void selectRoleView::editBoxEditingDidBegin(EditBox& box)
{
    if (!m_name)
        return;
    box.setText(m_name->string());
    m_name->setVisible(false);
}

void selectRoleView::editBoxEditingDidEnd(EditBox& box)
{
    // Typing may end without the return key, by a tap elsewhere (on Start among them): the name the box shows is
    // the one kept, and so the one sent.
    if (m_name) {
        m_name->setString(box.text());
        m_name->setVisible(true);
    }
    box.setText("");
}

void selectRoleView::editBoxReturn(EditBox& box)
{
    // The return key ends the typing first, which took the name already; a box still holding text has not
    // been through that.
    if (!box.text().empty())
        editBoxEditingDidEnd(box);
}

ScreenFactory roleCreationScreen()
{
    return screenOfClass<selectRoleUi>();
}

} // namespace zelt
