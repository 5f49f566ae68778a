// The shell's message codes, four characters each: what the main window and
// the notch-factor window handle, and the set of commands each form's
// button and context menu send. Views take their codes from here, so that
// none needs its window's header; who handles a code is the windows'
// business.
#pragma once

#include "platform/SupportDefs.h"

// The main window's: the button, the menu items, the context menu and the
// shortcuts. A model's own item sends the code its value carries
// (NotchModel::menuCommand).
enum : uint32 {
  MSG_CALCULATE = 'Calc',
  MSG_ABOUT_MODELS = 'mnam',
  MSG_ABOUT = 'mnab',
  MSG_COPY_RESULT = 'cpyr',
  MSG_COPY_CHART = 'cpyc',
  MSG_SAVE_CHART = 'savc',
  MSG_CLEAR_CHART = 'clrc',
  MSG_OPEN_NOTCH_WINDOW = 'mnkf',
};

// The notch-factor window's.
enum : uint32 {
  // From the main window: a result, with "r/d", "D/d" and "Kt" (doubles, Kt
  // as the model computed it) and "model" (string, the model's identity).
  MSG_NOTCH_KT_RESULT = 'NKtr',
  // From the main window: another model is chosen ("model"); its result is
  // gone.
  MSG_NOTCH_KT_CLEARED = 'NKtc',
  // From the main window: show the window and bring it to the front.
  MSG_NOTCH_ACTIVATE = 'NKac',
  // The form, the Units menu, the context menu and the shortcut.
  MSG_NOTCH_CALCULATE = 'NKca',
  MSG_NOTCH_UNITS_MILLIMETRE = 'NKum',
  MSG_NOTCH_UNITS_INCH = 'NKui',
  MSG_NOTCH_COPY_RESULT = 'NKcr',
  MSG_NOTCH_COPY_CHART = 'NKcc',
  MSG_NOTCH_SAVE_CHART = 'NKsv',
  // Ctrl+Q: the whole program ends.
  MSG_NOTCH_QUIT_APPLICATION = 'NKqa',
};

// What a form's Calculate! and its context menu's items send; a form whose
// chart keeps no pile has no Clear chart (0).
struct FormCommands {
  uint32 calculate;
  uint32 copyResult;
  uint32 copyChart;
  uint32 saveChart;
  uint32 clearChart = 0;
};

inline constexpr FormCommands kMainFormCommands = {MSG_CALCULATE, MSG_COPY_RESULT, MSG_COPY_CHART,
                                                   MSG_SAVE_CHART, MSG_CLEAR_CHART};
inline constexpr FormCommands kNotchFormCommands = {MSG_NOTCH_CALCULATE, MSG_NOTCH_COPY_RESULT,
                                                    MSG_NOTCH_COPY_CHART, MSG_NOTCH_SAVE_CHART};
