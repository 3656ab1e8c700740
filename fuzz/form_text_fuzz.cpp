// Feeds arbitrary bytes to scrivo-form's two readers: as a resource file,
// whose text must make the very same bytes again; and, on a first byte
// '{', as JSON text, whose file (when the text makes one) must read back
// as a form and make the same file from its own text.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "tools/scrivo_form/form_text.h"

namespace {

void same_file_again(const std::vector<uint8_t>& file) {
  formtext::Json j, parsed;
  std::string error;
  if (!formtext::FormToJson(file, j, error)) return;
  std::string text = formtext::WriteJson(j);
  std::vector<uint8_t> again;
  if (!formtext::ParseJson(text, parsed, error) || !formtext::FormFromJson(parsed, again, error) || again != file)
    std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::vector<uint8_t> bytes(data, data + size);
  if (size > 0 && data[0] == '{') {
    formtext::Json j;
    std::string error;
    std::vector<uint8_t> file;
    if (!formtext::ParseJson(std::string(bytes.begin(), bytes.end()), j, error) ||
        !formtext::FormFromJson(j, file, error))
      return 0;
    formtext::Json back;
    if (!formtext::FormToJson(file, back, error)) std::abort();
    same_file_again(file);
    return 0;
  }
  same_file_again(bytes);
  return 0;
}
