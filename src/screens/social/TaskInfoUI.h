#pragma once

#include "engine/Layer.h"
#include "engine/LayoutBinder.h"
#include "engine/Sprite.h"
#include "ui/ModalDialogView.h"
#include "ui/Screen.h"
#include "ui/ScreenView.h"
#include "ui/TableList.h"

#include <memory>
#include <vector>

namespace zelt {

class Quest;
class ItemEquip;

/// The day's quests, claimable first: each row gives what to do, how far it is, what it pays and a button that
/// claims a finished quest or goes to the stage of one under way. An equipment reward opens its information as a
/// piece the player does not own.
class taskInfoUIView : public ScreenView, public ModalDialogDelegate {
public:
    static constexpr int DIALOG_Z = 10;

    static std::shared_ptr<taskInfoUIView> create();
    void bind(LayoutBinder& layout);
    void onLayoutLoaded();

    void onDataUpdate(bool full) override;
    void onButtonBack(Node* sender);
    void itemInfoCallBack(ItemEquip* piece);
    /// A quest's button: claims a finished quest, or goes to the stage of one under way.
    void onStatus(int questId);
    /// Shows the level list on a stage of the quest, when its chapter is open.
    void GetEquip(int kind, int id);
    void dialogDidClick(int, ModalDialogView*) override {}

    TableList* table() const { return m_table.get(); }
    const std::vector<const Quest*>& quests() const { return m_quests; }

private:
    void buildCell(TableViewCell& cell, unsigned index);

    std::shared_ptr<Sprite> mMission;
    std::shared_ptr<Layer> mAction;
    std::shared_ptr<Layer> mAction1;
    std::shared_ptr<TableList> m_table;
    std::vector<const Quest*> m_quests;
    float m_scale = 1;
};

using taskInfoUIViewLoader = ViewLoader<taskInfoUIView>;

/// The quest list's screen object: shown by the home page's quest button, rebuilt by every quest update.
class taskInfoUI : public Screen<taskInfoUIView> {
public:
    static const ScreenDescription DESCRIPTION;
    taskInfoUI() : Screen(DESCRIPTION) {}
};

} // namespace zelt
