#pragma once

namespace zelt::entry {

/// Whether the store plays its entry animation on its next view load; the store clears it when it does. Every
/// tap that the navigation bar accepts sets it.
inline bool storeFirst = false;
/// The same for the hero line-up, set when the bar opens it.
inline bool teamListFirst = false;

} // namespace zelt::entry
