// TarvexWindow: the application's main window. It builds the main view and
// the menu bar, holds which load model is chosen (the Model menu's radio
// group, one item per model of LoadModels), dispatches the commands
// (Calculate!, the copies, the models, the note about them, About) to its
// main view or its alerts, and ends the application when it is closed. It
// opens the notch-factor window when first asked for and sends it each
// result and each change of model. Its File menu opens and saves the
// calculation file (WindowFile.cpp), gathering each window's section.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "model/CalculationFile.h"
#include "platform/Messenger.h"
#include "platform/Window.h"

class BMenu;
class BMenuBar;
class BMenuItem;
class TarvexView;
struct LoadModel;

// The commands this window handles, as four-character message codes: what
// the button, the menu items, the context menu and the shortcut send. A
// model's own item sends the code its value carries (LoadModel::menuCommand).
enum : uint32 {
  MSG_CALCULATE = 'Calc',
  MSG_ABOUT_MODELS = 'mnam',
  MSG_ABOUT = 'mnab',
  MSG_COPY_RESULT = 'cpyr',
  MSG_COPY_CHART = 'cpyc',
  MSG_SAVE_CHART = 'savc',
  MSG_OPEN_NOTCH_WINDOW = 'mnkf',
  MSG_OPEN_CALCULATION = 'fopn',
  MSG_SAVE_CALCULATION = 'fsav',
  MSG_SAVE_CALCULATION_AS = 'fsas',
  // Opens the file "path" (string) names, as the command line asks.
  MSG_OPEN_CALCULATION_FILE = 'fopf',
  // After an opened file's texts are in place (and the repaint a change of
  // model asks for has run): Calculate! in every window, as saved.
  MSG_CALCULATE_OPENED = 'fcal',
};

class TarvexWindow : public BWindow {
public:
  explicit TarvexWindow(BRect frame);

  void MessageReceived(BMessage* message) override;
  bool QuitRequested() override;

private:
  // What the gathered sections are for.
  enum class Gathering { kSave, kSaveAs, kQuit };

  void _BuildFileMenu();
  void _BuildModelMenu();
  // The model whose item sends command; null for any other code.
  static const LoadModel* _ModelFor(uint32 command);
  void _ChooseModel(const LoadModel& model);
  void _ShowModelsAlert();
  void _ShowAboutAlert();
  void _Calculate();
  // Makes the notch-factor window beside this one, with the last result, or
  // brings it to the front.
  void _OpenNotchWindow();

  // The File menu (WindowFile.cpp).
  void _ChooseCalculationToOpen();
  void _OpenCalculation(const std::string& path);
  void _Restore(const Calculation& calculation);
  void _CalculateOpened();
  // Asks every other window for its section; _Gathered goes on once all
  // have answered.
  void _Gather(Gathering purpose);
  void _SectionArrived(const BMessage& message);
  void _Gathered();
  // True once the calculation is written, to the file kept or to one the
  // save panel chooses.
  bool _Save(const Calculation& calculation, bool choose);
  void _AskBeforeQuit(const Calculation& calculation);
  void _KeepFile(const std::string& path, const Calculation& calculation);
  SectionState _MainSection() const;
  // The messenger of the other window whose section has key; null for none.
  BMessenger* _WindowOfSection(const std::string& key);

  TarvexView* fMainView;
  BMenuBar* fMenuBar;
  BMenu* fModelMenu;
  std::vector<BMenuItem*> fModelItems;  // in the order of LoadModels
  const LoadModel* fModel;
  BMessenger fNotchWindow;  // to nothing until the window is first opened

  // The calculation file opened or saved last ("" for none) and what it
  // holds, to tell whether anything has changed since.
  std::string fFilePath;
  Calculation fFileCalculation;
  // The sections of a file for windows not made yet, handed to each when
  // it is first opened.
  std::map<std::string, SectionState> fPendingSections;
  struct Gather {
    Gathering purpose;
    int32 request;
    Calculation calculation;
    int32 awaited;
  };
  std::optional<Gather> fGather;
  int32 fLastRequest = 0;
};
