/*
 * Draws a table, two edit boxes, a button and a pressed menu item in one frame, then counts pixels
 * that differ from the ground to see whether clipped content stays inside its box. The stage
 * supplies the scene, the touches and the pixel count. Everything has to be placed, scrolled,
 * typed and pressed before the frame is drawn, because the checks read that frame.
 */
#include "WidgetStage.h"
#include "engine/ControlButton.h"
#include "engine/EditBox.h"
#include "engine/Label.h"
#include "engine/Menu.h"
#include "engine/TableView.h"

#include <gtest/gtest.h>

#include <string>

namespace zelt {
namespace {

/// Thirty rows of a gold-edged strip and a caption.
struct Stages : TableViewDataSource {
    // Rows are 34 high and their strips 32, which leaves a gap of ground between them. The test's
    // scroll of 51 is one and a half rows.
    Size cellSizeForTable(TableView&) override { return {150, 34}; }
    unsigned numberOfCellsInTableView(TableView&) override { return 30; }
    // Builds a cell's children only when the table has none to reuse; the caption is rewritten
    // either way, or a reused cell would show its former row.
    TableViewCellPtr tableCellAtIndex(TableView& table, unsigned index) override
    {
        auto cell = table.dequeueCell();
        if (!cell) {
            cell = TableViewCell::create();
            cell->addChild(ColorLayer::create({233, 196, 106, 255}, Size{150, 32}));
            // Inset by one point on each side, 148 x 30 within 150 x 32, so the gold layer beneath
            // shows as an edge. Tag 2 is for finding it again, as tag 1 is for the caption.
            cell->addChild(ColorLayer::create({24, 28, 51, 255}, Size{148, 30}), 0, 2);
            cell->childByTag(2)->setPosition(1, 1);
            auto caption = Label::create({}, "Lato-Bold", 14);
            caption->setColor({244, 236, 216});
            caption->setPosition(75, 16);
            cell->addChild(caption, 1, 1);
        }
        static_cast<Label*>(cell->childByTag(1))->setString("1-" + std::to_string(index + 1) + " Forest Edge");
        return cell;
    }
};

using WidgetDrawing = testing::DrawingStage;

TEST_F(WidgetDrawing, ListsAndFieldsDrawOnlyInsideTheirBoxes)
{
    auto stages = std::make_shared<Stages>();
    auto table = TableView::create(stages, {150, 120});
    table->setPosition(10, 100);
    scene->addChild(table);
    // Halfway into a row, so that rows are cut at both edges of the window.
    table->setContentOffset({0, table->contentOffset().y + 51});

    auto name = EditBox::create({130, 26}, ColorLayer::create({24, 28, 51, 255}));
    name->setPlaceholder("Your name");
    name->setPosition(245, 200);
    scene->addChild(name);
    auto chat = EditBox::create({130, 26}, ColorLayer::create({24, 28, 51, 255}));
    chat->setFont("Lato", 16);
    chat->setPosition(245, 160);
    scene->addChild(chat);
    chat->beginEditing();
    chat->insertText("anyone beaten the Ashen Gate yet?");

    auto fight = ControlButton::create("Fight", "Lato-Bold", 18, ColorLayer::create({233, 196, 106, 255}));
    fight->setTitleColor(ControlState::Normal, {43, 49, 84});
    fight->setPosition(245, 110);
    scene->addChild(fight);

    // The normal image has the colour of the ground, so the gold one stands out only while the
    // item is pressed.
    auto sweep = MenuItemImage::create(ColorLayer::create({43, 49, 84, 255}, Size{80, 26}),
                                       ColorLayer::create({233, 196, 106, 255}, Size{80, 26}));
    auto caption = Label::create("Sweep", "Lato-Bold", 16);
    caption->setPosition(40, 13);
    sweep->addChild(caption, 1);
    sweep->setPosition(245, 60);
    scene->addChild(Menu::create({sweep}));
    touches().began(0, {245, 60}); // shown pressed

    frames(1);
    keep("widgets.png");
    const Rect window = table->viewRect();
    // Guards the two checks below, which an empty table would pass as well. At two pixels to the
    // point the window covers 300 x 240 pixels.
    EXPECT_GT(inkIn(window), 1000);
    EXPECT_EQ(inkIn(Rect(window.minX(), window.maxY(), window.size.width, 20)), 0) << "rows spill above the window";
    EXPECT_EQ(inkIn(Rect(window.minX(), window.minY() - 20, window.size.width, 20)), 0) << "rows spill below it";
    const Rect box = chat->boundingBox();
    EXPECT_EQ(inkIn(Rect(box.minX() - 20, box.minY(), 20, box.size.height)), 0) << "typing spills out of the box";
    EXPECT_GT(inkIn(name->boundingBox()), 200);
    // The press was held through the frame, and the dispatcher is shared, so the touch must not
    // stay open.
    touches().cancelAll();
}

} // namespace
} // namespace zelt
