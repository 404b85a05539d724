#pragma once

namespace zelt {

struct InputEvent;

/// Hands one input to the widgets: pointer phases and the wheel to the touch dispatcher, typing, compositions,
/// pastes and editing keys to the edit box being edited. A press outside that box ends its editing first.
void routeInput(const InputEvent& event);

} // namespace zelt
