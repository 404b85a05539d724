/*
 * Supplies factories for the kit's own screens. A screen is built only when its factory is called,
 * and the order in kitScreens is the order in which the registry gets them.
 */
#include "ui/KitScreens.h"

#include "ui/DynamicLoading.h"
#include "ui/ModalDialogViewUI.h"
#include "ui/NoticeUi.h"
#include "ui/TipUi.h"

namespace zelt {

ScreenFactory busyOverlayScreen()
{
    return [] { return std::make_unique<DynamicLoadingUI>(); };
}

ScreenFactory modalDialogScreen()
{
    return [] { return std::make_unique<ModalDialogViewUI>(); };
}

ScreenFactory tipScreen()
{
    return [] { return std::make_unique<TipUi>(); };
}

ScreenFactory noticeScreen()
{
    return [] { return std::make_unique<NoticeUi>(); };
}

ScreenList kitScreens()
{
    return {busyOverlayScreen(), modalDialogScreen(), tipScreen(), noticeScreen()};
}

} // namespace zelt
