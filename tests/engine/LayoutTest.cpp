/*
 * Reads layouts from XML text written to a temporary folder and checks the node trees, bound
 * members and reports that come out. Small node classes bind names in the layout to their fields
 * and handlers, and note when they are told they were loaded. LayoutTest watches the log and the
 * missing-content reports while a test runs, so failures can be checked by count, file and line
 * number. The EngineKinds tests read layouts of the engine's own widgets, with pictures. Expected
 * line numbers are counted in the layouts' text, so adding a line there changes them.
 */
#include "engine/Layout.h"

#include "Headless.h"
#include "base/Log.h"
#include "base/Missing.h"
#include "engine/ClipNode.h"
#include "engine/ColorLayer.h"
#include "engine/ControlButton.h"
#include "engine/EditBox.h"
#include "engine/Label.h"
#include "engine/Layer.h"
#include "engine/LayoutKind.h"
#include "engine/Menu.h"
#include "engine/MenuItem.h"
#include "engine/NineSliceSprite.h"
#include "engine/ProgressBar.h"
#include "engine/ScrollView.h"
#include "engine/Sprite.h"
#include "engine/TempFolder.h"

#include <gtest/gtest.h>

namespace zelt {
namespace {

using testing::TempFolder;

/// A tappable kind of node, so that selectors can be tried without the widgets.
struct TapNode : Node {
    // Set by the function that the LayoutTest constructor registers with this kind, when the
    // layout gives onTap.
    LayoutKind::TapCallback tapped;
    void tap() { tapped(this); }
};

// Shared by the node classes, which have no way to reach the fixture. It lasts as long as the
// process, so the fixture clears it before each test.
std::vector<std::string>& loadedOrder()
{
    static std::vector<std::string> order;
    return order;
}

struct StatusBar : Node {
    std::shared_ptr<Sprite> m_icon;
    // Weak, unlike m_icon: the binder takes both, and here the tree alone keeps the node alive.
    std::weak_ptr<Node> m_level;

    void bind(LayoutBinder& layout)
    {
        layout.member("mIcon", m_icon);
        layout.member("mLevel", m_level);
    }
    void onLayoutLoaded() { loadedOrder().push_back("StatusBar"); }
};

// Binds some members that succeed and two that cannot: mWrong is a Sprite in the layout but a
// Layer here, and mAbsent is in no layout. It also keeps a record of its taps.
struct PageView : Layer {
    std::shared_ptr<Node> m_panel;
    std::shared_ptr<Node> m_inner;
    std::shared_ptr<StatusBar> m_bar;
    std::shared_ptr<Layer> m_wrong;
    std::shared_ptr<Node> m_absent;
    std::vector<Node*> m_taps;
    int m_closes = 0;
    // True if the bar's own icon was already bound when this view was bound.
    bool m_barBoundFirst = false;

    static std::shared_ptr<PageView> create() { return std::make_shared<PageView>(); }
    void bind(LayoutBinder& layout)
    {
        layout.member("mPanel", m_panel);
        layout.member("mInner", m_inner);
        layout.member("mBar", m_bar);
        layout.member("mWrong", m_wrong);
        layout.member("mAbsent", m_absent);
        // One handler takes the sender and the other takes nothing; both forms can be bound.
        layout.onTap("ok", &PageView::onOk);
        layout.onTap("close", &PageView::onClose);
        // Must follow the binding of mBar, as m_bar is null until then.
        m_barBoundFirst = m_bar && m_bar->m_icon;
    }
    void onLayoutLoaded() { loadedOrder().push_back("PageView"); }
    void onOk(Node* sender) { m_taps.push_back(sender); }
    void onClose() { ++m_closes; }
};

// Included by the page below, where the name on the include element replaces inner-name.
constexpr std::string_view barLayout = R"(<layout>
  <Node class="StatusBar" size="100%,10%" anchor="0,1" position="0,100%" name="inner-name">
    <Sprite member="mIcon" position="10,50%"/>
    <Node member="mLevel" tag="7"/>
  </Node>
</layout>
)";

constexpr std::string_view pageLayout = R"(<layout>
  <Layer class="PageView">
    <Node member="mPanel" size="50%,25%" position="25%,10%" anchor="0,0">
      <Node member="mInner" size="50%,100%" position="50%,-20" scale="2,-1" rotation="90"/>
    </Node>
    <include file="Bar.layout" member="mBar" z="5" name="bar"/>
    <Sprite member="mWrong" visible="false"/>
    <TapNode name="first" onTap="ok"/>
    <TapNode name="second" onTap="ok" opacity="128" color="#e9c46a"/>
    <TapNode onTap="close"/>
  </Layer>
</layout>
)";

// Gives each test its own folder, library and counters, with both layouts already written.
class LayoutTest : public ::testing::Test {
protected:
    LayoutTest()
    {
        // The kinds are shared by the process, unlike the library. This one is given its name, the
        // kind it builds on, a factory and a function that stores the tap callback.
        LayoutKinds::shared().add(LayoutKind::of<TapNode>(
            "TapNode", "Node", [] { return std::make_shared<TapNode>(); }, {},
            [](TapNode& node, LayoutKind::TapCallback callback) { node.tapped = std::move(callback); }));
        m_library.add<PageView>("PageView");
        m_library.add<StatusBar>("StatusBar");
        m_files.addSearchPath(m_folder.path());
        m_folder.write("Bar.layout", barLayout);
        m_folder.write("Page.layout", pageLayout);
        loadedOrder().clear();
        // Both observers capture this fixture. The destructor replaces them, or a later report
        // would call into a destroyed object.
        observeMissing([this] { ++m_missing; });
        log::observe([this](log::Level, std::string_view line) { m_lines.emplace_back(line); });
    }
    ~LayoutTest() override
    {
        observeMissing({});
        log::observe({});
    }

    std::shared_ptr<PageView> read(std::string_view file = "Page.layout")
    {
        return Layout::read<PageView>(file, m_library, m_files);
    }

    TempFolder m_folder;
    Files m_files;
    LayoutLibrary m_library;
    int m_missing = 0;
    // Log lines of all levels, so a test that expects exactly one must clear the earlier ones.
    std::vector<std::string> m_lines;
};

TEST_F(LayoutTest, CustomClassesBindTheirOwnMembersAndHearTheyWereLoadedChildrenFirst)
{
    const auto page = read();
    ASSERT_NE(page, nullptr);
    ASSERT_NE(page->m_bar, nullptr);
    EXPECT_TRUE(page->m_barBoundFirst);
    EXPECT_EQ(page->m_bar->m_icon->parent(), page->m_bar.get());
    // The pointer is weak, yet lock() succeeds, since the tree still holds the node.
    EXPECT_EQ(page->m_bar->m_level.lock()->tag(), 7);
    EXPECT_EQ(page->m_inner->parent(), page->m_panel.get());
    EXPECT_EQ(loadedOrder(), (std::vector<std::string>{"StatusBar", "PageView"}));
}

TEST_F(LayoutTest, AnIncludeTakesItsOwnAttributesOverThoseOfTheIncludedNode)
{
    const auto page = read();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->m_bar->name(), "bar");
    EXPECT_EQ(page->m_bar->localZOrder(), 5);
    EXPECT_EQ(page->childByName("bar"), page->m_bar.get());
    // The include gives no anchor, so the one in Bar.layout stays.
    EXPECT_EQ(page->m_bar->anchorPoint(), (Vec2{0, 1}));
}

TEST_F(LayoutTest, PositionsAndSizesAreInPointsOrFractionsOfTheParent)
{
    const auto page = read();
    ASSERT_NE(page, nullptr);
    const Size screen = page->contentSize();
    // With an empty screen the fractions below would come to 0 and prove nothing.
    ASSERT_FALSE(screen.empty());
    EXPECT_EQ(page->m_panel->contentSize(), (Size{screen.width / 2, screen.height / 4}));
    EXPECT_EQ(page->m_panel->position(), (Vec2{screen.width / 4, screen.height / 10}));
    // Fractions are of the direct parent: on a 320 x 240 screen the panel is 160 x 60, so the
    // inner node is 80 x 60, and its position of 50%,-20 becomes 80 and -20 points.
    EXPECT_EQ(page->m_inner->contentSize(), (Size{screen.width / 4, screen.height / 4}));
    EXPECT_EQ(page->m_inner->position(), (Vec2{screen.width / 4, -20}));
    EXPECT_EQ(page->m_inner->scaleX(), 2);
    EXPECT_EQ(page->m_inner->scaleY(), -1);
    EXPECT_EQ(page->m_inner->rotation(), 90);
    EXPECT_EQ(page->m_bar->position(), (Vec2{0, screen.height}));
    EXPECT_EQ(page->m_bar->contentSize(), (Size{screen.width, screen.height / 10}));
    EXPECT_EQ(page->m_bar->m_icon->position(), (Vec2{10, screen.height / 20}));
}

TEST_F(LayoutTest, AMemberOfAnotherKindOrAbsentIsReportedAndLeftNull)
{
    const auto page = read();
    ASSERT_NE(page, nullptr);
    // These two mistakes leave the page usable, unlike a broken layout, which gives null. Each is
    // reported once.
    EXPECT_EQ(page->m_wrong, nullptr);
    EXPECT_EQ(page->m_absent, nullptr);
    EXPECT_EQ(m_missing, 2);
    // Finds the first logged line that names the member. With none it gives an empty string, so
    // the checks below fail instead of reading past the end.
    auto line = [this](std::string_view member) {
        const auto found = std::find_if(m_lines.begin(), m_lines.end(), [member](const std::string& text) {
            return text.find(member) != std::string::npos;
        });
        return found == m_lines.end() ? std::string() : *found;
    };
    const std::string wrong = line("mWrong");
    // A wrong kind is reported where the element stands, with the kind found and the kind wanted.
    EXPECT_NE(wrong.find("Page.layout:7:"), std::string::npos) << wrong;
    EXPECT_NE(wrong.find("Sprite"), std::string::npos) << wrong;
    EXPECT_NE(wrong.find("Layer"), std::string::npos) << wrong;
    const std::string absent = line("mAbsent");
    // No element can be named for an absent member, so the line is that of the view that asked for
    // it.
    EXPECT_NE(absent.find("Page.layout:2:"), std::string::npos) << absent;
    EXPECT_NE(absent.find("PageView"), std::string::npos) << absent;
}

TEST_F(LayoutTest, SelectorsCallTheOwnerWhileItLives)
{
    auto page = read();
    ASSERT_NE(page, nullptr);
    auto* first = static_cast<TapNode*>(page->childByName("first"));
    auto* second = static_cast<TapNode*>(page->childByName("second"));
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->opacity(), 128);
    EXPECT_EQ(second->color(), (Color3B{0xe9, 0xc4, 0x6a}));
    // Tapped against the layout order, so the list must show the taps themselves and the right
    // senders.
    second->tap();
    first->tap();
    EXPECT_EQ(page->m_taps, (std::vector<Node*>{second, first}));

    // A button kept past its view calls nobody; it does not keep the view alive either.
    const std::shared_ptr<Node> kept = first->shared_from_this();
    const std::weak_ptr<PageView> gone = page;
    page.reset();
    // Would fail if the callback in the kept button held a shared pointer to the view.
    EXPECT_TRUE(gone.expired());
    static_cast<TapNode&>(*kept).tap();
}

TEST_F(LayoutTest, ABrokenLayoutGivesNullAndOneLineNamingTheFileAndLine)
{
    struct Case {
        std::string_view contents;
        std::string_view where;
    };
    const Case cases[] = {
        {"<layout>\n  <Nodule/>\n</layout>\n", "Broken.layout:2:"},
        {"<layout>\n  <Node class=\"Unknown\"/>\n</layout>\n", "Broken.layout:2:"},
        {"<layout>\n  <Node class=\"StatusBar\">\n    <Node postion=\"1,2\"/>\n  </Node>\n</layout>\n",
         "Broken.layout:3:"},
        {"<layout>\n  <Node size=\"wide,1\"/>\n</layout>\n", "Broken.layout:2:"},
        {"<layout>\n  <Node position=\"nan,inf\"/>\n</layout>\n", "Broken.layout:2:"},
        {"<layout>\n  <Node scale=\"-infinity\"/>\n</layout>\n", "Broken.layout:2:"},
        {"<layout>\n  <Node size=\"1e39,1\"/>\n</layout>\n", "Broken.layout:2:"},
        {"<layout>\n  <Node visible=\"yes\"/>\n</layout>\n", "Broken.layout:2:"},
        {"<layout>\n  <Layer class=\"StatusBar\"/>\n</layout>\n", "Broken.layout:2:"},
        {"<layout>\n  <Node onTap=\"x\"/>\n</layout>\n", "Broken.layout:2:"},
        {"<layout>\n  <Node/>\n  <Node/>\n</layout>\n", "Broken.layout:1:"},
        {"<screen>\n  <Node/>\n</screen>\n", "Broken.layout:1:"},
        {"<layout>\n  <Node>\n    <include file=\"Absent.layout\"/>\n  </Node>\n</layout>\n", "Broken.layout:3:"},
        {"<layout>\n  <Node>\n\n    <include file=\"Broken.layout\"/>\n  </Node>\n</layout>\n", "Broken.layout:4:"},
        {"<layout>\n  <Node>\n    <Node member=\"a\"/>\n    <Node member=\"a\"/>\n  </Node>\n</layout>\n",
         "Broken.layout:4:"},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.contents);
        // One fixture serves all the cases, so the counts start afresh for each.
        m_missing = 0;
        m_lines.clear();
        m_folder.write("Broken.layout", test.contents);
        EXPECT_EQ(Layout::read("Broken.layout", m_library, m_files), nullptr);
        EXPECT_EQ(m_missing, 1);
        ASSERT_EQ(m_lines.size(), 1U);
        EXPECT_NE(m_lines[0].find(test.where), std::string::npos) << m_lines[0];
    }
    // No class was told it was loaded, not even the StatusBar whose only fault was in its child.
    EXPECT_TRUE(loadedOrder().empty());

    m_missing = 0;
    EXPECT_EQ(Layout::read("Absent.layout", m_library, m_files), nullptr);
    EXPECT_EQ(m_missing, 1);
}

TEST_F(LayoutTest, ALayoutThatIsNotXmlIsNamedDamagedOnceWhereverItIsRead)
{
    // Cut short, the file itself and a layout that includes it: one line, and no missing content to end a run.
    m_folder.write("Cut.layout", "<layout>\n  <Node>\n</layout>\n");
    m_folder.write("Whole.layout", "<layout>\n  <Node>\n    <include file=\"Cut.layout\"/>\n  </Node>\n</layout>\n");
    EXPECT_EQ(Layout::read("Cut.layout", m_library, m_files), nullptr);
    EXPECT_EQ(Layout::read("Whole.layout", m_library, m_files), nullptr);
    EXPECT_EQ(m_missing, 0);
    std::vector<std::string> warnings;
    std::copy_if(m_lines.begin(), m_lines.end(), std::back_inserter(warnings),
                 [](const std::string& line) { return line.find("damaged") != std::string::npos; });
    ASSERT_EQ(warnings.size(), 1U);
    EXPECT_NE(warnings[0].find("Cut.layout cannot be read: line 3:"), std::string::npos) << warnings[0];
    // The list is the run's: other tests in this process may have added theirs before.
    std::vector<DamagedFile> damaged;
    for (const DamagedFile& file : damagedFiles()) {
        if (file.file == "Cut.layout" || file.file == "Whole.layout")
            damaged.push_back(file);
    }
    ASSERT_EQ(damaged.size(), 1U);
    EXPECT_EQ(damaged[0].kind, "layout");
    // The damage is put down to the included file, not to Whole.layout, which is well-formed
    // itself.
    EXPECT_EQ(damaged[0].file, "Cut.layout");
}

/// A layout of nodes nested `depth` deep, with `inner` inside the innermost.
std::string nested(int depth, std::string_view inner = {})
{
    // Puts each tag on its own line, so the opening tag of node n stands on line n + 1.
    std::string text = "<layout>\n";
    for (int level = 0; level < depth; ++level)
        text += "<Node>\n";
    text += inner;
    for (int level = 0; level < depth; ++level)
        text += "</Node>\n";
    return text + "</layout>\n";
}

TEST_F(LayoutTest, NodesNestedPastTheBoundMakeTheLayoutDamagedIncludesCounted)
{
    // 64 deep reads, and so does 63 with an include of one more; 10,000 deep would run the reader out of stack.
    m_folder.write("Deepest.layout", nested(64));
    m_folder.write("One.layout", nested(1));
    // The include takes a level of its own: 62 nodes, the include and the node in One.layout make
    // 64.
    m_folder.write("Through.layout", nested(62, "<include file=\"One.layout\"/>\n"));
    m_folder.write("Deeper.layout", nested(10000));
    // One deeper than Through.layout: 63 nodes, the include and the included node make 65, past
    // the bound.
    m_folder.write("Past.layout", nested(63, "<include file=\"One.layout\"/>\n"));
    NodePtr deepest = Layout::read("Deepest.layout", m_library, m_files);
    ASSERT_NE(deepest, nullptr);
    int depth = 0;
    for (const Node* node = deepest.get(); node; node = node->children().empty() ? nullptr : node->children()[0].get())
        ++depth;
    EXPECT_EQ(depth, 64);
    EXPECT_NE(Layout::read("Through.layout", m_library, m_files), nullptr);
    // These two reads give the two warnings checked below, in this order.
    EXPECT_EQ(Layout::read("Deeper.layout", m_library, m_files), nullptr);
    EXPECT_EQ(Layout::read("Past.layout", m_library, m_files), nullptr);
    EXPECT_EQ(m_missing, 0);
    std::vector<std::string> warnings;
    std::copy_if(m_lines.begin(), m_lines.end(), std::back_inserter(warnings),
                 [](const std::string& line) { return line.find("damaged") != std::string::npos; });
    ASSERT_EQ(warnings.size(), 2U);
    EXPECT_NE(warnings[0].find("Deeper.layout cannot be read: Deeper.layout:66: nodes nested more than 64 deep"),
              std::string::npos)
        << warnings[0];
    // The layout asked for is the damaged one, though the node past the bound is in the file it includes.
    EXPECT_NE(warnings[1].find("Past.layout cannot be read: One.layout:2: nodes nested more than 64 deep"),
              std::string::npos)
        << warnings[1];
}

TEST_F(LayoutTest, ARootOfAnotherClassThanAskedGivesNull)
{
    // Bar.layout reads well, but its root is a StatusBar. This counts as missing content, as a
    // broken layout does.
    EXPECT_EQ(Layout::read<PageView>("Bar.layout", m_library, m_files), nullptr);
    EXPECT_EQ(m_missing, 1);
}

using EngineKinds = testing::Headless;

TEST_F(EngineKinds, ReadTheirOwnAttributes)
{
    writePicture("bar.png", {8, 4}, {{255, 0, 0, 255}, {0, 255, 0, 255}, {0, 0, 255, 255}, {255, 255, 255, 255}});
    writeText("Kinds.layout", R"(<layout>
  <ColorLayer color="#2b3154" opacity="200">
    <Sprite name="sprite" picture="bar.png" flipX="true"/>
    <NineSlice name="frame" picture="bar.png" insets="1,1,2,1" size="40,20"/>
    <ProgressBar name="bar" picture="bar.png" direction="bottom-to-top" percentage="40"/>
    <Sprite name="none" picture="absent.png"/>
    <Clip name="clip" size="10,10" clipping="false"/>
  </ColorLayer>
</layout>
)");
    Files files;
    files.addSearchPath(path(""));
    // The layout is found through the local Files; the shared one is pointed at the same folder
    // for the pictures.
    Files::shared().setSearchPaths({path("")});
    int missing = 0;
    observeMissing([&missing] { ++missing; });

    const auto layer = Layout::read<ColorLayer>("Kinds.layout", {}, files);
    // The observer refers to a local count, so it is removed before a failing ASSERT can leave the
    // test. The shared search paths are emptied here for the same reason.
    observeMissing({});
    Files::shared().setSearchPaths({});
    ASSERT_NE(layer, nullptr);
    EXPECT_EQ(layer->color(), (Color3B{0x2b, 0x31, 0x54}));
    EXPECT_EQ(layer->opacity(), 200);

    const auto* sprite = dynamic_cast<Sprite*>(layer->childByName("sprite"));
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->contentSize(), (Size{8, 4}));
    EXPECT_TRUE(sprite->isFlippedX());

    const auto* frame = dynamic_cast<NineSliceSprite*>(layer->childByName("frame"));
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->contentSize(), (Size{40, 20}));
    // The insets come off the 8 x 4 picture: 8 - 1 - 2 = 5 wide and 4 - 1 - 1 = 2 high, starting
    // at 1,1.
    EXPECT_EQ(frame->centre(), (Rect{1, 1, 5, 2}));

    const auto* bar = dynamic_cast<ProgressBar*>(layer->childByName("bar"));
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->percentage(), 40);
    EXPECT_EQ(bar->direction(), ProgressBar::Direction::BottomToTop);
    // The size is that of the whole picture, not of the 40 percent shown.
    EXPECT_EQ(bar->contentSize(), (Size{8, 4}));

    const auto* clip = dynamic_cast<ClipNode*>(layer->childByName("clip"));
    ASSERT_NE(clip, nullptr);
    EXPECT_FALSE(clip->isClippingEnabled());
    EXPECT_EQ(clip->contentSize(), (Size{10, 10}));

    // A missing picture is reported by the caches and leaves an empty node, so the bindings still hold.
    ASSERT_NE(layer->childByName("none"), nullptr);
    EXPECT_EQ(missing, 1);
}

/// A view holding the engine's widgets, as a login screen would.
struct FormView : Layer {
    std::shared_ptr<Label> m_title;
    std::shared_ptr<MenuItem> m_enter;
    std::shared_ptr<ControlButton> m_pick;
    std::shared_ptr<ScrollView> m_list;
    std::shared_ptr<Node> m_row;
    std::shared_ptr<EditBox> m_password;
    std::vector<std::string> m_taps;

    void bind(LayoutBinder& layout)
    {
        layout.member("mTitle", m_title);
        layout.member("mEnter", m_enter);
        layout.member("mPick", m_pick);
        layout.member("mList", m_list);
        layout.member("mRow", m_row);
        layout.member("mPassword", m_password);
        layout.onTap("onEnter", &FormView::onEnterTapped);
        layout.onTap("onPick", &FormView::onPick);
    }
    // Adds the sender's name, so a tap on the node named enter gives "enter enter".
    void onEnterTapped(Node* sender) { m_taps.push_back("enter " + sender->name()); }
    void onPick() { m_taps.emplace_back("pick"); }
};

TEST_F(EngineKinds, WidgetsReadTheirAttributesAndButtonsCallTheirSelectors)
{
    writePicture("button.png", {12, 6}, {{255, 0, 0, 255}, {0, 255, 0, 255}, {0, 0, 255, 255}, {255, 255, 255, 255}});
    writeText("Form.layout", R"(<layout>
  <Layer class="FormView">
    <Label member="mTitle" text="Choose a server" font="Lato" fontSize="30" box="50%,40" align="center" valign="bottom"/>
    <Menu priority="9">
      <MenuItem member="mEnter" name="enter" normal="button.png" onTap="onEnter"/>
    </Menu>
    <ControlButton member="mPick" title="Pick" background="button.png" preferredSize="100,40" onTap="onPick"/>
    <ScrollView member="mList" viewSize="100%,50%" size="100%,200%" direction="vertical">
      <Node member="mRow" position="0,50%"/>
    </ScrollView>
    <EditBox member="mPassword" size="200,40" input="password" maxLength="12" placeholder="Password"/>
  </Layer>
</layout>
)");
    Files files;
    files.addSearchPath(path(""));
    Files::shared().setSearchPaths({path("")});
    LayoutLibrary library;
    library.add<FormView>("FormView");
    const auto form = Layout::read<FormView>("Form.layout", library, files);
    // Set back before the first ASSERT, which could leave the test early with the shared paths
    // still changed.
    Files::shared().setSearchPaths({});
    ASSERT_NE(form, nullptr);
    const Size screen = form->contentSize();

    ASSERT_NE(form->m_title, nullptr);
    EXPECT_EQ(form->m_title->string(), "Choose a server");
    EXPECT_EQ(form->m_title->fontSize(), 30);
    // Half the screen's width but 40 points high: each side of the box takes its own unit.
    EXPECT_EQ(form->m_title->dimensions(), (Size{screen.width / 2, 40}));
    EXPECT_EQ(form->m_title->horizontalAlignment(), TextAlign::Center);
    EXPECT_EQ(form->m_title->verticalAlignment(), TextVAlign::Bottom);

    ASSERT_NE(form->m_enter, nullptr);
    EXPECT_EQ(form->m_enter->contentSize(), (Size{12, 6}));
    ASSERT_NE(dynamic_cast<Menu*>(form->m_enter->parent()), nullptr);
    EXPECT_EQ(static_cast<Menu*>(form->m_enter->parent())->touchPriority(), 9);

    ASSERT_NE(form->m_list, nullptr);
    // A child of the scroll view in the layout goes into its container, not into the view itself.
    EXPECT_EQ(form->m_row->parent(), form->m_list->container());
    // Measured in the container, which is twice the screen's height: on a screen 240 high, 50% of
    // 480 is 240. Against the view, half the screen high, it would be 60.
    EXPECT_EQ(form->m_row->position(), (Vec2{0, screen.height}));

    ASSERT_NE(form->m_password, nullptr);
    EXPECT_EQ(form->m_password->inputFlag(), EditBox::InputFlag::Password);
    EXPECT_EQ(form->m_password->maxLength(), 12);
    EXPECT_EQ(form->m_password->placeholder(), "Password");
    EXPECT_EQ(form->m_password->contentSize(), (Size{200, 40}));

    ASSERT_NE(form->m_pick, nullptr);
    EXPECT_EQ(form->m_pick->title(ControlState::Normal), "Pick");
    form->m_enter->activate();
    form->m_pick->sendActions(ControlEvent::TouchUpInside);
    // Must add nothing: onTap answers to a release inside the button, so two entries are expected
    // and not three.
    form->m_pick->sendActions(ControlEvent::TouchUpOutside);
    EXPECT_EQ(form->m_taps, (std::vector<std::string>{"enter enter", "pick"}));
}

} // namespace
} // namespace zelt
