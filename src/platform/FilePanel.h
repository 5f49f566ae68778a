// The save and open panels: Qt's own file dialog (not the desktop's, so that
// it keeps the window's palette and fonts), window-modal over the calling
// window. Go blocks the calling window thread until the user chooses or
// cancels, as an alert does; what is then written or read, and where, is the
// caller's. The panel opens in the folder last saved into (kept in the
// program's settings file, $XDG_CONFIG_HOME/tarvex/tarvex.conf, once the
// caller's save there worked: KeepFolderOf), the first time in the user's
// Pictures folder, or home; it never reads a file's contents to show it, so
// no file (/proc/kmsg, a FIFO) can block it. A settings file that is not the
// program's own, or cannot be read, is left as it is, and no folder kept.
#pragma once

#include <string>
#include <vector>

#include "platform/SupportDefs.h"

enum file_panel_mode { B_OPEN_PANEL, B_SAVE_PANEL };

class BFilePanel {
public:
  // An open panel chooses an existing file (its filters show the files of
  // their extension); a save panel a name to write.
  explicit BFilePanel(const char* title, file_panel_mode mode = B_SAVE_PANEL);

  // A file type the user can choose, e.g. ("PNG image", "png"); shown in the
  // order added, the first chosen at start.
  void AddFilter(const char* label, const char* extension);
  // The name proposed in the name field, e.g. "kt-shoulder-bending.png".
  void SetSaveText(const char* name);

  // B_OK with the chosen path and the index of the chosen filter; B_CANCELED
  // when the user cancels or the application ends meanwhile. The extension
  // is settled before the panel closes: a name without one ("chart", no '.'
  // past the name's first character) gets the chosen filter's ("chart.png"),
  // and the panel asks before that name replaces an existing file, as for
  // any name. A name longer than the folder allows is given back too, for
  // the write to fail on and say so, as it says any other reason. An open
  // panel gives an existing file's path as chosen.
  status_t Go(std::string* path, int32* filterIndex);

  // Keeps the folder of path, a file just saved into it, for the next panel
  // (in this run and later ones): a folder is kept only once a save into it
  // has worked. Window threads only: it writes the settings file.
  static void KeepFolderOf(const char* path);

private:
  std::string fTitle;
  file_panel_mode fMode;
  std::string fSaveText;
  std::vector<std::string> fLabels;
  std::vector<std::string> fExtensions;
};
