// Read, write, read: a form file is loaded; when the reader takes it, the
// form is written with the resource file writer and loaded again, and must
// write the very same bytes a second time. Inputs whose first byte is odd
// patch a built-in form that holds every record kind (field with prompt,
// atsay, memo with its window, ticker, subform with items), so that every
// record is reached; the others are taken as the file itself.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "designer/shell/resource_reader.h"
#include "designer/shell/form_store.h"
#include "designer/core/form_objects.h"
#include "designer/core/param_codecs.h"
#include "fuzz/designer_fuzz_setup.h"
#include "lib/entry/stored_words.h"
#include "casement/resource.h"
#include "tests/support/scratch_file.h"

namespace {

ResourceWindow window(int rows, int cols) {
  ResourceWindow w;
  StoredWindowRecord& r = w.record;
  r.frame_on = 1;
  std::memcpy(r.frame, SINGLEFRAME, 11);
  r.screen_row = r.screen_col = 2;
  r.phys_rows = r.log_rows = static_cast<int16_t>(rows);
  r.phys_cols = r.log_cols = static_cast<int16_t>(cols);
  r.element_size = static_cast<int16_t>(rows * cols);
  r.element_count = 2;
  r.frame_attr = r.clear_attr = r.default_attr = 1;
  r.clear_char = ' ';
  w.titles.present[0] = true;
  w.titles.text[0] = "Title";
  for (int i = 0; i < rows * cols; ++i) {
    w.image.push_back(' ');
    w.image.push_back(1);
  }
  return w;
}

ResourceObject field(uint16_t tag, int number, int row, HWND memo) {
  ResourceObject o;
  o.tag = tag;
  ResourceField& f = o.field;
  f.tag = tag;
  f.number = static_cast<int16_t>(number);
  f.type = 11;
  f.row = static_cast<int16_t>(row);
  f.prompt_column = 1;
  f.column = 12;
  f.width = 8;
  f.name = "F" + std::to_string(number);
  f.has_name = true;
  f.has_prompt = true;
  f.prompt = "Prompt:";
  f.picture = "XXXXXXXXXXXX";
  f.has_picture = true;
  f.flags = 0x0013;
  if (tag == TAG_MEMO) f.memo_window = memo;
  return o;
}

const std::vector<uint8_t>& built_in(bool compressed) {
  static std::vector<uint8_t> files[2];
  std::vector<uint8_t>& out = files[compressed ? 1 : 0];
  if (!out.empty()) return out;
  ResourceForm f;
  f.compressed = compressed;
  f.window = window(20, 60);
  auto params = EncodeFormParameters(DefaultFormParameters());
  std::memcpy(f.parameters.data(), params.data(), params.size());
  for (int i = 0; i <= kAttributeCount; ++i) PutStoredWord(f.parameters.data(), params.size() + 2 * i, i);
  // The writer takes a memo's window as the reader leaves it: live.
  ResourceWindow memo = window(4, 20);
  int h = BuildStoredWindow(memo.record, memo.titles, memo.image.data(), memo.image.size());
  HWND memo_window = static_cast<HWND>(h > 0 ? h : 0);
  f.objects.push_back(field(TAG_FIELD, 0, 1, 0));
  ResourceObject atsay;
  atsay.tag = TAG_ATSAY;
  atsay.atsay = {0, 3, 2, 6, "Atsay"};
  f.objects.push_back(atsay);
  f.objects.push_back(field(TAG_MEMO, 1, 5, memo_window));
  f.objects.push_back(field(TAG_TICKER, 2, 7, 0));
  ResourceObject sub;
  sub.tag = TAG_SUBFORM;
  sub.subform.header.row = 10;
  sub.subform.header.column = 4;
  sub.subform.header.screen_rows = 3;
  sub.subform.header.max_rows = 8;
  sub.subform.header.max_columns = 30;
  sub.subform.header.item_count = 3;
  sub.subform.name = "Lines";
  sub.subform.frame = SINGLEFRAME;
  for (int i = 0; i < 2; ++i) {
    ResourceItem item;
    item.stored.type = static_cast<int16_t>(i ? 1 : 11);
    item.stored.column = static_cast<int16_t>(4 + 10 * i);
    item.stored.width = 5;
    item.template_text = "XXXXX";
    item.title = "Item";
    item.seed = i ? "" : "seed";
    sub.subform.items.push_back(item);
  }
  f.objects.push_back(sub);
  out = EncodeResourceFile(f);
  if (memo_window > 0) vdelete(memo_window, 0);
  return out;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static bool ready = SetUpFuzzDesigner();
  if (!ready) return 0;
  std::vector<uint8_t> file;
  if (size > 0 && (data[0] & 1)) {
    // Patches of three bytes each: an offset word and the new byte.
    file = built_in(data[0] & 2);
    for (size_t i = 1; i + 2 < size; i += 3) {
      size_t at = (data[i] | (data[i + 1] << 8)) % file.size();
      file[at] = data[i + 2];
    }
  } else {
    file.assign(data, data + size);
  }
  ScratchFile in("resource_writer_fuzz_in", ".frm"), out("resource_writer_fuzz_out", ".frm");
  if (!in.Write(file.data(), file.size())) return 0;
  CloseForm();
  if (LoadResourceFile(in.path()) == 0) {
    std::vector<uint8_t> first = EncodeResourceFile(StoredCurrentForm());
    if (SaveFileSafely(out.path(), first.data(), first.size()) != SAVE_DONE) std::abort();
    CloseForm();
    if (LoadResourceFile(out.path()) != 0) std::abort();
    if (EncodeResourceFile(StoredCurrentForm()) != first) std::abort();
  }
  CloseForm();
  return 0;
}
