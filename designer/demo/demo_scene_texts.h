// Texts of the self-running demonstration's scenes.
#pragma once

// Scene 1: the command keys.
inline constexpr char kCommandKeysTitle[] = "Command keys for controlling message windows in demo....";
// The two blanks before <ESC> pad it to the seven characters of <SPACE> and <ENTER>, so the dashes
// stand in one column.
inline constexpr const char* kCommandKeys[3] = {
    "<SPACE> - Pauses demo, to continue hit <SPACE> again.",
    "<ENTER> - Proceed to next message.",
    "  <ESC> - Cancels self-running demo.",
};

// Scene 2: the introduction's two pages.
inline constexpr const char* kFirstPage[12] = {
    "Ashgrove Scrivo...",
    "",
    "is an interactive designer of the data-entry",
    "forms of your programs.  You paint a form on",
    "the screen: its prompts and typed fields, its",
    "memo, ticker-tape and subform fields, atsays,",
    "background text and lines.  Scrivo keeps the",
    "form in a resource file, and one call of the",
    "Casement library reads it back, builds the",
    "window and the transaction and runs the data",
    "entry.  No screen coordinates in your code,",
    "and a new field is one more line in one list.",
};
// Eleven rows against the first page's twelve, so the two pages cannot share one loop bound. The
// last row is the longest with 47 characters, which leaves three columns for a margin in a panel
// of 50.
inline constexpr const char* kSecondPage[11] = {
    "Scrivo's environment provides",
    "",
    "  - pulldown menus for every operation, and a",
    "    key of its own for most of them,",
    "  - a tool palette that shows the kind of",
    "    object being defined, and a status bar,",
    "  - dialogs that define each object's type,",
    "    name, picture and data-entry options,",
    "  - up to three forms open at once,",
    "  - line drawing and a graphic character set,",
    "  - and a live test of the form as it will run.",
};

// Scene 5: fields.
inline constexpr const char* kFieldsLines[3] = {
    "With Scrivo you have all the tools",
    "you need to build data-entry screens",
    "quickly, and to change them later.",
};
inline constexpr char kFieldsLine4[] = "You can create fields ";
inline constexpr char kFieldsLine5[] = "... with or without prompts";
// The trailing blank makes this six characters long, like "Title:", so that fields placed right
// behind the two prompts begin in the same column.
inline constexpr char kNamePrompt[] = "Name: ";
inline constexpr char kTitlePrompt[] = "Title:";
// Keys rather than display text: the tabs divide three values and \x1b is Esc (27). A hex escape
// takes in every hex digit that follows it, so a digit or a letter a to f put right behind \x1b
// would change the key.
inline constexpr char kFieldsScript[] = "Margaret Hollis\tSales Director\tNorthern Region\x1b";

// Scene 6: a ticker.
inline constexpr char kTickerLine1[] = "You can create special fields like...";
inline constexpr char kTickerLine2[] = "tickertape fields.";
// There are 54 characters before the Esc, more than the 50 columns of a panel, so the text cannot
// stand whole on one row.
inline constexpr char kTickerScript[] = "Tickertape fields act like 'virtual' fields for input.\x1b";

// Scene 7: a memo.
inline constexpr char kMemoLine[] = "Or memo fields...";
// MoreFieldsScene types its own literal "Notes..." and counts its eight characters and Enter as
// nine keys, so a change here does not reach scene 13.
inline constexpr char kMemoMarker[] = "Notes...";
inline constexpr char kMemoTitle[] = "Memo";
// The leading tab and the closing Esc are keys around 74 characters of text. That makes 76 bytes
// and a NUL, within the 128 of DemoState::bytes.
inline constexpr char kMemoScript[] = "\tA memo field keeps free text in a window of its own, wrapped at the words.\x1b";

// Scene 8: an atsay. Row 4 is left to the atsay itself and row 8 to the
// text its callback rewrites.
inline constexpr int kAtsayLineRows[5] = {2, 3, 5, 6, 7};
// Entry i belongs to kAtsayLineRows[i]: the third text goes to row 5, not 4. Both arrays must keep
// the same length and order.
inline constexpr const char* kAtsayLines[5] = {
    "Or special 'comment' fields called atsays...",
    "texts in an attribute of their own, like:",
    "Data entry shows them and never edits them,",
    "and a program can rewrite them while the",
    "form runs, as this one does:",
};
inline constexpr char kAtsayText[] = "Atsay Example";

// Scene 9: a subform.
inline constexpr const char* kSubformLines[3] = {
    "Or create a scrollable subform...",
    "a table of rows of items, which scrolls",
    "through more rows than it shows:",
};
inline constexpr char kPlayerTitle[] = "Player";
inline constexpr char kAverageTitle[] = "Avg";
inline constexpr char kHomeRunsTitle[] = "HR";
// The average is text without its point, "312" for .312, while the home runs are a number.
struct PlayerRow {
  const char* name;
  const char* average;  // three digits after the point
  int home_runs;
};
// The rows are in alphabetical order. The bound must change with the list: a row without an
// initialiser would have null texts, and one too many does not compile.
inline constexpr PlayerRow kPlayers[14] = {
    {"Abbott", "312", 24}, {"Brennan", "298", 31}, {"Castillo", "305", 12}, {"Dunmore", "276", 8},
    {"Ellery", "321", 19}, {"Fairfax", "264", 40}, {"Garrow", "289", 15},  {"Hadley", "301", 22},
    {"Ingram", "257", 6},  {"Jessop", "333", 27},  {"Kimble", "281", 11},  {"Lachlan", "295", 18},
    {"Moreau", "270", 35}, {"Norwood", "308", 9},
};

// Scene 10: the workplace.
inline constexpr char kWorkplace1[] = "   This is the Scrivo workplace where you can create form designs.";
inline constexpr char kWorkplace2[] = "   The Scrivo work environment is composed of ...";
// The blanks centre the lines by hand in a label box of 21 columns. WorkplaceScene passes the
// three entries one by one, so a further line must be added to that call too; the box has five
// rows and its lines start at row 1.
inline constexpr const char* kMenusLabel[3] = {"  Pulldown menus ", "  for all Scrivo ", "  operations"};
inline constexpr const char* kPaletteLabel[3] = {" Tool palette ", " for currently", " selected mode"};
inline constexpr char kStatusLabel[] = "     Status bar";
// WorkplaceScene gives this box arrows on all four sides, where the three labels before it have
// one each.
inline constexpr const char* kEditLabel[2] = {"     And the", " form edit window."};

// Scene 11: customising.
inline constexpr char kCustomise[] = "    You can even customize the Scrivo workplace to your preference.";

// Scenes 12 and 13: painting a form.
inline constexpr const char* kPaintMessages[4] = {
    "      From this edit window you 'paint' your screen forms...",
    "      Prompts and fields are typed where they are to stand,",
    "      and a dialog asks for each field's type and name.",
    "      The tool palette tells what the keys you type will make.",
};
inline constexpr char kFirstPair[] = "      First, a prompt and field pair,";
// Repeats two values of FirstPairScene: the 30 X's of kThirtyX, typed as the field's template, and
// the prompt "Customer:". Change them together, or the message no longer tells what was typed.
inline constexpr char kFirstPairDone[] = "  A string field of length 30 was defined with the prompt 'Customer:'.";
inline constexpr char kMorePairs[] = "      Now let's add more prompts and fields...";
// The same 10 and 20 are typed by MoreFieldsScene into the memo's dialog, once as the logical and
// once as the physical size.
inline constexpr char kMemoPlan[] = "  Now let's add a memo field with a window size 10 rows by 20 columns....";

// Scene 14: attributes.
inline constexpr char kFormMade[] = "      A simple form has been created.";
// AttributesScene reaches this option with Alt E, eight times Down and Enter, so a new order of
// that menu affects its key script as well.
inline constexpr char kAttributesEasy[] =
    "    Changing attributes is simple using the 'Edit Form Parameters'option.";
// Names the four attributes in the order in which the key script of AttributesScene sets them.
inline constexpr char kAttributesChange[] =
    "       The window, frame, prompt & field attributes will now be changed.     ";

// Scene 15: the test.
inline constexpr const char* kTestMessages[6] = {
    "   In these few operations, a working form has been created.",
    "   It has three prompt and field pairs and a memo field,",
    "   and attributes of its own, all set without leaving Scrivo.",
    "   Test Form runs it as live data entry, as your program will,",
    "   with the same keys, the same checks and the same windows.",
    "            Let's try out this form.                               ",
};

// Scene 16: the features.
inline constexpr const char* kFeaturesPanel[5] = {
    "Ashgrove Scrivo",
    "",
    "designs the forms, and the Ashgrove Casement",
    "library runs them: windows, menus, dialogs",
    "and data entry for your own programs.",
};
// The two halves of one phrase: `first` runs straight on into `second`, so neither can be moved or
// reworded alone.
struct FeaturePair {
  const char* first;
  const char* second;
};
// The "Sixty-four" here is the attribute grid's four columns of sixteen entries.
inline constexpr FeaturePair kFeatures[7] = {
    {"Fourteen field types with pictures,", "from INTEGER and DATE to DOLLAR."},
    {"Memo fields with windows of their own,", "wrapped, scrolled and framed."},
    {"Ticker-tape fields longer than their", "place on the form."},
    {"Scrollable subforms: tables of rows", "of typed items."},
    {"Sixty-four logical attributes per form,", "in colour or monochrome."},
    {"Line drawing, atsays and background", "text, shadows and titles."},
    {"Forms kept in resource files, read", "back with one call."},
};

// Scene 17: the sample application.
inline constexpr const char* kSampleMessages[5] = {
    "   Here is an example of a form created by Scrivo...",
    "   It is a customer and product registration form of 23 fields.",
    "   A program that uses it needs only its variables, a list",
    "   of their addresses in the order of the fields, and one",
    "   call that reads the form from its resource file.",
};
inline constexpr char kResourceFiles1[] = "   Using resource files created by Scrivo...";
// Ends the sentence that kResourceFiles1 begins, so it has to follow that text directly.
inline constexpr char kResourceFiles2[] = "   your forms change without a line of your program changing.";
