// The seeds of every fuzz program, written with the test-side writers and
// the shipped files: the seed program puts them on disk at build time and
// the unit tests check that each is sound, so that fuzzing starts from
// inputs that reach every record and every decoder.
#pragma once
#include <string>
#include <vector>

#include "tests/support/resource_writer.h"

struct FuzzSeed {
  std::string name;  // the file name it gets
  Bytes bytes;
};

struct FuzzTargetSeeds {
  std::string target;  // the fuzz program's name
  std::vector<FuzzSeed> seeds;
};

// A shipped file of data/ (the help file, the sample form); empty when
// it cannot be read.
Bytes ShippedDataFile(const char* name);

// Resource files: every sound form of the reader's tests (one object of
// each kind: field with prompt, atsay, memo with its window, ticker,
// subform with items; every title, a shadow; the demonstration's form),
// a form with a field of every field type, one whose image has no
// elements, and the shipped sample form, each plain and compressed.
std::vector<FuzzSeed> ResourceFileSeeds();
// Window files: framed and not, every title, each shadow, a view smaller
// than the window, the largest window, a memo's window; and text files
// for the mode that reads text.
std::vector<FuzzSeed> WindowFileSeeds();

// A script of terminal bytes for the whole designer, with a text that
// shows on the screen on its way when the script does what it is for.
struct DesignerScript {
  const char* name;
  int start;          // index into kByteRunStarts
  std::string bytes;  // what an xterm sends
  const char* shows;
};
std::vector<DesignerScript> DesignerScripts();
// The first byte of a designer input: its start and terminal family.
uint8_t DesignerInputHead(int start, int family);

// Every fuzz program with its seeds.
std::vector<FuzzTargetSeeds> AllFuzzSeeds();
