// Compiled terminfo entries made for tests and fuzz seeds: the layout the
// system's database uses, with standard capabilities by their index and
// extended ones by name.
#pragma once
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "tests/support/resource_writer.h"

struct TerminfoLayout {
  std::string names = "test|a terminal for tests";
  bool wide = false;  // numbers of 32 bits (the extended format)
  std::map<int, bool> flags;
  std::map<int, int> numbers;
  std::map<int, std::string> texts;
  std::vector<int> cancelled;  // standard strings cancelled
  std::vector<std::pair<std::string, bool>> ext_flags;
  std::vector<std::pair<std::string, int>> ext_numbers;
  std::vector<std::pair<std::string, std::string>> ext_texts;
  std::vector<std::string> ext_cancelled;  // extended strings cancelled
};

Bytes TerminfoEntryBytes(const TerminfoLayout& layout);

// Indexes of the standard capabilities the tests set.
enum TerminfoIndex : int {
  kTiKm = 8,
  kTiBce = 28,
  kTiColors = 13,
  kTiCup = 10,
  kTiSmacs = 25,
  kTiSmcup = 28,
  kTiRmacs = 38,
  kTiRmcup = 40,
  kTiKdch1 = 59,
  kTiKf1 = 66,
  kTiKich1 = 77,
  kTiRmkx = 88,
  kTiSmkx = 89,
  kTiAcsc = 146,
  kTiRc = 126,
  kTiSc = 128,
  kTiKcbt = 148,
  kTiEnacs = 155,
  kTiKent = 165,
  kTiKf25 = 230,
  kTiKmous = 355,
};

// An entry of every kind of capability: flags, numbers, strings,
// cancelled ones, and extended capabilities of each kind.
TerminfoLayout SampleTerminfoLayout(bool wide);
