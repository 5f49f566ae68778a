// Constants of the interface kit: resizing modes and flags of views, window
// types and flags, box borders and font masks. The values are the classic ones
// where the application relies on them (B_FOLLOW_LEFT | B_FOLLOW_TOP is 0x1212).
#pragma once

#include "platform/SupportDefs.h"

// Resizing modes. Windows of this kit are not resizable, so a view keeps its
// frame and the modes are accepted and not used.
constexpr uint32 B_FOLLOW_NONE = 0;
constexpr uint32 B_FOLLOW_LEFT = 0x1012;
constexpr uint32 B_FOLLOW_TOP = 0x0200;
constexpr uint32 B_FOLLOW_LEFT_RIGHT = 0x1014;
constexpr uint32 B_FOLLOW_ALL_SIDES = 0x1234;

// View flags.
constexpr uint32 B_FULL_UPDATE_ON_RESIZE = 0x80000000u;
constexpr uint32 B_WILL_DRAW = 0x20000000u;
constexpr uint32 B_NAVIGABLE = 0x02000000u;
constexpr uint32 B_FRAME_EVENTS = 0x04000000u;
constexpr uint32 B_NAVIGABLE_JUMP = 0x08000000u;

// The pointer over a view: what MouseMoved's transit says, and the event
// mask (SetEventMask) by which a view asks for its moves at all.
enum { B_ENTERED_VIEW = 0, B_INSIDE_VIEW = 1, B_EXITED_VIEW = 2 };
constexpr uint32 B_POINTER_EVENTS = 0x00000001u;
constexpr uint32 B_MOUSE_MOVED = '_MMV';

// Windows.
enum window_type { B_UNTYPED_WINDOW = 0, B_TITLED_WINDOW = 1 };
constexpr uint32 B_NOT_RESIZABLE = 0x00000002u;
constexpr uint32 B_CURRENT_WORKSPACE = 0;

// Modifier keys of a window shortcut. The command key is Ctrl on this
// platform.
constexpr uint32 B_SHIFT_KEY = 0x00000001u;
constexpr uint32 B_COMMAND_KEY = 0x00000002u;

// Borders of a box.
enum border_style { B_PLAIN_BORDER = 0, B_FANCY_BORDER = 1, B_NO_BORDER = 2 };

// Menus.
enum menu_layout { B_ITEMS_IN_ROW = 0, B_ITEMS_IN_COLUMN = 1 };

// Font attributes for SetFont masks.
constexpr uint32 B_FONT_FAMILY_AND_STYLE = 0x001;
constexpr uint32 B_FONT_SIZE = 0x002;
constexpr uint32 B_FONT_FACE = 0x004;
constexpr uint32 B_FONT_ALL = 0x1FF;

// Font faces.
constexpr uint16 B_REGULAR_FACE = 0x01;
constexpr uint16 B_BOLD_FACE = 0x02;
