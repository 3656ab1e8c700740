// Stored byte layouts of the parameter records: little-endian words and
// fixed text rooms at fixed offsets, read and written field by field.
//
// Decoding takes a block of at least the record's size and always yields
// NUL-terminated texts, whatever the bytes held.
#pragma once
#include <array>
#include <cstdint>
#include <span>

#include "designer/core/param_records.h"

constexpr size_t kFormParametersSize = 122;
// The window words and the 12-byte frame string; the title texts are not
// part of the stored block.
constexpr size_t kWindowParametersSize = 58;
constexpr size_t kDefaultPicturesSize = 243;
constexpr size_t kMemoDefaultsSize = 50;
constexpr size_t kSubformDefaultsSize = 68;

std::array<uint8_t, kFormParametersSize> EncodeFormParameters(const FormParameters& p);
std::array<uint8_t, kWindowParametersSize> EncodeWindowParameters(const WindowParameters& w);
std::array<uint8_t, kDefaultPicturesSize> EncodeDefaultPictures(const DefaultPictures& d);
std::array<uint8_t, kMemoDefaultsSize> EncodeMemoDefaults(const MemoDefaults& m);
std::array<uint8_t, kSubformDefaultsSize> EncodeSubformDefaults(const SubformDefaults& s);

// False (and the record untouched) when the block is shorter than the
// record. The window's title texts are left as they were.
bool DecodeFormParameters(std::span<const uint8_t> in, FormParameters& p);
bool DecodeWindowParameters(std::span<const uint8_t> in, WindowParameters& w);
bool DecodeDefaultPictures(std::span<const uint8_t> in, DefaultPictures& d);
bool DecodeMemoDefaults(std::span<const uint8_t> in, MemoDefaults& m);
bool DecodeSubformDefaults(std::span<const uint8_t> in, SubformDefaults& s);
