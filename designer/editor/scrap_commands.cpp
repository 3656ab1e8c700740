#include "designer/editor/scrap.h"
#include "designer/shell/command_providers.h"

CommandHandler ScrapHandlerOf(CommandId c) {
  switch (c) {
    case CommandId::EditScrapCut: return CutToScrapCommand;
    case CommandId::EditScrapCopy: return CopyToScrapCommand;
    case CommandId::EditScrapPaste: return PasteFromScrapCommand;
    default: return nullptr;
  }
}
