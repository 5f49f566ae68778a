// Whether ending Tarvex must first ask the main window, which may want to
// ask the user about unsaved changes to the calculation file it keeps. The
// main window sets it once a calculation has been opened or saved (and
// clears it once the question is answered); the application reads it on
// every quit request. Any thread.
#pragma once

void SetQuitAsksMainWindow(bool asks);
bool QuitAsksMainWindow();
