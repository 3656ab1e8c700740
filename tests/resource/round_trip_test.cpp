// The writer against the reader: every sound form the reader's tests load,
// and data/demo.frm, plain and compressed, is read, written and read
// again, and must come back with the same objects, records and image;
// writing it once more must give the same bytes.
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>

#include "designer/shell/resource_reader.h"
#include "designer/shell/form_store.h"
#include "designer/core/subform_detail.h"
#include "designer/core/param_codecs.h"
#include "designer/shell/slots.h"
#include "casement/resource.h"
#include "platform/files.h"
#include "tests/resource/resource_fixture.h"
#include "tests/support/sample_forms.h"
#include "tests/support/source_tree.h"

namespace {

// Two lower-case digits a byte, high nibble first and no separators: {0x0A, 0xFF} gives "0aff".
std::string hex(const std::vector<uint8_t>& bytes) {
  static const char* digits = "0123456789abcdef";
  std::string out;
  for (uint8_t b : bytes) {
    out += digits[b >> 4];
    out += digits[b & 15];
  }
  return out;
}

// A null pointer prints as a bare null and an empty string as '', so a reload that turns one into
// the other shows as a difference.
std::string text(const char* s) { return s ? std::string("'") + s + "'" : std::string("null"); }

// Everything the reader builds in the current slot, as text, so that a
// difference shows where it lies.
std::string Describe(const std::vector<FormObject*>& objects) {
  std::ostringstream o;
  const FormSlot& s = CurrentSlot();
  // The parameters are compared in their encoded form, so a difference shows as a changed byte in
  // one long hex line. They come from the current slot, so the form must still be loaded when
  // Describe is called.
  auto params = EncodeFormParameters(s.form);
  o << "parameters " << hex(std::vector<uint8_t>(params.begin(), params.end())) << "\n";
  auto window = EncodeWindowParameters(s.window);
  o << "window " << hex(std::vector<uint8_t>(window.begin(), window.end())) << "\n";
  for (const std::string& t : s.window.titles) o << "title '" << t << "'\n";
  o << "clear " << s.clear_attr << "\n";
  o << "attributes";
  for (int i = 0; i <= 64; ++i) o << ' ' << kzscreen.attr_map[i];
  o << "\n";
  WindowRecord* e = vrecord(s.edit_window);
  // Only the option bits under 0x0380 are printed; a difference in the edit window's other option
  // bits does not fail the comparison.
  o << "edit window " << e->log_height << "x" << e->log_width << " options " << (e->options & 0x0380)
    << " default " << e->default_attr << " clear " << e->clear_attr << "\n";
  std::vector<uint8_t> image = StoredWindowOf(*e).image;
  // A cell takes two bytes, so a window 80 cells wide gives lines of 160 bytes. The loop below
  // cuts a full row each time and therefore needs an image made of whole rows.
  size_t row_bytes = static_cast<size_t>(e->log_width) * 2;
  for (size_t at = 0; at < image.size(); at += row_bytes)
    o << "image " << hex(std::vector<uint8_t>(image.begin() + at, image.begin() + at + row_bytes)) << "\n";
  for (const FormObject* x : objects) {
    o << "object kind " << x->kind << " number " << x->number << " at " << x->row << "," << x->column
      << " width " << x->width << " attr " << x->attribute << " paired " << x->paired << " name '" << x->name
      << "' type '" << x->type_name << "'\n";
    // The detail pointers decide what is printed: a null one adds no line, so a detail lost or
    // gained in the reload changes the text.
    if (const FieldDetail* f = x->field) {
      o << "  field prompt " << text(f->prompt_text) << " display " << text(f->display_text) << " picture "
        << text(f->picture) << " flags " << f->flags << " type " << f->type << " screen " << f->screen_width
        << " users " << f->users << "\n";
      if (const MemoDetail* m = f->memo) {
        o << "  memo " << m->rows << "x" << m->cols << " frame " << m->frame << " wrap " << m->wordwrap
          << " zoom " << m->zoom << " scroll " << m->autoscroll << " '" << m->frame_string << "'\n";
        // The memo's window is described by its encoded contents, not by its handle, which is only
        // a number for looking up the record.
        o << "  memo window " << hex(EncodeWindowFile(StoredWindowOf(*vrecord(m->window)))) << "\n";
      }
    }
    if (const AtsayDetail* a = x->atsay) o << "  atsay " << a->attribute << " " << text(a->text) << "\n";
    if (const SubformDetail* d = x->subform) {
      uint8_t header[kSubformRecordSize];
      EncodeSubformRecord(d->header, header);
      o << "  subform " << hex(std::vector<uint8_t>(header, header + sizeof header)) << " '" << d->name
        << "' '" << d->frame_string << "'\n";
      for (const SubformItemDetail& i : d->items)
        o << "  item '" << i.type_name << "' " << i.column << " " << i.width << " '" << i.template_text << "' '"
          << i.title << "' '" << i.seed << "' " << i.options << "\n";
    }
  }
  return o.str();
}

class RoundTrip : public ResourceTest {
 protected:
  // Writes the current form to `name` and loads it into a fresh slot.
  std::vector<uint8_t> SaveAndReload(const std::string& name) {
    // The bytes must be taken before CloseForm, while the form and its memo windows still exist.
    // The checks here are EXPECTs because a fatal gtest assertion cannot be used in a function
    // that returns a value.
    std::vector<uint8_t> bytes = EncodeResourceFile(StoredCurrentForm());
    EXPECT_EQ(SaveFileSafely(name.c_str(), bytes.data(), bytes.size()), SAVE_DONE);
    CloseForm();
    EXPECT_EQ(LoadResourceFile(name.c_str()), 0);
    return bytes;
  }
};

TEST_F(RoundTrip, EverySoundFormComesBackTheSamePlainAndCompressed) {
  for (NamedForm& f : SoundForms()) {
    for (bool compressed : {false, true}) {
      SCOPED_TRACE(std::string(f.what) + (compressed ? ", compressed" : ", plain"));
      f.form.compressed = compressed;
      // Each pass starts by closing what the pass before it left loaded.
      CloseForm();
      ASSERT_EQ(LoadBytes(f.form.Build()), 0);
      boxes.clear();
      // The description is kept as text because SaveAndReload closes the form these objects belong
      // to; the second one is made from a new call to Objects().
      std::string first = Describe(Objects());
      std::vector<uint8_t> written = SaveAndReload(dir + "/SAVED.FRM");
      // The low bit of byte 12 in the written file tells whether it is compressed, which shows
      // that the writer kept the form's setting and did not choose its own.
      EXPECT_EQ(written[12] & 1, compressed ? 1 : 0);
      EXPECT_EQ(Describe(Objects()), first);
      // The form read back writes the same bytes again.
      EXPECT_EQ(EncodeResourceFile(StoredCurrentForm()), written);
    }
  }
}

TEST_F(RoundTrip, TheCommittedDemoFormComesBackTheSame) {
  std::string demo = (SourceTree() / "data" / "demo.frm").string();
  for (bool compressed : {true, false}) {
    SCOPED_TRACE(compressed ? "compressed" : "plain");
    CloseForm();
    ASSERT_EQ(LoadResourceFile(demo.c_str()), 0);
    // The demo file is stored in one way only, so the flag is set by hand to have it written both
    // ways. It is set before the first description, which encodes the same parameters, so that
    // both descriptions are made under the same setting.
    CurrentSlot().form.file_compressed = compressed ? 1 : 0;
    std::string first = Describe(Objects());
    // The copy goes to the test's own directory, so the committed file is only read.
    SaveAndReload(dir + "/DEMO.FRM");
    std::string second = Describe(Objects());
    // The compressed word is the one thing the reader sets from the file.
    EXPECT_EQ(CurrentSlot().form.file_compressed, compressed ? 1 : 0);
    EXPECT_EQ(second, first);
  }
}

}  // namespace
