#include "ui/KitScreens.h"

#include "ui/ModalDialogViewUI.h"
#include "ui/NoticeUi.h"
#include "ui/TipUi.h"

namespace zelt {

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
    return {modalDialogScreen(), tipScreen(), noticeScreen()};
}

} // namespace zelt
