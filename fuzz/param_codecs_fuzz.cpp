// Feeds arbitrary bytes to the parameter-record decoders. A decoded record
// must hold terminated texts, and encoding it and decoding that again must
// give the same bytes.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <span>

#include "designer/core/param_codecs.h"

namespace {

template <typename Record, size_t N>
void Check(std::span<const uint8_t> in, bool (*decode)(std::span<const uint8_t>, Record&),
           std::array<uint8_t, N> (*encode)(const Record&)) {
  Record r{};
  if (!decode(in, r)) {
    if (in.size() >= N) std::abort();
    return;
  }
  std::array<uint8_t, N> once = encode(r);
  Record again{};
  if (!decode(once, again)) std::abort();
  if (encode(again) != once) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::span<const uint8_t> in(data, size);
  Check(in, DecodeFormParameters, EncodeFormParameters);
  Check(in, DecodeWindowParameters, EncodeWindowParameters);
  Check(in, DecodeMemoDefaults, EncodeMemoDefaults);
  Check(in, DecodeSubformDefaults, EncodeSubformDefaults);
  DefaultPictures d{};
  if (DecodeDefaultPictures(in, d)) {
    for (int i = 0; i < kPictureRoomCount; ++i) {
      PictureRoom room = PictureRoomAt(d, i);
      if (std::strlen(room.text) >= static_cast<size_t>(room.capacity)) std::abort();
    }
    Check(in, DecodeDefaultPictures, EncodeDefaultPictures);
  }
  return 0;
}
