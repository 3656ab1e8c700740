// What the writer puts in a resource file besides the records: an image of
// the background alone (the objects are drawn over it when the form is
// loaded), counters that count what was written, and every stored value
// of a memo's window as it was read.
#include <gtest/gtest.h>

#include <span>

#include "designer/core/param_codecs.h"
#include "designer/shell/form_store.h"
#include "designer/shell/resource_reader.h"
#include "designer/shell/slots.h"
#include "casement/resource.h"
#include "tests/resource/resource_fixture.h"
#include "tests/support/sample_forms.h"

namespace {

class WhatIsWritten : public ResourceTest {};

// The image cell of (row, col) as character and attribute.
std::pair<int, int> cell(const ResourceWindow& w, int row, int col) {
  size_t at = (static_cast<size_t>(row) * w.record.log_cols + col) * 2;
  return {w.image[at], w.image[at + 1]};
}

TEST_F(WhatIsWritten, TheImageHoldsTheBackgroundAndNoObjectCells) {
  FormFileSpec f = EveryKindForm();
  ASSERT_EQ(LoadBytes(f.Build()), 0);
  ResourceForm form = StoredCurrentForm();
  const WindowParameters& wp = CurrentSlot().window;
  const std::pair<int, int> clear{wp.clear_char & 0xFF, wp.clear_attr};
  struct Place {
    const char* what;
    int row, col, cells;
  } places[] = {
      {"the field's prompt", 2, 2, 9},  {"the field", 2, 12, 10}, {"the memo's prompt", 4, 2, 6},
      {"the memo field", 4, 12, 7},     {"the ticker", 6, 12, 10}, {"the subform", SampleSubform(3).header.row,
                                                                   SampleSubform(3).header.column, 7},
      {"the atsay", 0, 20, 7},
  };
  for (const Place& p : places)
    for (int c = p.col; c < p.col + p.cells; ++c) EXPECT_EQ(cell(form.window, p.row, c), clear) << p.what << " " << c;
  // The background text stays, and the edit window still shows the objects.
  EXPECT_EQ(cell(form.window, 18, 0).first, 'B');
  EXPECT_EQ(Cells(2, 2, 20), "Customer: XXXXXXXXXX");
  // Loaded again, the form looks as it did.
  const std::string shown = Cells(0, 20, 7) + Cells(2, 2, 20) + Cells(4, 2, 17) + Cells(18, 0, 10);
  Bytes bytes = EncodeResourceFile(form);  // while the memo's window lives
  CloseForm();
  ASSERT_EQ(LoadBytes(bytes), 0);
  EXPECT_EQ(Cells(0, 20, 7) + Cells(2, 2, 20) + Cells(4, 2, 17) + Cells(18, 0, 10), shown);
}

TEST_F(WhatIsWritten, TheCountersCountTheRecordsWritten) {
  ASSERT_EQ(LoadBytes(EveryKindForm().Build()), 0);
  // The form's own words drift as objects are copied and deleted.
  FormParameters& p = CurrentSlot().form;
  p.prompt_count = 9;
  p.field_count = 0;
  p.memo_count = 0;
  p.subform_count = 5;
  p.object_count = 1;
  p.next_field_number = 30;
  ResourceForm form = StoredCurrentForm();
  FormParameters written;
  ASSERT_TRUE(DecodeFormParameters(std::span<const uint8_t>(form.parameters.data(), kFormParametersSize), written));
  EXPECT_EQ(written.prompt_count, 2);
  EXPECT_EQ(written.field_count, 3);  // the field, the memo and the ticker
  EXPECT_EQ(written.memo_count, 1);
  EXPECT_EQ(written.subform_count, 1);
  EXPECT_EQ(written.atsay_count, 1);
  EXPECT_EQ(written.object_count, 5);  // records: a prompt travels in its field's
  EXPECT_EQ(written.next_field_number, 4);
  // What the reader counts when it loads the file.
  Bytes bytes = EncodeResourceFile(form);  // while the memo's window lives
  CloseForm();
  ASSERT_EQ(LoadBytes(bytes), 0);
  EXPECT_EQ(CurrentSlot().form.object_count, written.object_count);
  EXPECT_EQ(CurrentSlot().form.field_count, written.field_count);
  EXPECT_EQ(CurrentSlot().form.prompt_count, written.prompt_count);
}

TEST_F(WhatIsWritten, AMemoWindowsShadowCharacterComesBackAsStored) {
  FormFileSpec f;
  FieldSpec memo = Prompted(FieldOf(0, 4, 12, "Notes", "<notes>"), 2, "Notes:");
  memo.kind = 2;
  memo.memo_shadow_char = 0xB0;  // stored without a shadow direction
  memo.memo_shadow_attr = 7;
  f.AddField(memo);
  ASSERT_EQ(LoadBytes(f.Build()), 0);
  Bytes again = EncodeResourceFile(StoredCurrentForm());
  CloseForm();
  ASSERT_EQ(LoadBytes(again), 0);
  std::vector<FormObject*> objects = Objects();
  ASSERT_EQ(objects.size(), 2u);
  ASSERT_TRUE(objects[1]->field && objects[1]->field->memo);
  WindowRecord* w = vrecord(objects[1]->field->memo->window);
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->shadow_char, 0xB0);
  EXPECT_EQ(w->shadow_attr, 7);
  EXPECT_EQ(w->options & WO_SHADOW_MASK, 0);
}

}  // namespace
