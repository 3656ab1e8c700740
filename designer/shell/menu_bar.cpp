/*
 * Builds the designer's menu bar from kMenuTree, runs it, and keeps its items' protection, labels
 * and layout in step with the editor. BuildMenuBar comes first and leaves the menu, its items and
 * their per-command state in gScreen, which the other functions read. An item's protection has two
 * sources, a command marked unavailable and a menu protected during an operation;
 * SetCommandAvailable and ProtectMenu each check the other's record before lifting it. Layout
 * changes wait in gScreen.menu_rebuild until the menu is not running.
 */
#include "designer/shell/menu_bar.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "designer/shell/command_providers.h"
#include "designer/core/editor_state.h"
#include "designer/core/loop_state.h"
#include "designer/core/screen_state.h"
#include "designer/core/shown_name.h"
#include "designer/shell/menu_tree.h"
#include "designer/core/test_form_hooks.h"
#include "casement/menu.h"

namespace {

Protect protect_of(const CommandState& c) { return static_cast<Protect>(c.protect); }

// Protecting overwrites the accelerator with a blank, so the item itself no longer knows its
// letter; callers pass it back in acc from the CommandState kept for the item. A null item is
// ignored.
void protect_item(MenuItem* item, bool on, char acc) {
  if (!item) return;
  if (on) {
    item->flags |= MI_PROTECTED;
    item->accelerator = ' ';
  } else {
    item->flags &= static_cast<uint8_t>(~MI_PROTECTED);
    item->accelerator = static_cast<uint8_t>(acc);
  }
}

bool slot_free() {
  for (const FormSlot& s : gSlots)
    if (!s.in_use()) return true;
  return false;
}

}  // namespace

// A command with no item in the menu counts as disabled.
bool CommandDisabled(CommandId c) {
  MenuItem* item = CommandItem(c);
  return !item || (item->flags & MI_PROTECTED);
}

void ApplyMenuColours() {
  Settings& s = settings();
  SetMenuColors(gScreen.menu, s.colour(ColourRole::MenuTopBar), s.colour(ColourRole::MenuWindow),
                s.colour(ColourRole::MenuUnselectedItem), s.colour(ColourRole::MenuSelectedItem),
                s.colour(ColourRole::MenuProtectedItem), s.colour(ColourRole::MenuDescription),
                s.colour(ColourRole::MenuXcelerator), s.colour(ColourRole::MenuShadow));
}

// The menu goes into gScreen before any item is added, so after a -1 from a later step FreeMenuBar
// can still release the partly built bar.
int BuildMenuBar(HandlerLookup handler_of) {
  for (CommandState& c : gScreen.commands) c = CommandState{};
  for (CommandState& c : gScreen.openers) c = CommandState{};
  gScreen.menu_protected = false;
  MenuRecord* m = NewMenu(MENU_BAR);
  if (!m) return -1;
  gScreen.menu = m;
  SetMenuFrame(m, SINGLEDOUBLEFRAME);
  m->shadow_char = 0xB1;
  m->shadow_dir = SHADOW_BOTTOMRIGHT;
  m->spacing = 1;
  m->options = static_cast<uint16_t>((m->options | MO_SHADOW | MO_KEYNAMES) & ~MO_MARKER);
  m->desc_row = static_cast<int16_t>(gScreen.screen_rows - 1);
  m->desc_col = 2;
  if (MenuHelpHook help = DesignerMenuHelp()) SetMenuHelp(m, help);
  ApplyMenuColours();
  MenuItem* parents[3] = {nullptr, nullptr, nullptr};
  gScreen.opener_count = 0;
  for (int i = 0; i < kMenuTreeSize; ++i) {
    const MenuEntry& e = kMenuTree[i];
    // parents holds the latest item added at each level, so a level 2 entry hangs under
    // parents[1], the last level 1 item. This works only while the table lists a parent before its
    // children.
    MenuItem* parent = e.level ? parents[e.level - 1] : nullptr;
    uint16_t key = e.command >= 0 ? settings().keys[e.command] : 0;
    CommandHandler handler = e.command >= 0 ? handler_of(static_cast<CommandId>(e.command)) : nullptr;
    // Titles carry their key on the bar but not beside it; items show it.
    MenuItem* item = AddMenuItem(e.label, e.description, e.accelerator == ' ' ? 0 : e.accelerator,
                                 e.level ? key : 0, parent, m, handler);
    if (!item) return -1;
    if (e.level == 0) item->key = key;
    if (!e.stays_open) SetMenuItemFlags(item, 0, MI_STAYOPEN | MI_REDRAW);
    if (e.separator) SetMenuItemFlags(item, MI_SEPARATOR, 0);
    if (e.alt_label) SetMenuItemAlternate(item, e.alt_label, e.alt_accelerator);
    // A blank accelerator was passed to AddMenuItem as 0; the blank itself is stored here.
    if (e.accelerator == ' ') item->accelerator = ' ';
    parents[e.level] = item;
    if (e.command >= 0) {
      gScreen.items[e.command] = item;
      CommandState& ci = gScreen.commands[e.command];
      ci.accelerator = e.accelerator;
      ci.protect = static_cast<uint8_t>(e.protect);
    } else if (e.level > 0 && gScreen.opener_count < 16) {
      // Openers have no command number to index by, so they get a list of their own, which
      // ProtectMenu walks after the commands.
      CommandState& oi = gScreen.openers[gScreen.opener_count];
      oi.accelerator = e.accelerator;
      oi.protect = static_cast<uint8_t>(e.protect);
      gScreen.opener_items[gScreen.opener_count++] = item;
    } else if (e.level == 0) {
      SetMenuItemFlags(item, MI_NOSELECT, 0);  // the ruler
    }
  }
  // A toggle starts on its alternate label when the thing it controls is hidden.
  if (!gScreen.status_bar_shown) SetMenuItemFlags(CommandItem(CommandId::MiscStatusBar), MI_ALTERNATE, 0);
  if (!gScreen.tool_palette_shown) SetMenuItemFlags(CommandItem(CommandId::MiscToolPalette), MI_ALTERNATE, 0);
  MenuDescriptions(m, gScreen.status_bar_shown ? 1 : 0);
  // Commands this build does not offer stay protected.
  for (int c = 0; c < kCommandCount; ++c) {
    CommandId id = static_cast<CommandId>(c);
    bool title = c <= static_cast<int>(CommandId::TitleHelp);
    if (!title && c != static_cast<int>(CommandId::FileQuit) && !handler_of(id)) SetCommandAvailable(id, false);
  }
  // The slot labels must be in place before LayoutMenu, which lays out the items with the text
  // they have then.
  RefreshSlotLabels();
  if (LayoutMenu(m) < 0) return -1;
  gScreen.menu_bar_window = m->bar_window;
  return 0;
}

// Making a command available while the menu is protected lifts its protection only if it is
// kNever. Others stay protected until ProtectMenu(false), which no longer skips them once
// unavailable is cleared.
void SetCommandAvailable(CommandId c, bool available) {
  CommandState& ci = gScreen.commands[static_cast<int>(c)];
  ci.unavailable = !available;
  MenuItem* item = CommandItem(c);
  if (!available) protect_item(item, true, ci.accelerator);
  else if (!gScreen.menu_protected || protect_of(ci) == Protect::kNever) protect_item(item, false, ci.accelerator);
}

// With kUnlessSelecting, the operation state matters only when protecting. Lifting covers
// everything but kNever, so an item protected under one state is released even if op_state has
// changed since.
void ProtectMenu(bool on) {
  gScreen.menu_protected = on;
  bool selecting = gEditor.op_state == OP_SELECT;
  auto applies = [&](Protect p) {
    return p == Protect::kAlways || (p == Protect::kUnlessSelecting && !selecting);
  };
  for (int c = 0; c < kCommandCount; ++c) {
    CommandState& ci = gScreen.commands[c];
    MenuItem* item = gScreen.items[c];
    if (!item || ci.unavailable) continue;
    if (on && applies(protect_of(ci))) protect_item(item, true, ci.accelerator);
    if (!on && protect_of(ci) != Protect::kNever) protect_item(item, false, ci.accelerator);
  }
  for (int i = 0; i < gScreen.opener_count; ++i) {
    const CommandState& oi = gScreen.openers[i];
    if (on && applies(protect_of(oi))) protect_item(gScreen.opener_items[i], true, oi.accelerator);
    if (!on && protect_of(oi) != Protect::kNever) protect_item(gScreen.opener_items[i], false, oi.accelerator);
  }
  // New is offered only while a slot is free.
  if (!on && !slot_free()) protect_item(CommandItem(CommandId::FileNew), true, 'N');
}

void RefreshSlotLabels() {
  static const CommandId kSlotCommands[kSlotCount] = {CommandId::WindowForm1, CommandId::WindowForm2,
                                                      CommandId::WindowForm3};
  // The named forms' names, shortened so that no two slots look alike
  // unless they hold files of the same name.
  std::vector<std::string> leaves;
  for (const FormSlot& s : gSlots)
    if (s.in_use() && !s.path.empty()) {
      std::string leaf = FileNameLeaf(s.path.c_str());
      // Two slots holding files of the same name share one entry, so shortening does not try to
      // tell them apart.
      if (std::find(leaves.begin(), leaves.end(), leaf) == leaves.end()) leaves.push_back(leaf);
    }
  std::vector<std::string> shown = DistinctShortenedNames(ShownFileNames(leaves), kShownFileNameWidth);
  std::string names[kSlotCount];
  for (int i = 0; i < kSlotCount; ++i)
    if (gSlots[i].in_use() && !gSlots[i].path.empty())
      names[i] = shown[std::find(leaves.begin(), leaves.end(), FileNameLeaf(gSlots[i].path.c_str())) - leaves.begin()];
  for (int i = 0; i < kSlotCount; ++i) {
    char* label = gScreen.slot_labels[i];
    const FormSlot& s = gSlots[i];
    // Zeroing the whole label first supplies the terminator that strncat and strcat look for after
    // the nine fixed characters, "A Form1  " for slot 0.
    std::memset(label, 0, sizeof gScreen.slot_labels[i]);
    label[0] = static_cast<char>('A' + i);
    std::memcpy(label + 1, " Form", 5);
    label[6] = static_cast<char>('1' + i);
    std::memcpy(label + 7, "  ", 2);
    if (s.in_use()) std::strncat(label, names[i].empty() ? s.file_name : names[i].c_str(), kShownFileNameWidth);
    else std::strcat(label, "NEW        ");
    if (MenuItem* item = CommandItem(kSlotCommands[i])) item->label = label;
  }
}

void ShowMenuBar(bool on) {
  if (!gScreen.menu_bar_window) return;
  WindowRecord* r = vrecord(gScreen.menu_bar_window);
  if (!r) return;
  if (on) vshow(gScreen.menu_bar_window, 1, 0);
  else if (r->options & WO_SHOWN) vshow(gScreen.menu_bar_window, 0, 0);
}

// While the menu runs this returns with menu_rebuild still set, so the call after RunMenu does the
// work. The bar window is read again because the layout is made anew.
void RebuildMarkedMenuLayout() {
  MenuRecord* m = gScreen.menu;
  if (!gScreen.menu_rebuild || !m || (m->options & MO_RUNNING)) return;
  DropMenuLayout(m);
  SetMenuCurrent(m, m->first);
  LayoutMenu(m);
  gScreen.menu_bar_window = m->bar_window;
  gScreen.menu_rebuild = false;
}

void RunDesignerMenu(bool (*confirm_quit)()) {
  MenuRecord* m = gScreen.menu;
  if (gEditor.current >= 0) RefreshSlotLabels();
  MenuItem* ended = RunMenu(m, DemoMenuIdle());
  RebuildMarkedMenuLayout();
  ShowMenuBar(true);
  // The user is asked only when Quit ended the run. On consent the quit key is also stored as the
  // last key read.
  if (ended == CommandItem(CommandId::FileQuit) && confirm_quit()) {
    gLoop.quit_confirmed = true;
    gLoop.last_key = gLoop.quit_key;
  }
  if (ended) ClearMenuRequest(ended);
  // The titles form a ring, so the walk stops on coming back to the first; a null next ends it
  // too.
  for (MenuItem* t = m->first; t;) {
    t->state &= static_cast<uint8_t>(~(MS_OPENREQUEST | MS_OPEN));
    t = t->next;
    if (t == m->first) break;
  }
  // The ended item may lie in a sub-pulldown, so the open state is cleared up through its parents.
  for (MenuItem* it = ended; it; it = it->parent) it->state &= static_cast<uint8_t>(~MS_OPEN);
  if (ended) SetMenuCurrent(m, ended);
  if (HWND e = EditWindow()) {
    vpop(e);
    vusecursor(e, 1);
  }
}

// Clearing the item pointers along with the menu keeps code that tests them, such as
// ApplyKeyBindings, from reaching freed items.
void FreeMenuBar() {
  if (gScreen.menu) FreeMenu(gScreen.menu);
  gScreen.menu = nullptr;
  gScreen.menu_bar_window = 0;
  for (MenuItem*& i : gScreen.items) i = nullptr;
}
