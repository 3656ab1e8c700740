// The editor's command table, as the shell asks for it.
#include "designer/editor/editor_commands.h"

#include "designer/editor/edit_work.h"
#include "designer/editor/object_commands.h"

CommandHandler EditorHandlerOf(CommandId c) {
  switch (c) {
    case CommandId::EditSelectObjects: return SelectCommand;
    case CommandId::EditCopy: return CopyCommand;
    case CommandId::EditMove: return MoveCommand;
    case CommandId::EditEdit: return EditCommand;
    case CommandId::EditDelete: return DeleteCommand;
    case CommandId::MiscBkgrndInclusion: return BackgroundInclusionCommand;
    // Ids not listed above go to CursorCommandOf. An id must be missing from both tables to give
    // null, and a case added here takes precedence over one there.
    default: return CursorCommandOf(c);
  }
}
