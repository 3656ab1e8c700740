// The documentation's pictures of the screen: each is a program run over
// the headless screen with a key script, drawn to SVG when the text it
// waits for is on the screen.
#pragma once
#include <functional>
#include <string>
#include <vector>

#include "tests/support/designer_run.h"

struct PictureScript {
  const char* file;      // docs/pictures/<file>.svg
  const char* title;     // what the picture shows, for those who cannot see it
  const char* shown_in;  // the document, from the top of the tree, that shows it
  // The program's entry; it runs in a folder of its own holding the
  // files of data/ (demo.frm, qx.hlp).
  std::function<void()> program;
  std::vector<Step> before;  // the keys that lead to the picture
  std::string shows;         // on the screen when the picture is taken
  std::vector<Step> after;   // the keys that end the program with status 0
  int rows = 25;
};

// Every picture of the documentation, in the order `make docs` draws them.
const std::vector<PictureScript>& PictureScripts();

// The guide's examples (examples/guide/), entered by these names instead
// of main so that one program runs them all.
int guide_window_main();
int guide_menu_bar_main();
int guide_dialog_main();
int guide_special_fields_main();
