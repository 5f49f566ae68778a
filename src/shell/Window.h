// TarvexWindow: the application's main window. It builds the main view and
// the menu bar, holds which notch model is chosen (the Model menu's radio
// group, one item per model of its list), dispatches the commands
// (Calculate!, the copies, the models, the note about them, About) to its
// main view or its alerts, and ends the application when it is closed. It
// opens the notch-factor and safety-factor windows when first asked for and
// sends them each result and each change of model. Its File menu opens and
// saves the calculation file (WindowFile.cpp), gathering each window's
// section.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "model/CalculationFile.h"
#include "model/NotchModels.h"
#include "platform/Messenger.h"
#include "platform/Window.h"
#include "shell/Messages.h"
#include "shell/NotchWindow.h"
#include "shell/ReportPart.h"

class BMenu;
class BMenuBar;
class BMenuItem;
class TarvexView;

class TarvexWindow : public BWindow {
public:
  // models: what the Model menu offers, the first chosen at start; the
  // notch-factor window finds the models of its messages in the same list.
  explicit TarvexWindow(BRect frame, NotchModelList models = NotchModels());

  void MessageReceived(BMessage* message) override;
  bool QuitRequested() override;

private:
  // What the gathered sections are for.
  enum class Gathering { kSave, kSaveAs, kQuit, kReport, kPrint };

  void _BuildFileMenu();
  void _BuildModelMenu();
  // The model whose item sends command; null for any other code.
  const NotchModel* _ModelFor(uint32 command) const;
  void _ChooseModel(const NotchModel& model);
  void _ShowModelsAlert();
  void _ShowAboutAlert();
  // Calculate! as pressed; design: the design it calculates, carried on to
  // the fatigue windows with the result.
  void _Calculate(const std::optional<DesignMark>& design = std::nullopt);
  // A design of a fatigue window: its texts into the fields, then
  // Calculate!; dropped when designed under a model no longer chosen.
  void _CalculateDesign(const BMessage& design);
  // Makes the notch-factor window beside this one, with the last result, or
  // brings it to the front.
  void _OpenNotchWindow();
  // The same for the safety-factor window.
  void _OpenSafetyWindow();
  // Sends message to each of the fatigue windows that is open.
  void _Publish(const BMessage& message);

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
  // Makes the window whose section has key (shown, with its first result).
  void _OpenWindowOfSection(const std::string& key);
  // What an opened file holds for a window just made, sent to it first, so
  // that the result finds the texts in their fields.
  void _HandPendingSection(const char* key, BMessenger& window);

  TarvexView* fMainView;
  BMenuBar* fMenuBar;
  BMenu* fModelMenu;
  NotchModelList fModels;
  std::vector<BMenuItem*> fModelItems;  // in the order of fModels
  const NotchModel* fModel;
  BMessenger fNotchWindow;   // to nothing until the window is first opened
  BMessenger fSafetyWindow;  // the same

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
    std::vector<std::optional<ReportPart>> parts;  // by section, for a report
  };
  std::optional<Gather> fGather;
  int32 fLastRequest = 0;
};
