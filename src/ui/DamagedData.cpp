/*
 * Gathers the files found damaged in the game's data and shows the player a panel that names them.
 * The list starts with the database's damaged tables and takes in the other damaged files without
 * repeats, leaving sounds out. Holding the player turns a fresh list into the panel's sentence and
 * puts it on the running scene in place of an earlier hold.
 */
#include "ui/DamagedData.h"

#include "base/Missing.h"
#include "engine/Files.h"
#include "services/DataBaseSystem.h"
#include "ui/Kit.h"
#include "ui/Pictures.h"
#include "ui/SceneManger.h"

#include <fmt/format.h>

#include <algorithm>
#include <string_view>

namespace zelt {
namespace {

constexpr const char* HEADING = "The game's data is damaged";
// The text sizes, the padding and the gap are multiplied by kit::uiScale() when used; PANEL_WIDTH
// is a fraction of the window's width.
constexpr float HEADING_SIZE = 30;
constexpr float BODY_SIZE = 22;
constexpr float PANEL_WIDTH = 0.84f;
constexpr float PADDING = 28;
constexpr float GAP = 14;
constexpr const char* NOTICE_NAME = "damaged-data";
constexpr const char* HOLD_NAME = "damaged-data-hold";

/// A picture that is the texture of a sheet: the same name with the sheet's ".plist" is published beside it.
bool isSheetTexture(std::string_view file)
{
    for (const std::string_view suffix : {".pvr.ccz", ".png"})
        if (file.ends_with(suffix)) {
            // For "map.pvr.ccz" the 8 letters of the suffix are cut off and "map.plist" is looked
            // for. A picture without such a neighbour stands alone.
            const std::string sheet = std::string(file.substr(0, file.size() - suffix.size())) + ".plist";
            return Files::shared().exists(sheet);
        }
    return false;
}

std::string joined(const std::vector<std::string>& files)
{
    std::string names;
    // Gives "a", "a and b" or "a, b and c": the first name gets no separator, and the last of
    // several gets " and ". No files give an empty text.
    for (size_t index = 0; index < files.size(); ++index)
        names += (index == 0 ? "" : index + 1 == files.size() ? " and " : ", ") + files[index];
    return names;
}

} // namespace

std::vector<std::string> damagedTables()
{
    const DataBaseSystem* tables = DataBaseSystem::GetSingleton();
    return tables ? tables->damagedTables() : std::vector<std::string>{};
}

std::vector<std::string> damagedData()
{
    // Tables come from the database alone, so records of kind "table" are passed over below. The
    // search through the list keeps a file recorded twice from being named twice.
    std::vector<std::string> files = damagedTables();
    for (const DamagedFile& damaged : damagedFiles())
        if (damaged.kind != "table" && damaged.kind != "sound" &&
            std::find(files.begin(), files.end(), damaged.file) == files.end())
            files.push_back(damaged.file);
    return files;
}

bool screensDamaged()
{
    const auto found = damagedFiles();
    return std::any_of(found.begin(), found.end(), [](const DamagedFile& damaged) {
        return damaged.kind == "sheet" || damaged.kind == "layout" ||
               (damaged.kind == "picture" && isSheetTexture(damaged.file));
    });
}

NodePtr damagedDataNotice(const std::vector<std::string>& files)
{
    const Size window = kit::windowSize();
    const float scale = kit::uiScale();
    const float width = window.width * PANEL_WIDTH;
    const float inner = width - 2 * PADDING * scale;

    auto heading = kit::label(HEADING, HEADING_SIZE * scale, kit::GOLD, kit::BOLD_FONT);
    auto body = kit::label(fmt::format("{} cannot be read, so the game cannot go on. Install the game again, or take "
                                       "your own copy out of overrides/ in the game's data folder.",
                                       joined(files)),
                           BODY_SIZE * scale);
    // The wrapping width must be set before the height is worked out below, because the wrapped
    // text decides how tall the panel is.
    body->setDimensions({inner, 0});
    body->setHorizontalAlignment(TextAlign::Center);
    // At scale 1, a heading 36 high and a body 80 high give 56 + 36 + 14 + 80 = 186.
    const float height = 2 * PADDING * scale + heading->contentSize().height + GAP * scale + body->contentSize().height;

    auto notice = Node::create();
    notice->setName(NOTICE_NAME);
    notice->setContentSize({width, height});
    notice->setAnchorPoint({0.5f, 0.5f});
    notice->setPosition(window.width / 2, window.height / 2);
    if (auto panel = kit::stretched(Picture::TipBackground, kit::PANEL_INSETS)) {
        panel->setContentSize({width, height});
        panel->setPosition(width / 2, height / 2);
        notice->addChild(panel, 0);
    }
    heading->setAnchorPoint({0.5f, 1});
    heading->setPosition(width / 2, height - PADDING * scale);
    notice->addChild(heading, 1);
    body->setAnchorPoint({0.5f, 0});
    body->setPosition(width / 2, PADDING * scale);
    notice->addChild(body, 1);
    return notice;
}

void holdForDamagedData()
{
    SceneManger* scenes = SceneManger::GetSingleton();
    const ScenePtr scene = scenes ? scenes->GetCurrentScene() : nullptr;
    if (!scene)
        return;
    // The earlier hold is found by its name and taken off first, so that notices do not pile up
    // when more damage is found.
    if (Node* shown = scene->childByName(HOLD_NAME))
        scenes->RemoveChildFormScene(shown, true);
    auto hold = Node::create();
    hold->setName(HOLD_NAME);
    hold->setContentSize(kit::windowSize());
    kit::shadeBehind(*hold);
    hold->addChild(damagedDataNotice(damagedData()), 1);
    scenes->AddChildToScene(hold, true, true);
}

} // namespace zelt
