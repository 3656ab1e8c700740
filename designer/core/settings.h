// The designer's customisable settings and the default records new forms
// start from. They live in memory for the run: every run starts from the
// built-in defaults loaded here, and the dialogs change them for the run.
#pragma once
#include <cstdint>

#include "designer/core/param_records.h"

// Every command that has a key binding, named after the menu tree: the six
// menu titles, then each pulldown's items (and sub-items) in menu order.
enum class CommandId : int {
  TitleFile,
  TitleEdit,
  TitleControl,
  TitleWindow,
  TitleMisc,
  TitleHelp,
  // File
  FileNew,
  FileLoad,
  FileClose,
  FileSave,
  FileSaveAs,
  FileReadWindow,
  FileSaveWindow,
  FilePrint,
  FileQuit,
  // Edit
  EditSelectObjects,
  EditCopy,
  EditMove,
  EditEdit,
  EditDelete,
  EditScrapCut,
  EditScrapCopy,
  EditScrapPaste,
  EditFormTitleTop,
  EditFormTitleBottom,
  EditFormTitleLeft,
  EditFormTitleRight,
  EditFormShadow,
  EditFormParameters,
  EditEraseToEndOfLine,
  EditEraseToEndOfForm,
  EditEraseAllForm,
  EditInsertLine,
  EditDeleteLine,
  // Control
  ControlInsertMode,
  ControlDefinePrompt,
  ControlDefineField,
  ControlDefineMemo,
  ControlDefineTicker,
  ControlDefineSubForm,
  ControlDefineAtsay,
  ControlDefineBackground,
  ControlMoveLeftMargin,
  ControlMoveRightMargin,
  ControlMovePageUp,
  ControlMovePageDown,
  ControlMoveStartOfPage,
  ControlMoveEndOfPage,
  ControlMoveStartOfForm,
  ControlMoveEndOfForm,
  ControlScrollRight,
  ControlScrollLeft,
  ControlScrollUp,
  ControlScrollDown,
  // Window
  WindowShowActualForm,
  WindowForm1,
  WindowForm2,
  WindowForm3,
  // Misc.
  MiscCreateAttributes,
  MiscShowAttributes,
  MiscSaveAttributes,
  MiscDisplayGraphic,
  MiscCustomize,
  MiscDefaultParms,
  MiscGraphicSet,
  MiscLineDraw,
  MiscToggleDrawMode,
  MiscBkgrndInclusion,
  MiscStatusBar,
  MiscToolPalette,
  MiscReorderFields,
  MiscAtsayUseCurrent,
  MiscAtsaySetCurrent,
  MiscBackgrndUseCurrent,
  MiscBackgrndSetCurrent,
  MiscLineDrawUseCurrent,
  MiscLineDrawSetCurrent,
  MiscTestForm,
  // Help
  HelpAbout,
  HelpHelp,
  Count
};
constexpr int kCommandCount = static_cast<int>(CommandId::Count);

// A command's handler, called with its menu item.
struct MenuItem;
using CommandHandler = int (*)(MenuItem* item);

// The built-in binding of one command (0 = none), and where the dispatcher
// compares its key: 1 first; a key bound to two commands runs only the one
// compared first. 0: the dispatcher does not compare it (the menu titles,
// which it tries before every command, and Help).
struct DefaultBinding {
  CommandId command;
  uint16_t key;
  uint8_t compared;
};
// The whole table, one entry per command in enum order.
extern const DefaultBinding kDefaultBindings[kCommandCount];

// The colour roles of the designer's own screen, in the order of the
// customisation dialog. Values are logical attribute numbers.
enum class ColourRole : int {
  MenuTopBar,
  MenuWindow,
  MenuUnselectedItem,
  MenuSelectedItem,
  MenuProtectedItem,
  MenuDescription,
  MenuXcelerator,
  MenuShadow,
  ToolWindow,
  ToolFrame,
  ToolSubtoolWindow,
  ToolHeaderText,
  EditWindowFrame,
  DialogWindow,
  DialogShadow,
  DialogPromptSelected,
  DialogPromptUnselected,
  DialogFieldSelected,
  DialogFieldUnselected,
  DialogXcelerator,
  MessageWindow,
  MessageShadow,
  StatusWindow,
  StatusText,
  StatusSubformDefBar,
  Count
};
constexpr int kColourRoleCount = static_cast<int>(ColourRole::Count);
// The eight menu roles, handed to the menu bar in this order.
constexpr int kMenuColourRoleCount = 8;

struct ColourRoleDefault {
  ColourRole role;
  const char* label;  // the customisation dialog's label
  int16_t colour;     // on a colour display
  int16_t mono;       // on a monochrome display
};
extern const ColourRoleDefault kColourRoleDefaults[kColourRoleCount];

constexpr int kExtensionRoom = 4;   // 3 characters and NUL

// The designer's one settings record. Members the dialogs bind to entries
// and check boxes are 16-bit words.
struct Settings {
  uint16_t keys[kCommandCount] = {};
  int16_t status_bar_shown = 0;
  int16_t tool_palette_shown = 0;
  int16_t colours[kColourRoleCount] = {};
  std::string default_directory;  // the real folder, as the system names it
  char resource_extension[kExtensionRoom] = {};
  char print_extension[kExtensionRoom] = {};
  int16_t auto_field_after_prompt = 0;
  int16_t auto_prompt_after_field = 0;
  int16_t subform_outline = 0;
  // The records every new form starts from.
  FormParameters form_parameters;
  WindowParameters window_parameters;
  DefaultPictures pictures;
  MemoDefaults memo;
  SubformDefaults subform;
  // The saved logical attributes (names and colours 1..64).
  AttributeSet attributes;

  uint16_t& key(CommandId c) { return keys[static_cast<int>(c)]; }
  int16_t& colour(ColourRole r) { return colours[static_cast<int>(r)]; }
};

Settings& settings();
// The attribute the customisation gives a colour role.
inline int Colour(ColourRole r) { return settings().colour(r); }

// Sets every setting to its built-in default. `colour_display` chooses the
// colour roles' column and the initial attribute map; `screen_rows` sizes
// the default window. Asks the platform for the current directory.
void LoadDefaults(bool colour_display, int screen_rows);

// The built-in default records, on their own (LoadDefaults uses them).
FormParameters DefaultFormParameters();
WindowParameters DefaultWindowParameters(int screen_rows);
DefaultPictures DefaultDefaultPictures();
MemoDefaults DefaultMemoDefaults();
SubformDefaults DefaultSubformDefaults();
// Standard names 1..16, repeated for 17..64; colours from the library's
// initial attribute map for that kind of display.
AttributeSet DefaultAttributeSet(bool colour_display);

// The sixteen standard attribute names, 12 characters each.
extern const char* const kStandardAttributeNames[16];
