// The look every dialog and the message box share: the switch of the
// dialog manager's data-entry colours to the dialog colours, and the
// character of their shadows.
#pragma once

// The character of the dialogs' and the message box's shadows (light shade).
constexpr int kDialogShadowChar = 0xB0;

// 0 before a dialog: saves the data-entry attributes and sets the dialog
// colours; 1 after it: puts back what the matching 0 saved. Calls nest, so
// a dialog opened from a dialog gives the outer one its colours back.
void UseDialogColours(int after);

// The customisation's dialog colours for data entry while it lives.
class DialogColours {
 public:
  DialogColours() { UseDialogColours(0); }
  ~DialogColours() { UseDialogColours(1); }
  DialogColours(const DialogColours&) = delete;
  DialogColours& operator=(const DialogColours&) = delete;
};
