/*
 * Builds the battle field once the view has entered and gives the playback its helpers for finding
 * fighters and for showing corpses, tips, entrances and level badges. initUI takes the battle from
 * the data pool, resets it, then makes one record for each line-up entry of both sides; the
 * records hold figures and handles, while the view owns the drawn nodes. Later code reaches a
 * fighter by side and index, so the order of the records must match the battle's lists. Updates
 * run from onEnter until onExit, which also resets the shared scheduler's speed.
 */
#include "screens/battle/BattleFieldUIView.h"

#include "base/Format.h"
#include "base/Log.h"
#include "engine/ActionFlow.h"
#include "engine/ActionInstant.h"
#include "engine/ActionPath.h"
#include "engine/BitmapLabel.h"
#include "engine/Files.h"
#include "engine/Scheduler.h"
#include "engine/SpriteFrameCache.h"
#include "model/BattleData.h"
#include "model/BattleObject.h"
#include "model/CopySceneManager.h"
#include "model/DataPool.h"
#include "model/GameHelper.h"
#include "screens/battle/BattleEffects.h"
#include "screens/battle/BattleFieldUI.h"
#include "screens/battle/SkillAnimation.h"
#include "services/DataBaseSystem.h"
#include "services/SoundSystem.h"
#include "tables/Text.h"
#include "tables/rows/FightMonster.h"
#include "tables/rows/HeroAttr.h"
#include "ui/GameData.h"
#include "ui/Kit.h"
#include "ui/LoadPvrCczImage.h"

namespace zelt {

namespace {

constexpr int FIELD_PLACES = 6;

/// Where each line-up place stands, as fractions of the window: attackers at the bottom, defenders at the top.
/// Places 0 to 2 are the front row.
constexpr Vec2 ATTACKER_PLACES[FIELD_PLACES] = {{0.2f, 0.32f}, {0.5f, 0.32f}, {0.8f, 0.32f},
                                                {0.2f, 0.12f}, {0.5f, 0.12f}, {0.8f, 0.12f}};
constexpr Vec2 DEFENDER_PLACES[FIELD_PLACES] = {{0.2f, 0.69f}, {0.5f, 0.69f}, {0.8f, 0.69f},
                                                {0.2f, 0.89f}, {0.5f, 0.89f}, {0.8f, 0.89f}};

/// The backdrops are drawn for a 640x960 frame.
constexpr Size BACKDROP_FRAME{640, 960};
/// Bodies are drawn for the 768-wide design at this share of its width.
constexpr float BODY_SHARE = 0.52f / 768;
constexpr float ATTACKER_BODY_LIFT = 0.15f;
constexpr float DEFENDER_BODY_LIFT = 0.1f;
constexpr float FOOT = -0.05f; // of the window height, below the fighter's centre
constexpr float SHADOW_SCALE = 1.5f;
constexpr uint8_t SHADOW_OPACITY = 110;
constexpr float ROW_BELOW_FOOT = 1.7f;
constexpr float ATTRIBUTE_X = -50;
constexpr float ATTRIBUTE_SCALE = 1.3f;
constexpr float BAR_FRAME_X = 9;
constexpr float BAR_GAP = 6;
constexpr int STARS = 5;
constexpr float MARKER_ICON_SCALE = 0.7f;
/// The star row is laid out from the colour frame's width; without a frame, from this.
constexpr float DEFAULT_FRAME_WIDTH = 240;
/// The grade card frames the body's glyph, which leaves a tenth of its picture clear on each side, and so ends
/// above the shadow and the star row.
constexpr float CARD_SHARE = 0.9f;

constexpr float ROUND_LABEL_SIZE = 24;
constexpr int ROUND_LABEL_Z = 20;
/// Room above the round caption, of the window's height.
constexpr float ROUND_LABEL_MARGIN = 0.012f;
constexpr int EFFECT_Z = 5;

constexpr float DEBUT_JUMP_TIME = 1.0f;
constexpr float DEBUT_JUMP_HEIGHT = 0.1f;
constexpr int DEBUT_JUMPS = 2;
constexpr float DEBUT_OFFSET = 0.25f;
constexpr const char* DEBUT_FLASH = "zjz_shijianjiejie";

/// The pictures of an attribute type (the card code's last digit); other types keep the first.
const char* attributePicture(int type)
{
    switch (type) {
    case 1: return "QV_BATTLE_HERO_ATTR_1.png";
    case 2: return "QV_BATTLE_HERO_ATTR_2.png";
    case 3: return "QV_BATTLE_HERO_ATTR_3.png";
    case 4: return "QV_SMALL_SU.png";
    case 5: return "QV_SMALL_EXP.png";
    case 6: return "QV_SMALL_JIN.png";
    default: return nullptr;
    }
}

// Only a monster on the defending side is looked up in the monster table; one fighting for the
// attackers goes to the hero table. An id with no row gives 0, whose last digit has no picture, so
// the mark keeps its first one.
int cardCodeOf(const BattleObject& object)
{
    if (object.isMonster() && !object.isAttacker()) {
        const auto row = findRow<FightMonsterTable>(object.GettableId());
        return row ? row->cardCode() : 0;
    }
    const auto row = findRow<HeroAttrTable>(object.GettableId());
    return row ? row->cardCode() : 0;
}

/// Whether a picture can be had, asked without reporting it missing.
bool pictureExists(std::string_view name)
{
    return namesSomething(name) && (SpriteFrameCache::shared().frame(name) || Files::shared().exists(name));
}

SpritePtr pictureOf(std::string_view name)
{
    return LoadPvrCczImage::GetSingleton()->CreateSprite(name);
}

/// Puts the fighter's body on `node`, with the card of its grade behind it; the width its star row is laid out from.
float addBody(const NodePtr& node, const BattleObject& object, bool isAttackerSide, bool known, Size window)
{
    const std::string bodyName = known ? object.GetBody() : battle_art::UNKNOWN_BODY;
    const float bodyScale = window.width * BODY_SHARE;
    float frameWidth = DEFAULT_FRAME_WIDTH;
    if (auto body = pictureOf(bodyName)) {
        body->setScale(bodyScale);
        const float lift = isAttackerSide ? ATTACKER_BODY_LIFT : DEFENDER_BODY_LIFT;
        body->setPosition(0, bodyScale * body->contentSize().height * lift);
        frameWidth = body->contentSize().width;
        // The card of the fighter's grade behind its body, so that each side reads at a glance.
        std::string cardName;
        GameHelper::getItemFrameColor(object.GetQuality(), cardName);
        if (auto frame = LoadPvrCczImage::GetSingleton()->getSpriteFrameByName(cardName)) {
            auto card = Sprite::createWithFrame(std::move(frame));
            // The card is drawn at nine tenths of the body's width whatever its own size: with
            // scale 0.52, a body 300 wide and a card 200 wide, its scale is 0.702 and it covers
            // 140.4 of the body's 156. The floor of 1 avoids dividing by a zero width.
            card->setScale(bodyScale * frameWidth * CARD_SHARE / std::max(card->contentSize().width, 1.0f));
            card->setPosition(body->position());
            node->addChild(std::move(card), -1);
        }
        node->addChild(std::move(body));
    } else {
        log::debug("fighter body {} is missing", bodyName);
    }
    // The colour frame stays hidden; its unscaled width replaces the body's in the result. Asking
    // pictureExists first keeps a colour without a picture from being reported as missing.
    if (const std::string colour = GameHelper::GetHeroFighterColorById(object.GetColor()); pictureExists(colour)) {
        if (auto frame = pictureOf(colour)) {
            frameWidth = frame->contentSize().width;
            frame->setVisible(false);
            node->addChild(std::move(frame), -1);
        }
    }
    return frameWidth;
}

/// Puts under the fighter's feet its shadow, its attribute mark, its stars and its two bars, which `record` keeps.
void addUnderFoot(const NodePtr& node, Fighter& record, const BattleObject& object, bool isAttackerSide,
                  float frameWidth, Size window)
{
    const float foot = FOOT * window.height;
    const bool boss = !isAttackerSide && GameHelper::GetFightMonsterIsBossById(object.GettableId()) == 1;
    if (auto shadow = pictureOf(boss ? battle_art::BOSS_SHADOW : battle_art::SHADOW)) {
        shadow->setPosition(0, foot);
        shadow->setScale(SHADOW_SCALE);
        shadow->setOpacity(SHADOW_OPACITY);
        node->addChild(std::move(shadow), -1);
    }
    int rowZ = 1;
    if (auto starBackground = pictureOf(battle_art::STAR_BACKGROUND)) {
        starBackground->setPosition(0, foot);
        starBackground->setVisible(false);
        rowZ = starBackground->localZOrder() + 1;
        node->addChild(std::move(starBackground));
    }
    // Heights count down from the fighter's centre: in a 960 high window the foot is at -48, this
    // row at -81.6, the HP frame at -75.6 and the MP frame at -87.6.
    const float rowY = foot * ROW_BELOW_FOOT;
    if (auto mark = pictureOf(attributePicture(1))) {
        mark->setPosition(ATTRIBUTE_X, rowY);
        mark->setScale(ATTRIBUTE_SCALE);
        // The sprite starts with the first picture, then takes the texture for the code's last
        // digit: a code ending in 4 gets QV_SMALL_SU.png. Digits 0 and 7 to 9 give null, which
        // must be tested before it reaches addImage.
        if (const char* picture = attributePicture(cardCodeOf(object) % 10))
            if (auto texture = LoadPvrCczImage::GetSingleton()->addImage(picture))
                mark->setTexture(std::move(texture));
        node->addChild(std::move(mark), rowZ);
    }
    auto hpFrame = pictureOf(battle_art::BAR_FRAME);
    auto mpFrame = pictureOf(battle_art::BAR_FRAME);
    const float hpY = rowY + BAR_GAP;
    for (int k = 0; k < STARS; ++k) {
        auto star = pictureOf(k < object.GetQuality() ? battle_art::STAR_ON : battle_art::STAR_OFF);
        if (!star)
            continue;
        // The step is cut to a whole number. With stars 22 wide and a frame width of 240 it is 20,
        // and the stars stand at x -52, -32, -12, 8 and 28.
        const float step = static_cast<float>(static_cast<int>(star->contentSize().width - 2));
        star->setPosition(-frameWidth / 4 + step * static_cast<float>(k) + 8, hpY + star->contentSize().height);
        node->addChild(std::move(star));
    }
    // The frame is the bar's parent, so the bar is placed in the frame's coordinates and moves and
    // hides with it. Without a frame the bar is hidden and joins no node, so readers of the record
    // must lock its handle and check it.
    const auto addBar = [&](SpritePtr& frame, float y, const char* picture, float x) {
        auto bar = StatusBar::createWith(picture);
        if (!frame) {
            bar->setVisible(false);
            return bar;
        }
        frame->setPosition(BAR_FRAME_X, y);
        bar->setPosition(x, frame->contentSize().height * 0.5f * frame->scaleY());
        frame->addChild(bar);
        node->addChild(frame, rowZ);
        return bar;
    };
    record.hpBar = addBar(hpFrame, hpY, battle_art::HP_BAR, 1);
    record.mpBar = addBar(mpFrame, rowY - BAR_GAP, battle_art::MP_BAR, 0);
}

} // namespace

std::shared_ptr<BattleFieldUIView> BattleFieldUIView::create(cFightInfo* record)
{
    auto view = std::make_shared<BattleFieldUIView>();
    view->m_record = record;
    return view;
}

// The static value is shared by all views and survives them, and the returned reference lets
// callers change it in place. killCount works the same way.
float& BattleFieldUIView::skipWait()
{
    static float wait = 0;
    return wait;
}

int& BattleFieldUIView::killCount()
{
    static int count = 0;
    return count;
}

void BattleFieldUIView::onEnter()
{
    BaseView::onEnter();
    AddBattle_AccelerateMenu();
    scheduleUpdate();
}

void BattleFieldUIView::onEntered()
{
    BaseView::onEntered();
    initUI();
}

void BattleFieldUIView::onExit()
{
    stopAllActions();
    unschedule("update");
    // The scheduler is shared, so a speed-up left in place would carry over to whatever runs after
    // the battle.
    Scheduler::shared().setTimeScale(1);
    forgetEffectFrames();
    BaseView::onExit();
}

void BattleFieldUIView::update(float dt)
{
    battleUpdate(dt);
    skipWaitUpdate(dt);
}

BattleFieldUI* BattleFieldUIView::owner() const
{
    return dynamic_cast<BattleFieldUI*>(screen());
}

BattleData* BattleFieldUIView::battle() const
{
    const DataPool* pool = DataPool::GetSingleton();
    return pool ? pool->GetBattleData() : nullptr;
}

float BattleFieldUIView::windowHeight() const
{
    return kit::windowSize().height;
}

void BattleFieldUIView::initUI()
{
    BattleData* data = battle();
    if (!data)
        return;
    // A fresh view plays the record from its first round, whatever an earlier view of it played.
    data->ResetRound();
    // The kill flags live on the battle's own objects, not in this view, so a replay would begin
    // with the fallen still marked as killed if they were not cleared here.
    for (const auto* fighters : {data->getAttack(), data->getDefense()})
        if (fighters)
            for (BattleObject* object : *fighters)
                object->m_isKilled = false;
    data->tickRound();
    const Size window = kit::windowSize();

    std::string backdrop = battle_art::DEFAULT_BACKDROP;
    const DataPool* pool = DataPool::GetSingleton();
    const CopySceneManager* campaign = pool->getCopySceneManager();
    // The stage's backdrop and music apply outside the arena only; an arena fight keeps the
    // default picture and the music as it is, even if a campaign stage is still set.
    if (const CopyScene* stage = campaign ? campaign->getFightScene() : nullptr;
        stage && pool->m_battleFrom != BATTLE_FROM_ARENA) {
        if (const std::string picture = stage->getImg(); namesSomething(picture))
            backdrop = picture;
        if (const std::string music = stage->getBackgroundMusic(); !music.empty()) {
            if (SoundSystem* sound = SoundSystem::GetSingleton()) {
                sound->pauseBackgroundMusic(true);
                sound->playBackgroundMusic(music, true);
            }
        }
    }
    if (const auto label = m_roundLabel.lock())
        label->removeFromParent(true);
    if (auto background = pictureOf(backdrop)) {
        background->setPosition(window.width / 2, window.height / 2);
        background->setScale(window.width / BACKDROP_FRAME.width, window.height / BACKDROP_FRAME.height);
        addChild(std::move(background));
    }
    if (auto bar = pictureOf(battle_art::STEP_BAR)) {
        bar->setAnchorPoint({0.5f, 0.5f});
        bar->setPosition(0.5f * window.width, 0.5f * window.height);
        m_stepBar = bar;
        addChild(std::move(bar));
    }

    // The records are rebuilt from empty, because layOutSide numbers them by the size of the
    // vector.
    m_attackers.clear();
    m_defenders.clear();
    if (const auto* attack = data->getAttack())
        layOutSide(true, *attack);
    if (const auto* defence = data->getDefense())
        layOutSide(false, *defence);

    m_roundStarted = false;
    m_roundCountdown = m_roundDelay;
    m_attackIndex = -1;
    m_hitStep = 0;
    m_attackPhase = -1;
    m_buffTimer = -1;

    auto label = kit::label(formatText(kit::text(static_cast<int>(Text::RoundCaption)), 0), ROUND_LABEL_SIZE, kit::GOLD,
                            kit::BOLD_FONT);
    // Anchored at its top right corner, the caption grows leftwards as its text gets longer; at
    // 640x960 that corner is at 620.8, 948.48.
    label->setAnchorPoint({1, 1});
    label->setPosition(0.97f * window.width, window.height - ROUND_LABEL_MARGIN * window.height);
    m_roundLabel = label;
    addChild(std::move(label), ROUND_LABEL_Z);

    // The skip opens at the configured player level, that level included. A setting of 0 or less
    // leaves m_skipAllowed at the value it had.
    if (const int level = GameHelper::getConfigValue(CONFIG_SPEED_UP_LEVEL); level > 0)
        m_skipAllowed = GameData::shared().level() >= level;
    calcAccelerateLevel();
}

void BattleFieldUIView::layOutSide(bool isAttackerSide, const std::vector<BattleObject*>& fighters)
{
    std::vector<Fighter>& records = side(isAttackerSide);
    for (const BattleObject* object : fighters) {
        // A null entry still takes a record, so a record's index stays equal to its place in the
        // battle's list; recordOf depends on that.
        Fighter record = object ? layOutFighter(*object, isAttackerSide) : Fighter{};
        record.isAttacker = isAttackerSide;
        record.index = static_cast<int>(records.size());
        records.push_back(std::move(record));
    }
}

Fighter BattleFieldUIView::layOutFighter(const BattleObject& object, bool isAttackerSide)
{
    Fighter record;
    record.object = &object;
    record.maxHp = object.GetMaxHP();
    record.hp = object.GetHP();
    record.maxMp = object.GetMaxMP();
    record.mp = object.GetMP();
    const int place = object.GetPosition();
    // The check comes before the place is used as an array index. The record is still returned
    // with its figures but without a node, so the numbering holds and code that wants the node
    // must accept null.
    if (place < 0 || place >= FIELD_PLACES) {
        log::debug("fighter {} stands at place {}, out of the field: not drawn", object.GetId(), place);
        return record;
    }
    const Size window = kit::windowSize();
    const Vec2 at = (isAttackerSide ? ATTACKER_PLACES : DEFENDER_PLACES)[place];
    auto node = Node::create();
    node->setPosition(window.width * at.x, window.height * at.y);

    // An unknown table row gives no picture name: such a fighter is drawn as an unknown one.
    const bool known = !object.GetResourceName().empty();
    const float frameWidth = addBody(node, object, isAttackerSide, known, window);
    addUnderFoot(node, record, object, isAttackerSide, frameWidth, window);
    record.node = node;
    addChild(node);

    // The marker is a child of the view and not of the fighter's node, so hiding the fighter does
    // not hide it. Its icon hangs below the logo for attackers and above it for defenders, 48 away
    // at a window height of 960.
    auto marker = Node::create();
    if (auto logo = pictureOf(isAttackerSide ? battle_art::ATTACKER_LOGO : battle_art::DEFENDER_LOGO))
        marker->addChild(std::move(logo));
    if (auto icon = pictureOf(known ? object.GetSmallIcon() : battle_art::UNKNOWN_ICON)) {
        icon->setPosition(0, (isAttackerSide ? FOOT : -FOOT) * window.height);
        icon->setScale(MARKER_ICON_SCALE);
        marker->addChild(std::move(icon));
    }
    marker->setPosition(getStepBarPos(0));
    record.stepMarker = marker;
    addChild(std::move(marker));
    return record;
}

// An index below zero or past the end gives null. The pointer goes into the vector, so it must not
// be kept across another initUI, which clears and refills the records.
const Fighter* BattleFieldUIView::fighter(bool isAttackerSide, int index) const
{
    const std::vector<Fighter>& records = isAttackerSide ? m_attackers : m_defenders;
    return index >= 0 && static_cast<size_t>(index) < records.size() ? &records[static_cast<size_t>(index)] : nullptr;
}

Fighter* BattleFieldUIView::fighterAt(bool isAttackerSide, int index)
{
    return const_cast<Fighter*>(fighter(isAttackerSide, index));
}

// The object's own side and index find the record, and the pointer comparison then confirms it: an
// object of another battle with the same index gives null instead of another fighter's record.
Fighter* BattleFieldUIView::recordOf(const BattleObject* object)
{
    if (!object)
        return nullptr;
    Fighter* record = fighterAt(object->isAttacker(), object->GetIndex());
    return record && record->object == object ? record : nullptr;
}

Node* BattleFieldUIView::nodeOf(const BattleObject* object)
{
    const Fighter* record = recordOf(object);
    return record ? record->fighterNode() : nullptr;
}

void BattleFieldUIView::showCorpse(Fighter& record)
{
    const auto node = record.node.lock();
    if (!node)
        return;
    if (const auto bar = record.hpBar.lock())
        bar->setVisible(false);
    if (const auto marker = record.stepMarker.lock())
        marker->setVisible(false);
    // Hiding comes before the corpse test, so a later blow still hides a fighter that was shown
    // again in between.
    node->setVisible(false);
    // One corpse a fighter, however many blows land on it.
    if (record.hasCorpse())
        return;
    if (auto corpse = pictureOf(battle_art::CORPSE)) {
        corpse->setScale(kit::windowSize().width * BODY_SHARE * 2.3f);
        // The corpse is a child of the view at the fighter's position, since a child of the hidden
        // node would not be seen.
        corpse->setPosition(node->position());
        record.corpse = corpse;
        addChild(std::move(corpse));
    }
}

void BattleFieldUIView::addTip(std::shared_ptr<FightTips> tip, Vec2 at, int zOrder)
{
    if (!tip)
        return;
    // A tip over a fighter at the edge of the field is moved in just far enough to be read whole.
    const Size window = kit::windowSize();
    // The reach is the tip's extent around its own origin. With a window 640 wide and a reach from
    // -100 to 100, x is kept between 100 and 540, so a tip asked for at 40 goes to 100.
    const Rect reach = tip->reach();
    // A tip larger than the window has low above high, which std::clamp does not allow; its
    // coordinate is left as asked.
    const auto within = [](float value, float low, float high) {
        return low > high ? value : std::clamp(value, low, high);
    };
    at.x = within(at.x, -reach.origin.x, window.width - reach.origin.x - reach.size.width);
    at.y = within(at.y, -reach.origin.y, window.height - reach.origin.y - reach.size.height);
    tip->setPosition(at);
    addChild(std::move(tip), zOrder);
}

// Returns how long the entrance lasts in seconds, or 0 when there is nothing to wait for: no node,
// another kind, or a flash that could not be made.
float BattleFieldUIView::debut(Node* node, int index, bool isAttacker, int kind)
{
    if (!node)
        return 0;
    const Size window = kit::windowSize();
    if (kind == 1) {
        Vec2 offset;
        // Outer columns come in from their own side: a fighter standing at 0.2 of the width starts
        // at -0.05, just outside the window, and one at 0.8 starts at 1.05. The middle column
        // moves vertically, attackers from below and defenders from above, also by a quarter of
        // the width.
        if (index == 0 || index == 3)
            offset = {DEBUT_OFFSET * window.width, 0};
        else if (index == 2 || index == 5)
            offset = {-DEBUT_OFFSET * window.width, 0};
        else if (index == 1 || index == 4)
            offset = {0, (isAttacker ? DEBUT_OFFSET : -DEBUT_OFFSET) * window.width};
        const Vec2 home = node->position();
        node->setPosition(home - offset);
        node->runAction(jumpTo(DEBUT_JUMP_TIME, home, DEBUT_JUMP_HEIGHT * window.height, DEBUT_JUMPS));
        return DEBUT_JUMP_TIME;
    }
    if (kind == 2) {
        auto flash = SkillAnimation::createWith(loadEffectFrames(DEBUT_FLASH), 0.6f, 0.2f, false, false, 0);
        // Returning here leaves the fighter in view: it is hidden only once there is a flash to
        // cover it.
        if (!flash)
            return 0;
        const float time = flash->getPlayTime();
        flash->setPosition(node->position());
        flash->playAnimation();
        addChild(flash, EFFECT_Z);
        node->setVisible(false);
        node->runAction(sequence(delay(time / 2), show()));
        return time;
    }
    return 0;
}

void BattleFieldUIView::addLevelIcon(Node* node, Node* sprite, int level)
{
    if (!node || !sprite)
        return;
    auto badge = pictureOf(battle_art::LEVEL_BADGE);
    if (!badge)
        return;
    badge->setScale(0.7f);
    const Size size = sprite->contentSize();
    // The badge is added to node but placed from the sprite's position, so both must share one
    // coordinate space, as when the sprite is a child of node. A 100x100 sprite at scale 0.5 puts
    // it 20 left of and 20 above that position.
    badge->setPosition(sprite->position() +
                       Vec2{-0.4f * size.width * sprite->scaleX(), 0.4f * size.height * sprite->scaleY()});
    auto number = BitmapLabel::create(std::to_string(level), battle_art::LEVEL_FONT, TextAlign::Center);
    number->setPosition(badge->contentSize().width / 2, badge->contentSize().height / 1.8f);
    badge->addChild(std::move(number));
    node->addChild(std::move(badge));
}

} // namespace zelt
