// The per-form parameter records of the designer, as plain records with
// named members. Each form slot owns one of each; the program keeps one
// default of each in its settings, from which new forms start.
//
// Their stored byte layouts are read and written by param_codecs.h, field
// by field; nothing copies these structs as bytes.
#pragma once
#include <cstdint>
#include <string>

// Default attributes, characters, counters and flags of a form. Attribute
// values are logical attribute numbers.
struct FormParameters {
  int16_t normal_prompt = 0;
  int16_t selected_prompt = 0;
  int16_t normal_field = 0;
  int16_t selected_field = 0;
  int16_t protected_field = 0;
  int16_t alt_normal_prompt = 0;
  int16_t alt_selected_prompt = 0;
  int16_t alt_normal_field = 0;
  int16_t alt_selected_field = 0;
  int16_t alt_protected_field = 0;
  int16_t atsay = 0;              // default atsay attribute
  int16_t subform_attr = 0;       // given to new subforms
  int16_t word24 = 0;             // carried, not interpreted
  int16_t background = 0;         // default background attribute
  int16_t title = 0;              // used where a title attribute is negative
  int16_t line_draw = 0;          // default line-draw attribute
  int16_t current_background = 0;
  int16_t current_line_draw = 0;
  int16_t current_atsay = 0;
  int16_t screen_clear_char = 0;
  int16_t screen_clear_attr = 0;
  int16_t no_echo_char = 0;
  int16_t word44 = 0;             // carried, not interpreted
  // Counters, recounted whenever a form is loaded.
  int16_t next_field_number = 0;
  int16_t prompt_count = 0;
  int16_t field_count = 0;        // fields, memo fields and ticker fields
  int16_t atsay_count = 0;        // also the next atsay number
  int16_t subform_count = 0;
  int16_t memo_count = 0;
  int16_t reserved_counter = 0;
  int16_t object_count = 0;
  // Line-draw characters (drawing uses the first six), NUL-terminated.
  char line_draw_chars[12] = {};
  // Default field flags of new fields (0/1 each).
  int16_t skip_field = 0;
  int16_t right_justify = 0;
  int16_t mandatory = 0;
  int16_t edit_enable = 0;
  int16_t select_enable = 0;
  int16_t no_echo = 0;
  int16_t use_previous = 0;
  int16_t strip_picture = 0;
  int16_t use_external = 0;
  int16_t alt_attribute = 0;
  // Transaction flags (0/1 each).
  int16_t print_fixed = 0;
  int16_t print_fields = 0;
  int16_t clear_window = 0;
  int16_t auto_skip = 0;
  int16_t scrollable = 0;
  int16_t refresh = 0;            // default field flag Refresh
  int16_t file_compressed = 0;
  uint8_t reserved[14] = {};      // carried, not interpreted
};

// The window that shows a form.
struct WindowParameters {
  int16_t screen_col = 0;         // "Screen Offset-Left"
  int16_t screen_row = 0;         // "Screen Offset-Top"
  int16_t phys_cols = 0;
  int16_t phys_rows = 0;
  int16_t first_col = 0;          // first logical column shown
  int16_t first_row = 0;          // first logical row shown
  int16_t log_cols = 0;
  int16_t log_rows = 0;
  int16_t frame = 0;              // 0/1
  int16_t shadow_direction = 0;   // 0 none, 5, 9, 6, 10
  int16_t frame_attr = 0;
  int16_t title_attr[4] = {};     // top, right, bottom, left; -1 = form's title attribute
  int16_t title_just[4] = {};     // 0 left, -3 centred, -2 right
  int16_t shadow_char = 0;
  int16_t shadow_attr = 0;
  int16_t clear_char = 0;
  int16_t clear_attr = 0;
  char frame_string[12] = {};     // NUL-terminated
  std::string titles[4];          // top, right, bottom, left; empty = none
};

// The default picture of each field type, each in a room of fixed size
// (NUL included).
struct DefaultPictures {
  char integer[7] = {};
  char unsigned_word[6] = {};
  char date[11] = {};
  char time[9] = {};
  char boolean[2] = {};
  char long_word[12] = {};
  char unsigned_long[11] = {};
  char comma[15] = {};
  char dollar[15] = {};
  char double_float[23] = {};
  char ddecimal[29] = {};
  char dcomma[29] = {};
  char ddollar[29] = {};
  char string[45] = {};
};

// One picture room of DefaultPictures, in the record's order.
struct PictureRoom {
  int field_type;                 // the field type code it serves
  char* text;
  int capacity;                   // bytes, NUL included
};
constexpr int kPictureRoomCount = 14;
// Room `order` (0..13) of the record.
PictureRoom PictureRoomAt(DefaultPictures& pictures, int order);
// The room serving a field type code (1..14); text is null for other codes.
PictureRoom PictureRoomForType(DefaultPictures& pictures, int field_type);

// What a new memo window of a form starts from.
struct MemoDefaults {
  int16_t phys_cols = 0;
  int16_t phys_rows = 0;
  int16_t offset_left = 0;        // first shown column
  int16_t offset_top = 0;         // first shown row
  int16_t log_cols = 0;
  int16_t log_rows = 0;
  int16_t frame = 0;              // 0/1
  int16_t shadow_direction = 0;
  int16_t frame_attr = 0;
  int16_t window_attr = 0;
  int16_t title_attr = 0;
  int16_t shadow_char = 0;
  int16_t shadow_attr = 0;
  int16_t clear_char = 0;
  int16_t clear_attr = 0;
  char frame_string[12] = {};     // NUL-terminated
  int16_t wordwrap = 0;
  int16_t zoom = 0;
  int16_t autoscroll = 0;
  int16_t extra = 0;              // carried, not interpreted
};

// What a new subform of a form starts from.
struct SubformDefaults {
  int16_t max_rows = 0;
  int16_t max_scroll_rows = 0;
  int16_t max_cols = 0;
  int16_t item_spacing = 0;
  int16_t row_spaces = 0;
  int16_t title_position = 0;     // 0 left, -3 centred, -2 right
  int16_t cursor_wrap = 0;
  int16_t separator = 0;
  int16_t autosize = 0;
  int16_t show_row_number = 0;
  int16_t ghost = 0;
  int16_t frame = 0;
  int16_t hide_title = 0;
  int16_t truncate_title = 0;
  char frame_string[12] = {};     // NUL-terminated
  uint8_t separator_char = 0;
  uint8_t no_echo_char = 0;
  int16_t window_attr = 0;
  int16_t frame_attr = 0;
  int16_t normal_attr = 0;
  int16_t selected_field_attr = 0;
  int16_t selected_line_attr = 0;
  int16_t protected_attr = 0;
  // Default field flags of the subform's items (0/1 each).
  int16_t item_skip_field = 0;
  int16_t item_right_justify = 0;
  int16_t item_mandatory = 0;
  int16_t item_no_echo = 0;
  int16_t item_use_previous = 0;
  int16_t item_strip_picture = 0;
  int16_t item_use_external = 0;
};

// Names and colours of logical attributes 1..64 (entry 0 unused).
constexpr int kAttributeCount = 64;
constexpr int kAttributeNameRoom = 13;  // 12 characters and NUL
struct AttributeSet {
  char names[kAttributeCount + 1][kAttributeNameRoom] = {};
  int16_t colours[kAttributeCount + 1] = {};
};
