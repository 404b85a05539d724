#pragma once

#include "engine/Label.h"
#include "engine/Layer.h"
#include "engine/LayoutBinder.h"
#include "engine/MenuItem.h"
#include "ui/Screen.h"
#include "ui/ScreenView.h"
#include "ui/ScrollList.h"
#include "ui/TabGroup.h"

#include <map>
#include <memory>
#include <vector>

namespace zelt {

class Message;

/// Which tab a mail belongs to: the general tab holds other players' mail and system mail of any sub-type but 1
/// and 2, the battle tab system mail of sub-types 1 and 2, and the reports tab the attack reports, the revenge list.
enum class MailList { General, Battle, Revenge, None };
MailList mailListOf(int type, int subType);

/// An amount as the mail's attachments show it: 999, 1.50K, 2W, 2.50Y (the units are language texts).
std::string mailAmount(int amount);

/// The mailbox: a general, a battle and a reports tab of mails, newest unread first; a tapped mail opens in a panel
/// with its attachments, each named, which it gives when it is read; open all, delete one and delete all, grey while
/// the tab holds nothing for them. An attack report's row offers revenge: a robbery of the robber's war tree, once a
/// report, whose fight returns to the reports; a report whose revenge was taken says so and its Revenge turns grey.
class MessageUIView : public ScreenView {
public:
    static constexpr int USER_DATA_BASE = 200;
    static constexpr int DETAIL_Z = 999999;
    static constexpr int SLOT_TAGS[4] = {1000, 1001, 1002, 1003};

    static std::shared_ptr<MessageUIView> create();
    void bind(LayoutBinder& layout);
    void onLayoutLoaded();

    void onDataUpdate(bool full) override;
    void allOpen(Node* sender);
    void allDelete(Node* sender);
    void reportTab(Node* sender);
    void onButtonAll(Node* sender);
    void onButtonFight(Node* sender);
    void onButtonMsgClose(Node* sender);
    void onButtonMsgRevenge(Node* sender);
    void onButtonClose(Node* sender);

    int selectedTab() const { return m_tabs.current(); }
    bool listMode() const { return m_listMode; }
    const std::vector<Message*>& list(MailList which) const { return m_lists[static_cast<size_t>(which)]; }
    ScrollList* scroll() const { return m_scroll.get(); }
    Node* detailPanel() const { return mNodeMsgCntNode.get(); }

private:
    const std::vector<Message*>& currentList() const;
    void selectTab(int tab);
    void buildRow(Node& layer, Menu& menu, const Message& mail, int row, float layerHeight);
    void openMail(int userData);
    void deleteMail(int userData);
    void fillDetail(const Message& mail);
    void addAttachment(int slot, const std::string& picture, const std::string& badge, const std::string& name);

    std::shared_ptr<MenuItem> nMessageAll;
    std::shared_ptr<MenuItem> nMessageBat;
    std::shared_ptr<MenuItem> nMessageRep;
    std::shared_ptr<MenuItem> mButtonAll;
    std::shared_ptr<MenuItem> mButtonFight;
    std::shared_ptr<Node> mNodeMsgCntNode;
    std::shared_ptr<Label> mMsgSender;
    std::shared_ptr<Label> mMsgTitle;
    std::shared_ptr<Label> mMsgTime;
    std::shared_ptr<Label> mMsgContent;
    std::shared_ptr<Layer> mAction;
    std::shared_ptr<Layer> mAction1;

    TabGroup m_tabs;
    std::shared_ptr<ScrollList> m_scroll;
    std::vector<Message*> m_mails;
    std::vector<Message*> m_lists[3];
    std::map<int, std::weak_ptr<Node>> m_highlights;
    bool m_listMode = true;
    /// The open mail's server index; -1 in list mode.
    int m_openIndex = -1;
    float m_scale = 1;
};

using MessageUIViewLoader = ViewLoader<MessageUIView>;

/// The mail screen object: shown by its event (hidden by it with "close"), rebuilt by every new mailbox.
class MessageUI : public Screen<MessageUIView> {
public:
    static const ScreenDescription DESCRIPTION;
    MessageUI() : Screen(DESCRIPTION) {}
};

} // namespace zelt
