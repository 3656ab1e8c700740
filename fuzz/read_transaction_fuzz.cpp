// Feeds arbitrary bytes to ReadTransaction as a form file over the headless
// screen. The header's and the window record's check words are set right,
// so that the bytes reach the records and the building of the window, the
// subforms and the tickers. The pointer list is made to match the form
// (read first through a sink of its own) or, on odd first bytes, left
// short, so that both the refusals and the builds run. Whatever was built
// is released again.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <vector>

#include "lib/entry/stored_words.h"
#include "casement/kzdata.h"
#include "platform/headless.h"
#include "tests/support/scratch_file.h"

namespace {

// One variable for every kind of data pointer, large enough for any field.
struct Variables {
  std::vector<std::vector<char>> texts;
  std::vector<int16_t> shorts;
  std::vector<int32_t> longs;
  std::vector<double> doubles;
  std::vector<HWND> memos;
  std::vector<SubformRecord*> subforms;
  std::vector<DATAPTR> list;
};

// The data pointers the form's fields take, in their order.
struct ListMaker : ResourceSink {
  std::vector<int> kinds;  // DataKind of each entry
  int Window(const StoredWindowRecord&) override { return RES_OK; }
  int Titles(const StoredWindowRecord&, const std::string*) override { return RES_OK; }
  int Parameters(const uint8_t*, bool) override { return RES_OK; }
  int Field(ResourceField& f) override {
    if (f.tag == TAG_MEMO) kinds.push_back(DK_INT16);
    else if (f.tag == TAG_TICKER) kinds.push_back(DK_SUBFORM);
    else if (f.type == STRING || f.type == DATE || f.type == TIME) kinds.push_back(DK_TEXT);
    else if (f.type == INTEGER || f.type == UNSIGNED || f.type == BOOLEAN) kinds.push_back(DK_INT16);
    else if (f.type == DOUBLE || f.type >= DCOMMA) kinds.push_back(DK_DOUBLE);
    else kinds.push_back(DK_INT32);
    return RES_OK;
  }
  int Atsay(const ResourceAtsay&) override { return RES_OK; }
  int Subform(ResourceSubform&) override {
    kinds.push_back(DK_SUBFORM);
    return RES_OK;
  }
  int Image(const std::vector<uint8_t>&) override { return RES_OK; }
};

void make_list(const std::vector<int>& kinds, Variables& v) {
  const size_t n = kinds.size();
  v.texts.assign(n, std::vector<char>(40000));
  v.shorts.assign(n, 0);
  v.longs.assign(n, 0);
  v.doubles.assign(n, 0);
  v.memos.assign(n, 0);
  v.subforms.assign(n, nullptr);
  for (size_t i = 0; i < n; ++i) {
    switch (kinds[i]) {
      case DK_TEXT: v.list.push_back(DataText(v.texts[i].data(), v.texts[i].size())); break;
      case DK_INT16: v.list.push_back(&v.shorts[i]); break;
      case DK_INT32: v.list.push_back(&v.longs[i]); break;
      case DK_DOUBLE: v.list.push_back(&v.doubles[i]); break;
      default: v.list.push_back(&v.subforms[i]); break;
    }
  }
  v.list.push_back(NULL);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static plat::Headless& screen = plat::install_headless();
  (void)screen;
  std::vector<uint8_t> bytes(data, data + size);
  if (bytes.size() >= kResourceHeaderSize)
    PutStoredWord(bytes.data(), 4, 200 + StoredWord(bytes.data(), 6) + StoredWord(bytes.data(), 8) + StoredWord(bytes.data(), 10));
  if (bytes.size() >= kResourceHeaderSize + kWindowRecordSize && !(bytes[12] & 1)) {
    uint8_t* r = bytes.data() + kResourceHeaderSize;
    PutStoredWord(r, 6, StoredWord(r, 0) + StoredWord(r, 2) + StoredWord(r, 4));
  }
  ScratchFile file("read_transaction_fuzz", ".frm");
  if (!file.Write(bytes.data(), bytes.size())) return 0;

  ListMaker maker;
  ReadResourceFile(file.path(), maker);
  Variables v;
  make_list(maker.kinds, v);
  if (size > 0 && (data[0] & 1) && v.list.size() > 1) v.list[v.list.size() / 2] = NULL;
  const int flags = size > 1 ? data[1] & (LOADALL | WINFROMFILE | MAKEWINVIS) : WINFROMFILE;
  transdata ret = ReadTransaction(0, file.path(), v.list.data(), nullptr, flags);
  if (ret.trans) {
    for (SubformRecord* s : v.subforms)
      if (s) FreeSubform(s);
    FreeTransaction(ret.trans);
  }
  vshutdown();  // the form's window and the memo windows
  return 0;
}
