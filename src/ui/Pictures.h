#pragma once

namespace zelt::Picture {

// The pictures the widget kit builds from, by the names the content publishes them under.
inline constexpr const char* DialogPanel = "QV_common_tipsBG.png";
inline constexpr const char* TextFrame = "QV_FightCountBg.png";
inline constexpr const char* TipTitle = "QV_Txt_TipTitle.png";
inline constexpr const char* BuyTitle = "QV_Txt_BuyTitle.png";
inline constexpr const char* GiftTitle = "QV_Txt_LiBao.png";
inline constexpr const char* ButtonNormal = "QV_ComTwoBtn_Nor.png";
inline constexpr const char* ButtonPressed = "QV_ComTwoBtn_Sel.png";
/// A button that only says why it cannot be used now.
inline constexpr const char* ButtonGrey = "QV_ComTwoBtn_Gray.png";
inline constexpr const char* Confirm = "QV_TXT_Sure.png";
inline constexpr const char* Back = "QV_Txt_FanHui.png";
inline constexpr const char* TipBackground = "tipdlg.png";
inline constexpr const char* Connecting = "connect_back.png";

} // namespace zelt::Picture
