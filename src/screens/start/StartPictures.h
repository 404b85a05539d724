#pragma once

#include "engine/Node.h"
#include "ui/Kit.h"

#include <algorithm>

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

/// The start-up screens' pictures are drawn for 768x1024: a part of the window's frame is scaled by the window's
/// width and height each on its own.
inline void scaleToWindow(Node& node)
{
    const Size window = kit::windowSize();
    node.setScale(window.width / 768, window.height / 1024);
}

inline constexpr const char* BACKDROP_NAME = "backdrop";

/// A full-window background drawn for 768x1024 covers the window with one scale, so that its moon stays round;
/// a window of another shape cuts it at two sides rather than stretching it.
inline void coverWindow(Node& node)
{
    node.setName(BACKDROP_NAME);
    const Size window = kit::windowSize();
    const Size drawn = node.contentSize();
    if (drawn.width <= 0 || drawn.height <= 0)
        return;
    node.setScale(std::max(window.width / drawn.width, window.height / drawn.height));
}

} // namespace zelt
