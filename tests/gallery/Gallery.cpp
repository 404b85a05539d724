// A scene that shows every kind of node the engine has, for looking at it headless and in a window and for trying
// it by hand. It draws the game's published content when given its folder.

#include "base/Log.h"
#include "engine/ActionEase.h"
#include "engine/ActionFlow.h"
#include "engine/ActionInstant.h"
#include "engine/ActionPath.h"
#include "engine/ActionTween.h"
#include "engine/Animation.h"
#include "engine/BitmapLabel.h"
#include "engine/ClipNode.h"
#include "engine/ColorLayer.h"
#include "engine/ControlButton.h"
#include "engine/Director.h"
#include "engine/EditBox.h"
#include "engine/Files.h"
#include "engine/Label.h"
#include "engine/Menu.h"
#include "engine/MenuItem.h"
#include "engine/NineSliceSprite.h"
#include "engine/ProgressBar.h"
#include "engine/ScrollView.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"
#include "engine/TableView.h"
#include "engine/TextureCache.h"
#include "engine/TextureCanvas.h"

#include <CLI/CLI.hpp>

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#include <sanitizer/lsan_interface.h>
// Defined only where the compiler has __has_feature and reports the address sanitizer. Elsewhere
// the name stays undefined, and an #if on it counts as 0, so makeDirector compiles without the
// leak checker's call.
#define ZELT_LEAK_CHECKS 1
#endif
#endif

#include <cstdio>
#include <string>
#include <vector>

namespace zelt {
namespace {

const Color3B gold{233, 196, 106}, ivory{244, 236, 216};
const Color4B night{43, 49, 84, 255}, deepNight{24, 28, 51, 255};

/// A bar picture made in memory: a sprite from a texture rather than a file.
TexturePtr barTexture(int width, int height, Color3B color)
{
    // Four bytes a pixel, row after row. The cast comes first so that the whole product is worked
    // out in size_t: a 300 x 24 bar takes 28800 bytes.
    std::vector<uint8_t> pixels(size_t(width) * height * 4);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // The outermost pixel on each side is white whatever the colour, so a bar's ends stay
            // visible against the background.
            const bool edge = x == 0 || y == 0 || x == width - 1 || y == height - 1;
            // The byte offset of a pixel is its row times the width, plus its column, times four:
            // in a bar 300 wide, x = 2 and y = 1 give (300 + 2) * 4 = 1208.
            uint8_t* p = &pixels[(size_t(y) * width + x) * 4];
            p[0] = edge ? 255 : color.r, p[1] = edge ? 255 : color.g, p[2] = edge ? 255 : color.b, p[3] = 255;
        }
    }
    return Texture::fromPixels(width, height, pixels.data(), "bar");
}

// Places the text by its (0, 0) corner, so that a longer text grows away from the given point
// instead of spreading around it. The order 5 puts it above what is added at the default order.
// The label is returned for callers that change its text later, as controls() does.
LabelPtr caption(Node& parent, const std::string& text, Vec2 at, float size = 20)
{
    auto label = Label::create(text, "Lato", size);
    label->setColor(ivory);
    label->setAnchorPoint({0, 0});
    label->setPosition(at);
    parent.addChild(label, 5);
    return label;
}

/// Rows of numbered lines, built only as they scroll into view.
class Rows : public TableViewDataSource {
public:
    Size cellSizeForTable(TableView&) override { return {260, 36}; }
    TableViewCellPtr tableCellAtIndex(TableView& table, unsigned index) override
    {
        // The table hands back a cell that has scrolled away, or null when it has none to spare.
        // The children are built only for a new cell, so a reused one still shows the text of its
        // former row until it is set below.
        TableViewCellPtr cell = table.dequeueCell();
        if (!cell) {
            cell = TableViewCell::create();
            cell->addChild(ColorLayer::create({60, 68, 110, 255}, Size{256, 32}), 0, 1);
            auto label = Label::create({}, "Lato", 18);
            // The anchor is halfway up the text and the position is 16, half of the 32-high strip
            // behind it, which centres the line on the strip. The strip is 4 less than the 36 of
            // the cell, which leaves a gap between rows.
            label->setAnchorPoint({0, 0.5f});
            label->setPosition(10, 16);
            label->setColor(ivory);
            cell->addChild(label, 1, 2);
        }
        // The cast is unchecked: it holds because tag 2 is given to the label and tag 1 to the
        // strip behind it. The index counts from zero, so 0 reads "Row 1 of 200". The 200 in the
        // text repeats numberOfCellsInTableView, and the two must change together.
        static_cast<Label*>(cell->childByTag(2))->setString("Row " + std::to_string(index + 1) + " of 200");
        return cell;
    }
    unsigned numberOfCellsInTableView(TableView&) override { return 200; }
};

/// What the visitor has done, shown on screen.
struct Status {
    int taps = 0;
    BitmapLabelPtr counter;
    LabelPtr typed;
    LabelPtr keys;
    std::shared_ptr<ProgressBar> manual;

    // Counts first and shows afterwards, so the label and the bar are both drawn from the new
    // count. The reset button relies on this order.
    void tapped()
    {
        ++taps;
        if (counter)
            counter->setString("Taps " + std::to_string(taps));
        // Eleven steps, from 0 to 100 by tens, and then round again: the tenth tap gives 10 % 11 *
        // 10 = 100, the eleventh gives 0.
        if (manual)
            manual->setPercentage(float(taps % 11) * 10);
    }
};

// Writes to the typed and keys labels without a null check, so controls() must have made both
// before the edit box can report anything.
class Typing : public EditBoxDelegate {
public:
    explicit Typing(Status& status) : m_status(status) {}
    void editBoxTextChanged(EditBox&, const std::string& text) override { m_status.typed->setString("Typed: " + text); }
    void editBoxReturn(EditBox& box) override { m_status.keys->setString("Return in the box: " + box.text()); }

private:
    Status& m_status;
};

// The button callbacks made in controls() hold this object's address, so a gallery must stay where
// it was built for as long as its scene takes input.
struct Gallery {
    ScenePtr scene = Scene::create();
    // Declared before typing, whose initializer takes a reference to it.
    Status status;
    std::shared_ptr<Rows> rows = std::make_shared<Rows>();
    std::shared_ptr<Typing> typing = std::make_shared<Typing>(status);
    // Kept as a member so that the canvas outlives pictures(), since a sprite in the scene goes on
    // showing its texture.
    std::unique_ptr<TextureCanvas> drawn;

    void build(Renderer& renderer)
    {
        // The negative orders put both layers behind everything else, whatever is added later. The
        // lighter one covers 640 x 480, and the darker one shows beyond it.
        scene->addChild(ColorLayer::create(deepNight), -2);
        scene->addChild(ColorLayer::create(night, Size{640, 480}), -1);

        auto title = Label::create("Engine gallery", "Lato", 40);
        title->setColor(gold);
        title->setPosition(320, 925);
        scene->addChild(title);

        pictures(renderer);
        panel();
        bars();
        motion();
        controls();
    }

    /// Sprites from a file, from sheet frames (animated), and from a texture drawn by the engine.
    void pictures(Renderer& renderer)
    {
        caption(*scene, "file", {30, 880});
        // Sprites made from content are added only if their picture or frame is found. Without the
        // content folder the gallery therefore still builds, with those places left empty.
        if (auto fromFile = Sprite::create("QV_GOLD_ICON.png")) {
            fromFile->setPosition(80, 820);
            fromFile->runAction(repeatForever(rotateBy(4, 360)));
            scene->addChild(fromFile);
        }

        caption(*scene, "sheet frames", {150, 880});
        Animation heads;
        for (const char* name : {"head_wolf.png", "head_wizard.png", "head_orc.png", "head_goblin.png"}) {
            // A frame that is missing is skipped, so the animation plays the ones that were found.
            // With all four at half a second each, a round takes two seconds.
            if (SpriteFramePtr frame = SpriteFrameCache::shared().frame(name))
                heads.frames.push_back(frame);
        }
        heads.delayPerFrame = 0.5f;
        if (auto fromSheet = Sprite::createWithFrameName("head_wolf.png")) {
            fromSheet->setPosition(200, 820);
            fromSheet->setScale(0.9f);
            fromSheet->runAction(repeatForever(animate(heads)));
            scene->addChild(fromSheet);
        }

        caption(*scene, "drawn texture", {290, 880});
        drawn = TextureCanvas::create(renderer, 96, 96);
        if (drawn) {
            // A tree on the stack, never part of the scene: it is drawn once into the canvas and
            // goes away at the end of the block. What stays is the texture.
            Node content;
            content.addChild(ColorLayer::create({200, 80, 60, 255}, Size{96, 96}));
            auto inner = ColorLayer::create({233, 196, 106, 255}, Size{48, 48});
            // 24 + 48 + 24 = 96, so the smaller square sits in the middle of the canvas with an
            // even border.
            inner->setPosition(24, 24);
            content.addChild(inner);
            drawn->render(content);
            auto fromTexture = Sprite::createWithTexture(drawn->texture());
            fromTexture->setPosition(340, 820);
            // The second scaling ends at 1.0, where the sprite started, so the repeat has no
            // visible jump.
            fromTexture->runAction(repeatForever(sequence(scaleTo(0.8f, 0.8f), scaleTo(0.8f, 1.0f))));
            scene->addChild(fromTexture);
        }

        caption(*scene, "turn", {450, 880});
        if (auto card = Sprite::createWithFrameName("QV_equip_purple_bg.png")) {
            card->setPosition(470, 820);
            card->setScale(0.8f);
            card->runAction(repeatForever(sequence(turn(1.2f, 0, 360, 0.8f), delay(0.6f))));
            scene->addChild(card);
        }
        if (auto faded = Sprite::createWithFrameName("head_orc.png")) {
            faded->setPosition(580, 820);
            faded->setScale(0.7f);
            // The tints take no time and fall where they serve the fades: the blue is set while
            // the sprite is invisible, so it fades in blue, and white brings back its own colours
            // once it is fully shown.
            faded->runAction(
                repeatForever(sequence(fadeOut(1), tintTo(0, {120, 200, 255}), fadeIn(1), tintTo(0, {255, 255, 255}))));
            scene->addChild(faded);
        }
    }

    /// A nine-slice panel at a size of its own, with wrapped text in it.
    void panel()
    {
        // The text below is a child of the panel, so without the frame's picture there is nothing
        // to hold it and the whole section is left out.
        auto frame = NineSliceSprite::createWithFrameName("QV_common_tipsBG.png");
        if (!frame)
            return;
        frame->setInsets(40, 40, 40, 40);
        frame->setContentSize({580, 130});
        frame->setPosition(320, 690);
        scene->addChild(frame);
        // Wrapped at a width of 520, which leaves 30 on each side of the 580-wide panel.
        auto text = Label::create("A nine-slice panel stretched to 580 x 130. The text wraps inside its box, and the "
                                  "corners keep their size.",
                                  "Lato", 20, Size{520, 0});
        text->setColor(ivory);
        // In the panel's own coordinates, not the scene's: half of 580 x 130.
        text->setPosition(290, 65);
        frame->addChild(text);
    }

    /// Progress bars across and upwards, one driven by actions and one by taps.
    void bars()
    {
        caption(*scene, "progress", {30, 590});
        auto across = ProgressBar::create(Sprite::createWithTexture(barTexture(300, 24, {90, 200, 120})));
        across->setPosition(210, 570);
        // The delay holds the full bar for half a second before progressFromTo starts again from
        // 0, a round of 2.5 seconds.
        across->runAction(repeatForever(sequence(progressFromTo(2, 0, 100), delay(0.5f))));
        scene->addChild(across);

        // Runs no action: its value is set by Status::tapped(), which finds it through status. The
        // others are local here because nothing changes them later.
        status.manual = ProgressBar::create(Sprite::createWithTexture(barTexture(300, 24, {233, 196, 106})));
        status.manual->setPosition(210, 535);
        status.manual->setDirection(ProgressBar::Direction::RightToLeft);
        scene->addChild(status.manual);

        auto upwards = ProgressBar::create(Sprite::createWithTexture(barTexture(24, 120, {120, 160, 255})));
        upwards->setDirection(ProgressBar::Direction::BottomToTop);
        upwards->setPosition(420, 555);
        upwards->runAction(repeatForever(sequence(progressFromTo(1.5f, 0, 100), progressTo(1.5f, 0))));
        scene->addChild(upwards);
    }

    /// Clipping, jumps, a spline and an elastic entry.
    void motion()
    {
        caption(*scene, "clip", {470, 600});
        auto clip = ClipNode::create({140, 80});
        clip->setPosition(470, 500);
        clip->addChild(ColorLayer::create({70, 80, 130, 255}, Size{140, 80}));
        if (auto runner = Sprite::createWithFrameName("head_goblin.png")) {
            runner->setPosition(-40, 40);
            runner->setScale(0.6f);
            // The window is 140 wide. The sprite starts at x = -40 and moves 220, to 180, so its
            // centre goes from 40 before one edge to 40 past the other. Without place() each round
            // would start where the last one ended and the sprite would never come back.
            runner->runAction(repeatForever(sequence(place({-40, 40}), moveBy(2.5f, {220, 0}))));
            clip->addChild(runner);
        }
        scene->addChild(clip);

        if (auto jumper = Sprite::create("QV_GOLD_ICON.png")) {
            jumper->setPosition(60, 440);
            jumper->setScale(0.6f);
            // Two jumps of 160 and -160 cancel out, so the sprite is back at its start after each
            // round of three seconds.
            jumper->runAction(repeatForever(sequence(jumpBy(1.5f, {160, 0}, 50, 3), jumpBy(1.5f, {-160, 0}, 30, 2))));
            scene->addChild(jumper);
        }
        if (auto wanderer = Sprite::createWithFrameName("head_wizard.png")) {
            wanderer->setScale(0.5f);
            wanderer->setPosition(290, 420);
            // The points are offsets from the start, and the last equals the first. The closed
            // path keeps the repeat from jumping or drifting.
            wanderer->runAction(repeatForever(splineBy(3, {{0, 0}, {60, 40}, {120, 0}, {60, -40}, {0, 0}}, 0)));
            scene->addChild(wanderer);
        }
        if (auto entering = Sprite::createWithFrameName("QV_equip_orange_bg.png")) {
            entering->setScale(0.5f);
            entering->setPosition(-100, 430);
            // Runs once, unlike the actions above. The sprite waits outside the left edge, shoots
            // past its place to x = 590 and then swings back to rest at 570, about 1.15 seconds in
            // all.
            entering->runAction(sequence(delay(0.3f), easeIn(moveTo(0.35f, {590, 440}), 1),
                                         elasticOut(moveTo(0.5f, {570, 440}), 0.6f)));
            scene->addChild(entering);
        }
    }

    /// The widgets: a menu, a control button, a table, an edit box, and a bitmap-font counter.
    void controls()
    {
        status.counter = BitmapLabel::create("Taps 0", "n_heroName_words2.fnt");
        status.counter->setPosition(150, 330);
        scene->addChild(status.counter);

        auto tap = MenuItemImage::create("QV_ComTwoBtn_Nor.png", "QV_ComTwoBtn_Sel.png", {},
                                         [this](MenuItem&) { status.tapped(); });
        if (tap) {
            auto word = Label::create("Tap", "Lato", 28);
            word->setColor(deepNight.rgb());
            // The word is a child of the button, so half of the button's content size is its
            // middle, whatever size the picture has.
            word->setPosition(tap->contentSize().width / 2, tap->contentSize().height / 2);
            tap->addChild(word);
            tap->setName("tap");
            auto menu = Menu::create({tap});
            menu->setPosition(150, 260);
            scene->addChild(menu);
        }

        auto reset = ControlButton::create("Reset", "Lato", 24, ColorLayer::create({140, 60, 60, 255}, Size{120, 50}));
        reset->setPreferredSize({120, 50});
        reset->setPosition(150, 190);
        reset->addTarget(ControlEvent::TouchUpInside, [this](ControlButton&, ControlEvent) {
            // tapped() adds one before it shows anything, so -1 becomes 0: the counter reads "Taps
            // 0" and the bar empties through the same path as a tap.
            status.taps = -1;
            status.tapped();
        });
        scene->addChild(reset);

        auto box = EditBox::create({260, 48}, ColorLayer::create({240, 240, 240, 255}, Size{260, 48}));
        box->setPlaceholder("Type here");
        box->setFontColor({20, 20, 40});
        box->setMaxLength(20);
        box->setPosition(150, 110);
        box->setDelegate(typing);
        scene->addChild(box);
        // The labels that Typing and keyPressed write to. They are made before run() starts its
        // frames, and so before input can reach those methods.
        status.typed = caption(*scene, "Typed: ", {20, 50});
        status.keys = caption(*scene, "Keys: ", {20, 20});

        // A strip of item icons wider than its window, dragged sideways.
        auto strip = Node::create();
        const char* items[] = {"item_coins.png", "item_gems.png",  "item_potion.png",
                               "item_chest.png", "item_sword.png", "item_shield.png"};
        for (int i = 0; i < 12; ++i) {
            if (auto icon = Sprite::createWithFrameName(items[i % 6])) {
                icon->setScale(0.55f);
                // Placed by the loop's index, so a missing icon leaves a gap and does not shift
                // the ones after it. The six names are used twice, with centres from 30 to 30 + 58
                // * 11 = 668.
                icon->setPosition(30 + 58 * float(i), 28);
                strip->addChild(icon);
            }
        }
        // 58 * 12 = 696 against a window of 260, so there are 436 units to drag through.
        strip->setContentSize({58 * 12, 56});
        auto scroller = ScrollView::create({260, 56}, strip);
        scroller->setDirection(ScrollDirection::Horizontal);
        scroller->setPosition(20, 360);
        scene->addChild(scroller);

        caption(*scene, "table of 200 rows", {340, 380});
        auto table = TableView::create(rows, {260, 320});
        table->setDirection(ScrollDirection::Vertical);
        table->setPosition(340, 40);
        scene->addChild(table);
        // Comes after the direction is set, so the cells are laid out for it. The rows are 200 *
        // 36 = 7200 high in a window of 320, so about nine are in view at a time.
        table->reloadData();
    }

    // Receives every input event and picks out two keys. It shares its label with
    // Typing::editBoxReturn, so the later of the two writes is the one that stays.
    void keyPressed(const InputEvent& event)
    {
        if (event.kind == InputEvent::Kind::Key && event.key == Key::Return)
            status.keys->setString("Keys: return");
        if (event.kind == InputEvent::Kind::Key && event.key == Key::Escape)
            status.keys->setString("Keys: escape");
    }
};

/// The window system's libraries (the desktop bus, input methods) keep what they allocate to the end of the
/// process, which the leak checker of sanitized builds would report: it looks at headless runs only.
std::unique_ptr<Director> makeDirector(const DirectorOptions& options)
{
#if ZELT_LEAK_CHECKS
    // Must come before Director::create, which opens the window. No enable follows, so in a
    // windowed run whatever this thread allocates from here on is left out of the leak report.
    if (!options.headless)
        __lsan_disable();
#endif
    return Director::create(options);
}

// Returns 0 after a normal run, 1 when no director could be made and 2 when the screenshot could
// not be saved.
int run(int argc, char** argv)
{
    CLI::App app{"Shows every kind of node of the engine."};
    std::string content;
    std::string screenshot;
    int frames = 0;
    bool headless = false;
    bool verbose = false;
    app.add_option("--content", content, "the published game folder");
    app.add_option("--screenshot", screenshot, "saves the screen after --frames frames");
    app.add_option("--frames", frames, "frames to run before the screenshot (and before quitting, headless)");
    app.add_flag("--headless", headless, "draws into memory, on a virtual clock");
    app.add_flag("--verbose", verbose);
    // Returns from run() by itself, with the parser's own exit code, after --help or a wrong
    // argument.
    CLI11_PARSE(app, argc, argv);
    log::setVerbose(verbose);
    if (!content.empty())
        Files::shared().addSearchPath(content);

    DirectorOptions options;
    options.headless = headless;
    options.title = "Engine gallery";
    if (headless)
        options.clock = std::make_shared<VirtualClock>();
    // Declared before the gallery and so destroyed after it: the gallery's canvas is made with
    // this director's renderer.
    auto director = makeDirector(options);
    if (!director) {
        std::fprintf(stderr, "no display: try --headless\n");
        return 1;
    }
    // Comes after the search path is added, where the sheets are looked for, and before build(),
    // which asks for their frames by name.
    for (const char* sheet : {"public_Icon", "heroIcon_zhf", "AA_itemIcon"})
        SpriteFrameCache::shared().addSheet(std::string(sheet) + ".plist", std::string(sheet) + ".pvr.ccz");

    Gallery gallery;
    gallery.build(director->renderer());
    director->runScene(gallery.scene);
    // This listener and the hooks below hold references to locals of run(), and are meant to be
    // called from the frames of the loop below.
    director->addInputListener([&](const InputEvent& event) { gallery.keyPressed(event); });
    int away = 0;
    director->setBackgroundHook([&] { ++away; });
    director->setForegroundHook([&] { gallery.status.keys->setString("Back " + std::to_string(away) + " times"); });

    for (int frame = 0; !director->isEnded(); ++frame) {
        director->frame();
        // The index counts from zero, so --frames 3 matches when frame is 2, after three frames.
        // The default 0 never matches: no picture is saved, and the run lasts until the director
        // ends.
        if (frame + 1 == frames) {
            if (!screenshot.empty() && !director->screenshot(screenshot))
                return 2;
            // A window stays open after its screenshot, while a headless run has nobody to close
            // it.
            if (headless)
                break;
        }
    }
    return 0;
}

} // namespace
} // namespace zelt

int main(int argc, char** argv)
{
    return zelt::run(argc, argv);
}
