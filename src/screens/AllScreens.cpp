/*
 * Gathers the screen factories from all the screen headers into one list, which is the single
 * place where the game's screens are enumerated. It holds no state: each call to allScreens builds
 * a fresh list by calling every factory function in turn. The functions come from the headers
 * included below, several of which supply more than one screen.
 */
#include "screens/AllScreens.h"

#include "screens/activity/AchievementNewUI.h"
#include "screens/activity/AdventureScreens.h"
#include "screens/activity/CollectionToActivitiesUI.h"
#include "screens/activity/SecretStoreUI.h"
#include "screens/activity/rechargeUI.h"
#include "screens/battle/BattleFieldUI.h"
#include "screens/campaign/FightResultUI.h"
#include "screens/campaign/LevelListUI.h"
#include "screens/equipment/EquipmentScreens.h"
#include "screens/hero/GainHeroUI.h"
#include "screens/hero/HeroBookUI.h"
#include "screens/hero/HeroCardZhaoUI.h"
#include "screens/hero/HeroInfoUI.h"
#include "screens/hero/HeroToAllOperateUI.h"
#include "screens/hero/HeroToEvolveUI.h"
#include "screens/hero/HeroToInheritUI.h"
#include "screens/hero/HeroToJinJieUI.h"
#include "screens/hero/HeroTrainPropertyUI.h"
#include "screens/hero/HeroTrainUI.h"
#include "screens/hero/HeroUpgradeUI.h"
#include "screens/home/HomeScreens.h"
#include "screens/home/PanelScreens.h"
#include "screens/social/SocialScreens.h"
#include "screens/start/StartScreens.h"
#include "ui/KitScreens.h"

namespace zelt {

ScreenList allScreens()
{
    // One screen a line, in the registry's order.
    // clang-format off
    return {
        busyOverlayScreen(),
        introStoryScreen(),
        modalDialogScreen(),
        logoScreen(),
        roleCreationScreen(),
        loginScreen(),
        mainPageScreen(),
        battleFieldScreen(),
        settingScreen(),
        levelListScreen(),
        fightResultScreen(),
        tipScreen(),
        userInfoScreen(),
        noticeScreen(),
        updateScreen(),
        accountScreen(),
        placardScreen(),
        giftDetailScreen(),
        rankListScreen(),
        otherHeroInfoScreen(),
        taskInfoScreen(),
        teamListScreen(),
        userUpgradeScreen(),
        vipPrivilegeScreen(),
        heroRosterScreen(),
        heroInfoScreen(),
        heroUpgradeScreen(),
        heroEvolveScreen(),
        heroRankUpScreen(),
        heroInheritScreen(),
        heroInheritListScreen(),
        heroSourcesScreen(),
        heroRecruitScreen(),
        heroBookScreen(),
        chatMessageScreen(),
        messageScreen(),
        activityCentreScreen(),
        secretStoreScreen(),
        rechargeScreen(),
        achievementScreen(),
        activityQiYuScreen(),
        activityQiYuZeiScreen(),
        warTreeScreen(),
        convoyScreen(),
        heroTrainScreen(),
        heroTrainPropertyScreen(),
        equipmentListScreen(),
        equipmentUpgradeScreen(),
        equipmentStrengthenScreen(),
        equipmentPickerScreen(),
        equipmentInfoScreen(),
        bagScreen(),
    };
    // clang-format on
}

} // namespace zelt
