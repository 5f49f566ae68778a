// Who takes Enter and Return in a window: a text field made with a message
// of its own sends it and marks its widget with this property, and the
// window's default button leaves the key to a focused widget so marked.
// Sending the message is the field's; pressing the default the window's.
#pragma once

namespace BPrivate {

inline constexpr const char* kInvokesOnReturnProperty = "bInvokesOnReturn";

}  // namespace BPrivate
