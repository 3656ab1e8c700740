// Sound forms built with the test-side writer, shared by the reader's
// tests, the random-keys soak and the fuzz seeds.
#pragma once
#include <string>
#include <vector>

#include "tests/support/resource_writer.h"

// A field of the picture's width.
FieldSpec FieldOf(int number, int row, int col, const std::string& name, const std::string& picture);
// The field with a prompt at the column.
FieldSpec Prompted(FieldSpec f, int col, const std::string& prompt);
// A framed subform at row 12 with two items (a number and a text with a
// seed and a two-line title), its data-entry number given.
SubformSpec SampleSubform(int number);
// One object of each kind: a prompted field, an atsay, a prompted memo
// with its window (Zoom on), a ticker, a subform with items, and text in
// the window image.
FormFileSpec EveryKindForm();

struct NamedForm {
  const char* what;
  FormFileSpec form;
};
// Every sound form the reader's tests load, one that dresses the window
// with every title, a shadow and its options, and the demonstration's.
std::vector<NamedForm> SoundForms();
