// The designer's message texts, each defined once.
//
// They are laid out for the 36-column message and question boxes, which
// wrap at word boundaries: leading blanks indent the first row, and a run
// of blanks fills the rest of a row so that the next word starts the next
// row. They are shown exactly as they stand.
#pragma once

// --- The designer's standard reports
inline constexpr char kOutOfMemoryMessage[] =
    "  Sorry, we seem to have run out of    memory!";
inline constexpr char kWindowCreateErrorMessage[] =
    "Error on creating logical window";
inline constexpr char kDialogCreateErrorMessage[] =
    "  Error when creating data entry       transaction";
// CUSTOMIZE SCRIVO's extension entries.
inline constexpr char kExtensionMissingMessage[] = "  A file extension must be specified";
inline constexpr char kExtensionInvalidMessage[] =
    "  Invalid file extension -- use        letters, digits or _ - $ # ! ~";
inline constexpr char kNotInDemoMessage[] =
    " This Scrivo v2.0 function is        not implemented in the demo.";
inline constexpr char kResizeErrorMessage[] =
    "  Error when resizing logical          window";
inline constexpr char kHelpFileMissingMessage[] =
    "Cannot find help file - QX.HLP";

// --- Questions asked in the Yes/No box
inline constexpr char kQuitQuestion[] =
    "  Are you sure you want to quit?";
inline constexpr char kDemoOfferQuestion[] =
    "  Would you like to view               self-running demo?";
inline constexpr char kCancelDefinitionQuestion[] =
    "  Field definition in progress\n     Cancel current definition?";
inline constexpr char kBlinkingQuestion[] =
    "  Blinking attribute?";
inline constexpr char kDeleteObjectsQuestion[] =
    "  Are you sure you want to delete object(s)?";
inline constexpr char kDeleteItemQuestion[] =
    "  Are you sure you want to delete item?";
inline constexpr char kEraseAllQuestion[] =
    "  Are you sure you want to erase all form?";
inline constexpr char kEraseToEndOfLineQuestion[] =
    "  Are you sure you want to erase to end of line?";
inline constexpr char kEraseToEndOfFormQuestion[] =
    " Are you sure you want to erase to end of form?";

// --- Loading forms and window files
inline constexpr char kNoResourceFilesMessage[] =
    "  No resource files with given         extension on default directory";
inline constexpr char kNoWindowFilesMessage[] =
    "  No window files on default           directory";
inline constexpr char kReadErrorMessage[] =
    "  Read error on resource file   ";
inline constexpr char kBadChecksumMessage[] =
    "  Bad checksum/version on resource     file";
inline constexpr char kResourceWindowErrorMessage[] =
    "   Window create error       ";
inline constexpr char kResourceCorruptedMessage[] =
    "   Resource file is corrupted    ";
inline constexpr char kTempCreateErrorMessage[] =
    "  Error on creating temp file --       cannot expand";
inline constexpr char kTempOpenErrorMessage[] =
    "  Error on opening temp file --        cannot expand";
inline constexpr char kTempWriteErrorMessage[] =
    "  Error on writing to temp file --      cannot expand";
inline constexpr char kExpandErrorMessage[] =
    "  Error --  cannot expand";
inline constexpr char kExpandNoMemoryMessage[] =
    "  Out of memory -- cannot expand";

// --- Object operations
inline constexpr char kNoObjectsInFormMessage[] =
    "  No objects in current form";
inline constexpr char kNoObjectsToSelectMessage[] =
    "  No objects for selecting";
inline constexpr char kNoObjectToEditMessage[] =
    "  No object selected to edit";
inline constexpr char kMultipleObjectsToEditMessage[] =
    "  Multiple objects selected  --        select only one object to edit";
inline constexpr char kNoObjectsToCopyMessage[] =
    "  No object(s) selected to copy";
inline constexpr char kNoObjectsToMoveMessage[] =
    "  No object(s) selected to move";
inline constexpr char kNoObjectsToDeleteMessage[] =
    "  No object(s) selected to delete";
inline constexpr char kSameObjectNamesWarning[] =
    "  Warning -- new object(s) will        have same object name(s) as         original.";

// --- Definitions (format texts take the name or number shown)
inline constexpr char kDuplicateObjectNameWarning[] =
    "  Warning-Duplicate object name        '%s'";
inline constexpr char kScreenRowsTooFewWarning[] =
    "  Warning - No. of screen rows is        too small for window.              Must be at least %d rows.";
inline constexpr char kShadowWithoutAttributeError[] =
    "  Error - Shadow requested but no      shadow attribute or character       specified";
inline constexpr char kScrollRowsTooFewError[] =
    "  Error - Number of scrollable rows    is less than total number of        rows";
inline constexpr char kTickerScreenWiderThanPictureError[] =
    "  Error - Ticker field screen          width larger than new picture       width";
inline constexpr char kTickerTemplateWarning[] =
    "  Warning - template not a multiple    of ticker field width, will         truncate";
inline constexpr char kPictureTruncatedWarning[] =
    "  Picture string length is less        than requested -- will truncate";
inline constexpr char kNoPictureMessage[] =
    "  No picture string is specified";

// --- Test Current Form
inline constexpr char kNoDataEntryFieldsMessage[] =
    " No data entry fields in form";
inline constexpr char kPhysicalWindowErrorMessage[] =
    " Error on creating physical window  ";
inline constexpr char kLocateWindowErrorMessage[] =
    " Error on locating physical window ";
inline constexpr char kPromptWithoutFieldError[] =
    "  Error - prompt '%s' with no associated field";
inline constexpr char kPromptFieldRowError[] =
    "  Error - prompt and field in pair     must reside on same row";
inline constexpr char kPromptMemoRowError[] =
    "  Error - prompt and memo field in     pair must reside on same row";
inline constexpr char kPromptTickerRowError[] =
    "  Error - prompt and ticker field      in pair must reside on same row";
inline constexpr char kFieldDefinitionError[] =
    " Error in field definition ";
inline constexpr char kMemoDefinitionError[] =
    " Error in memo field definition ";
inline constexpr char kTickerDefinitionError[] =
    " Error in ticker field definition ";
inline constexpr char kAtsayDefinitionError[] =
    " Error in atsay definition ";
inline constexpr char kSubformHeaderError[] =
    "  Error in subform header              definition";
inline constexpr char kSubformItemError[] =
    " Error in defining subform item ";
// Takes the subform's name and the rows it needs.
inline constexpr char kSubformTooSmallError[] =
    "  Error - subform '%s' needs %d      screen rows; it is not tested";
// Takes the library's code of a data entry that failed while it ran.
inline constexpr char kEntryRunError[] =
    "  Error %d during data entry of the  form";

// --- Selecting, copying and moving objects
inline constexpr char kCannotCreateSelectWindowMessage[] =
    " Cannot create select window";
inline constexpr char kNoObjectsSelectedMessage[] =
    "   No objects selected";
inline constexpr char kCopyOutsideMessage[] =
    "  Invalid copy -- object outside       bounds of form";
inline constexpr char kMoveOutsideMessage[] =
    "  Invalid move -- object outside       bounds of form";
inline constexpr char kCopyOverlapMessage[] =
    "  Invalid copy -- overlapping          objects";
inline constexpr char kMoveOverlapMessage[] =
    "  Invalid move -- overlapping          objects";
inline constexpr char kCopyMemoOutsideMessage[] =
    "  Invalid copy - Memo window           extends beyond bounds of form";
inline constexpr char kMoveMemoOutsideMessage[] =
    "  Invalid move - Memo window           extends beyond bounds of form";
// The field definition dialog's type entry takes one of the type names.
inline constexpr char kInvalidFieldTypeMessage[] =
    "  Invalid field type -- choose one     of the listed types";

// CUSTOMIZE SCRIVO's OK with a default directory that is no folder.
inline constexpr char kNoSuchDefaultDirectoryMessage[] =
    "  No such directory --                the default directory must be a     folder that exists";

// --- Saving forms, windows and printouts (the full edition)
inline constexpr char kSaveNameMissingMessage[] =
    "  No file name given";
inline constexpr char kSaveNameTooLongMessage[] =
    "  File name too long";
inline constexpr char kSaveNameInvalidMessage[] =
    "  Invalid file name --                it names a folder, not a file";
// A folder stands where the file would be written.
inline constexpr char kSaveFolderNameMessage[] =
    "  Cannot write the file --            a folder has that name";
// %s: the folder as typed.
inline constexpr char kSaveNoDirectoryMessage[] =
    "  No such directory --\n  %s";
// %s: the file's name, then the platform's reason ("permission denied").
inline constexpr char kSaveFailedMessage[] =
    "  Error writing %s --\n  %s";
// %s: the file's name.
inline constexpr char kSaveReadOnlyMessage[] =
    "  %s is read-only";
// Asked in the Yes/No box, NO preselected; %s: the file's name.
inline constexpr char kSaveReadOnlyQuestion[] =
    "  %s is read-only -- replace it anyway?";
inline constexpr char kSaveChangedQuestion[] =
    "  %s has changed since it was loaded -- replace it?";
inline constexpr char kSaveWindowOffScreenMessage[] =
    "  Window does not fit the screen -- it could not be read back";
// %s: the printout's file name.
inline constexpr char kPrintedMessage[] =
    "  Form printed to %s";
// Asked in the Yes/No box.
inline constexpr char kSaveReplaceQuestion[] =
    "  File already exists --              replace it?";
// KEY BINDINGS' refusals. %s: the key's name, then the command that has
// it already.
inline constexpr char kKeyTakenMessage[] =
    "  %s is already the key of\n  %s";
// %s: the key's name.
inline constexpr char kKeyReservedMessage[] =
    "  %s is one of Scrivo's own keys\n  and cannot be given to a command";
// Asked in the Yes/No/Cancel box; %s: the form's file name, or its
// slot's name while it has none.
inline constexpr char kSaveChangesQuestion[] =
    "  %s has changed.\n  Save it first?";
