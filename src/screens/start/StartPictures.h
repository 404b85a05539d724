#pragma once

#include "engine/Node.h"
#include "ui/Kit.h"

namespace zelt {

namespace StartPicture {

// The pictures of the start-up screens, by the names the content publishes them under.
inline constexpr const char* Splash = "login-ipad.png";
inline constexpr const char* EnterButton = "loginenterhover.png";
inline constexpr const char* FirstRunMessage = "n_login_load_tip.png";
inline constexpr const char* UpdateMessage = "n_login_upg_tip.png";
inline constexpr const char* UpdateBar = "n_login_upg_bg.png";
inline constexpr const char* UpdateFill = "n_login_upg_prog.png";
inline constexpr const char* ServerPanel = "n_login_svr_sel.png";
inline constexpr const char* RecentRow = "n_login_svr_spe.png";
inline constexpr const char* RecentButton = "m_guide_mask.png";
inline constexpr const char* FullBadge = "n_login_svr_full.png";
inline constexpr const char* RecommendedBadge = "n_login_svr_rmd.png";
inline constexpr const char* StoppedBadge = "n_login_svr_stop.png";
inline constexpr const char* EditBoxBackground = "n_op_0.png";

} // namespace StartPicture

/// The backgrounds of the start-up screens are drawn for 768x1024 and stretched over the window.
inline void scaleToWindow(Node& node)
{
    const Size window = kit::windowSize();
    node.setScale(window.width / 768, window.height / 1024);
}

} // namespace zelt
