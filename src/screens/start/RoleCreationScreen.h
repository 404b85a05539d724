#pragma once

#include "engine/EditBox.h"
#include "engine/Label.h"
#include "engine/Menu.h"
#include "engine/Sprite.h"
#include "ui/Screen.h"

#include <array>

namespace zelt {

/// A starting hero the new player can choose: its card, its caption and its row of the hero table.
struct StartingHero {
    const char* card;
    const char* caption;
    int heroId;
};

/// Where a new player picks one of three starting heroes, types or draws a role name, and creates the role.
class selectRoleView : public BaseView, public EditBoxDelegate {
public:
    static constexpr std::array<StartingHero, 3> HEROES{{
        {"zhp_feng.png", "QV_TXT_Creat_feng.png", 5},
        {"zhp_xiao.png", "QV_TXT_Creat_xiao.png", 44},
        {"zhp_pai.png", "QV_TXT_Creat_pai.png", 16},
    }};
    static constexpr int NAME_LABEL_TAG = 1201;
    static constexpr const char* STAGE_NAME = "role-stage";
    static constexpr int NAME_CHARACTERS = 16;
    /// How long a creation request holds the enter button off.
    static constexpr float REQUEST_PAUSE = 2.0f;

    static std::shared_ptr<selectRoleView> create();
    bool init();

    void selectRole(int card);
    void menuCloseCallback(Node* sender);
    void onButtonRandomName(Node* sender);
    void onClick(float dt);
    /// The longest start of `name` of at most `bytes` bytes that ends between two characters.
    static std::string wholeCharacters(std::string_view name, size_t bytes);

    void editBoxEditingDidBegin(EditBox& box) override;
    void editBoxEditingDidEnd(EditBox& box) override;
    void editBoxTextChanged(EditBox&, const std::string&) override {}
    void editBoxReturn(EditBox& box) override;

    Label* nameLabel() const { return m_name.get(); }
    EditBox* nameBox() const { return m_box.get(); }
    Sprite* highlight() const { return m_highlight.get(); }
    Sprite* caption() const { return m_caption.get(); }

private:
    void buildButtons(Menu& menu);
    void buildName(Menu& menu);

    std::shared_ptr<EditBox> m_box;
    std::shared_ptr<Label> m_name;
    std::shared_ptr<MenuItem> m_enter;
    std::shared_ptr<Sprite> m_highlight;
    std::shared_ptr<Sprite> m_caption;
    /// Where the selection frame stands on each card: round the card's body.
    std::array<Vec2, HEROES.size()> m_framePoints{};
};

/// Shown by run state 3, hidden when the main page shows.
class selectRoleUi : public Screen<selectRoleView> {
public:
    static const ScreenDescription description;
    selectRoleUi() : Screen(description) {}

    void OnGameEvent(const tGameEventData* event) override;
    /// Sends the creation request with the chosen hero; the role name travels from the login data.
    void onEnterClick();
};

ScreenFactory roleCreationScreen();

} // namespace zelt
