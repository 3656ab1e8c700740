/*
 * Maps the Edit menu's Cut, Copy and Paste scrap commands to their handlers, other commands to
 * null.
 */
#include "designer/editor/editor_commands.h"
#include "designer/editor/scrap.h"

CommandHandler ScrapHandlerOf(CommandId c) {
  switch (c) {
    case CommandId::EditScrapCut: return CutToScrapCommand;
    case CommandId::EditScrapCopy: return CopyToScrapCommand;
    case CommandId::EditScrapPaste: return PasteFromScrapCommand;
    default: return nullptr;
  }
}
