// What the key decoder's files share besides its class: the parameters of
// a control sequence, which both the keys (key_sequences.cpp) and the
// mouse reports (mouse_reports.cpp) read.
#pragma once
#include <cstddef>
#include <string>

#include "platform/key_decoder.h"

namespace plat {

// Up to kMaxParams numbers separated by ';', each of up to kMaxSub parts
// separated by ':'.
struct KeyDecoder::Params {
  static constexpr int kMaxParams = 8;
  static constexpr int kMaxSub = 3;
  int count = 0;
  int v[kMaxParams][kMaxSub] = {};
  int subs[kMaxParams] = {};
  int get(int i, int dflt) const { return i < count && subs[i] > 0 ? v[i][0] : dflt; }
  int sub(int i, int j, int dflt) const { return i < count && j < subs[i] ? v[i][j] : dflt; }
  // Reads the parameter bytes s[from..to).
  void parse(const std::string& s, size_t from, size_t to);
};

}  // namespace plat
