// The colour picker of Create Attributes: the eight background colours, or
// the sixteen foreground colours on a chosen background.
#pragma once
#include <cstdint>

// With `background` -1 offers the background colours and returns 0..7;
// otherwise offers the foreground colours on that background and returns
// 0..15. -1 for CANCEL (and after a window that could not be created was
// reported). The attribute map is as it was when it returns.
int ColourPicker(const char* prompt, int background);

// The cursor's position: a choice 0..count-1, or `count` for CANCEL. Up
// and Down go round through CANCEL; other keys leave it.
int PickerKeyMove(int count, int pos, uint16_t key);
// Where a pointer at screen row `row` puts the cursor.
int PickerMouseMove(int count, int row);
