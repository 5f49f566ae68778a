// The shell's message codes, four characters each: what the main window, the
// notch-factor window and the safety-factor window handle, and the set of commands each form's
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
  MSG_OPEN_SAFETY_WINDOW = 'mnsf',
  // From a window that designs (the notch-factor window's or the
  // safety-factor window's Smallest r): a designed section. "r/d" and "D/d"
  // (strings) are the texts for the two fields, "model" (string) the model
  // they were designed under, "design" (string, kKfDesign or kSafetyDesign)
  // the factor designed for and "target" (double) its target. The window
  // sets both texts and presses Calculate! as the user would; it drops a
  // design for a model no longer chosen. The result message it then sends
  // carries "design" and "target" on, so that each window knows which
  // result its own design produced.
  MSG_CALCULATE_DESIGN = 'Cdsg',
  // The File menu and its keys.
  MSG_OPEN_CALCULATION = 'fopn',
  MSG_SAVE_CALCULATION = 'fsav',
  MSG_SAVE_CALCULATION_AS = 'fsas',
  // File > Save report as PDF…: the main result's report through the save panel.
  MSG_SAVE_REPORT_PDF = 'frpd',
  // File > Print report…: the same report through the print dialog.
  MSG_PRINT_REPORT = 'frpr',
  // Opens the file "path" (string) names, as the command line asks.
  MSG_OPEN_CALCULATION_FILE = 'fopf',
  // After an opened file's texts are in place (and the repaint a change of
  // model asks for has run): Calculate! in every window, as saved.
  MSG_CALCULATE_OPENED = 'fcal',
};

// The values of a design's "design": which factor, and so which window's.
inline constexpr const char* kKfDesign = "Kf";
inline constexpr const char* kSafetyDesign = "n";

// The notch-factor window's.
enum : uint32 {
  // From the main window: a result, with "r/d", "D/d" and "Kt" (doubles, Kt
  // as the model computed it) and "model" (string, the model's identity);
  // "design" (string) and "target" (double) when a design produced it
  // (MSG_CALCULATE_DESIGN).
  MSG_NOTCH_KT_RESULT = 'NKtr',
  // From the main window: another model is chosen ("model"); its result is
  // gone.
  MSG_NOTCH_KT_CLEARED = 'NKtc',
  // From the main window: show the window and bring it to the front.
  MSG_NOTCH_ACTIVATE = 'NKac',
  // The form, the Units menu, the context menu and the shortcut.
  MSG_NOTCH_CALCULATE = 'NKca',
  // "Smallest r", and Return in the target Kf field.
  MSG_NOTCH_SMALLEST_RADIUS = 'NKsr',
  MSG_NOTCH_UNITS_MILLIMETRE = 'NKum',
  MSG_NOTCH_UNITS_INCH = 'NKui',
  MSG_NOTCH_COPY_RESULT = 'NKcr',
  MSG_NOTCH_COPY_CHART = 'NKcc',
  MSG_NOTCH_SAVE_CHART = 'NKsv',
  // Ctrl+Q: the whole program ends.
  MSG_NOTCH_QUIT_APPLICATION = 'NKqa',
};

// The safety-factor window's. The main window sends it the notch-factor
// window's result and clear messages (MSG_NOTCH_KT_RESULT, MSG_NOTCH_KT_CLEARED):
// the same notch, named by the same model identity.
enum : uint32 {
  // From the main window: show the window and bring it to the front.
  MSG_SAFETY_ACTIVATE = 'SFac',
  // The form, the Units and Criterion menus, the context menu and the
  // shortcut. A Criterion item carries "criterion" (int32, its index in
  // kCriteria).
  MSG_SAFETY_CALCULATE = 'SFca',
  MSG_SAFETY_UNITS_MILLIMETRE = 'SFum',
  MSG_SAFETY_UNITS_INCH = 'SFui',
  MSG_SAFETY_CRITERION = 'SFcr',
  // "Smallest r" (and Return in the target n field), "Smallest d".
  MSG_SAFETY_SMALLEST_RADIUS = 'SFsr',
  MSG_SAFETY_SMALLEST_DIAMETER = 'SFsd',
  MSG_SAFETY_COPY_RESULT = 'SFcp',
  MSG_SAFETY_COPY_CHART = 'SFcc',
  MSG_SAFETY_SAVE_CHART = 'SFsv',
  // Ctrl+Q: the whole program ends.
  MSG_SAFETY_QUIT_APPLICATION = 'SFqa',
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
inline constexpr FormCommands kSafetyFormCommands = {MSG_SAFETY_CALCULATE, MSG_SAFETY_COPY_RESULT,
                                                     MSG_SAFETY_COPY_CHART, MSG_SAFETY_SAVE_CHART};
