/*
 * Starts the designer, runs its event loop and ends it. RunDesigner reads the command line, resets
 * the shared state, sets the video mode and builds the screen; then it loads a named resource and
 * dispatches events until quitting is confirmed. The screen is built in a fixed order, because
 * each step uses what earlier ones set up, and a failed step ends the program. On the way out the
 * forms' objects and the scrap are released before the window library exits.
 */
#include "designer/shell/startup.h"

#include <cstdio>
#include <cstdlib>

#include "designer/core/designer_hooks.h"
#include "designer/core/editor_state.h"
#include "designer/core/loop_state.h"
#include "designer/core/screen_state.h"
#include "designer/core/form_objects.h"
#include "designer/core/messages.h"
#include "designer/dialogs/message_box.h"
#include "designer/editor/edit_work.h"
#include "designer/shell/command_line.h"
#include "designer/shell/commands.h"
#include "designer/shell/command_providers.h"
#include "designer/shell/designer_screen.h"
#include "designer/shell/dispatcher.h"
#include "designer/shell/help.h"
#include "designer/shell/key_bindings_command.h"
#include "designer/shell/menu_bar.h"
#include "designer/shell/resource_reader.h"
#include "designer/shell/slots.h"
#include "casement/input.h"
#include "casement/transaction.h"
#include "platform/files.h"
#include "platform/platform.h"

namespace {

void apply_video_option(VideoOption v) {
  switch (v) {
    case VideoOption::kManyLines:
      vsetup(-1, 100, 253, 1);
      if (vmouse()) vmouserows(0, vrows() * 8);
      // The row count is read back after the mode change, since StartDesignerScreen sizes the
      // designer from it.
      kzscreen.rows = static_cast<int16_t>(vrows());
      break;
    case VideoOption::kMono:
      vsetup(0, 2, 253, 1);
      gScreen.mono = true;
      break;
    case VideoOption::kColour:
      vsetup(1, 3, 253, vadapter() >= 0 ? 1 : 0);
      break;
    case VideoOption::kNone:
      break;
  }
}

[[noreturn]] void out_of_memory_at_start() {
  // The message window itself could not be made: say it on standard
  // error once the screen is given back.
  vshutdown();
  plat::backend().restore();
  std::fputs("Sorry, we seem to have run out of memory!\n", stderr);
  plat::backend().exit_process(0);
  std::abort();
}

// Objects are freed while the window library still runs, because releasing the scrap deletes a
// window.
[[noreturn]] void shut_down() {
  ReleaseDesigner();
  vexit(0);
}

}  // namespace

// Fills the table through which other parts of the designer call the shell's functions.
void InstallDesignerHooks() {
  DesignerHooks& h = Hooks();
  h.select_mode = SelectMode;
  h.redraw_sub_palette = RedrawSubPalette;
  h.write_operation_state = WriteOperationState;
  h.place_edit_view = PlaceEditView;
  h.protect_menu = ProtectMenu;
  h.show_help = ShowHelp;
  h.dialog_help = DialogHelp;
  h.menu_help = MenuHelp;
  h.redraw_objects = RedrawObjects;
  h.subform_leaving = SubformLeaving;
  h.edit_key_bindings = EditKeyBindings;
  h.apply_key_bindings = ApplyKeyBindings;
}

void ResetDesigner() {
  // The designer's dialogs edit the form's records, which hold code-page
  // bytes as the resource file stores them: its text variables are the
  // code page's, not UTF-8.
  kzscreen.codepage_text = 1;
  InstallDesignerHooks();
  ClearSlots();
  ResetDesignerRecords();
  ResetEditWork();
  ForgetMessageWindow();
}

// Returns 0, kNoMessageWindow or kStartFailed. The message window comes first so that later
// failures can be shown in it; its own failure needs a separate code because nothing can be
// displayed then.
int StartDesignerScreen() {
  if (CreateMessageWindow() < 0) return kNoMessageWindow;
  // Fewer than 25 rows count as 25: a 24-row screen gives 25, a 50-row one stays 50.
  gScreen.screen_rows = kzscreen.rows > 25 ? kzscreen.rows : 25;
  // Must come before the settings are read below and before NewForm, which copies the defaults
  // into the first slot.
  LoadDefaults(kzscreen.colour != 0, gScreen.screen_rows);
  gScreen.status_bar_shown = settings().status_bar_shown != 0;
  gScreen.tool_palette_shown = settings().tool_palette_shown != 0;
  gLoop.quit_key = settings().key(CommandId::FileQuit);
  kzscreen.back_char = 0xB0;
  kzscreen.back_attr = 1;
  // The Test Form and the demonstration refuse a value with the bell
  // alone, as the designer always has.
  kzentry.say_refusals = false;
  vbackground();
  if (BuildMenuBar(HandlerOf) < 0) return kStartFailed;
  vinitevent(EM_SHIFT | EM_MOUSE | EM_WHEEL | EM_CELLS, &gLoop.events);
  if (CreatePalette() < 0 || CreateStatusBar() < 0) return kStartFailed;
  if (gScreen.tool_palette_shown) ShowPalette(true);
  if (NewForm() < 0) return kStartFailed;
  SetOperationState(OP_NONE);
  return 0;
}

// Pointers are cleared as their lists are freed, so no slot or scrap is left pointing at released
// objects.
void ReleaseDesigner() {
  ResetEditWork();
  FreeMenuBar();
  for (int i = kSlotCount - 1; i >= 0; --i) {
    FreeObjectList(gSlots[i].objects);
    gSlots[i].objects = nullptr;
  }
  FreeObjectList(gEditor.scrap);
  gEditor.scrap = nullptr;
  if (gEditor.scrap_window) vdelete(gEditor.scrap_window, 0);
  gEditor.scrap_window = 0;
}

void RunDesigner(int argc, const char* const* argv, const Edition& edition) {
  // The command line is read before anything touches the terminal, so
  // that the usage report leaves it as it was.
  CommandLine cl = ParseCommandLine(argc, argv);
  // A bad command line, or a request other than running, is answered on the standard streams and
  // ends the program here with the answer's exit code.
  if (!cl.valid || cl.request != CommandRequest::kRun)
    std::exit(AnswerCommandLine(cl, edition.full ? kFullCommandLineTexts : kDemoCommandLineTexts, stdout, stderr));
  vbreak(0);
  ResetDesigner();
  // Set before any command can run, since the questions about saving changed forms depend on it.
  gLoop.full_edition = edition.full;
  apply_video_option(cl.video);
  ShowBanner();

  switch (StartDesignerScreen()) {
    // This call does not return, so the case needs no break.
    case kNoMessageWindow: out_of_memory_at_start();
    case kStartFailed: vexit(0);
    default: break;
  }
  // Loaded only now because the file goes into the current slot, which NewForm has just made
  // ready.
  if (cl.resource_named) LoadNamedResource(cl.resource_name.c_str());
  SetOperationState(OP_NONE);
  SetHelpFilePath(plat::program_path(argc > 0 ? argv[0] : "").c_str());

  if (edition.opening) edition.opening();

  while (!gLoop.quit_confirmed) DispatchEvent();
  // The closing hook runs while the forms and the screen still exist.
  if (edition.closing) edition.closing();
  shut_down();
}
