/*
 * Builds form specifications in memory out of small helpers and collects them in a labelled list.
 * The forms put together here start as a default FormFileSpec and gain fields, atsays and subforms
 * through its Add methods; no file bytes are made. Objects are numbered by hand, fields and atsays
 * each from 0 within a form.
 */
#include "tests/support/sample_forms.h"

#include "casement/screen.h"

FieldSpec FieldOf(int number, int row, int col, const std::string& name, const std::string& picture) {
  FieldSpec f;
  f.number = number;
  f.row = row;
  f.col = col;
  f.name = name;
  f.picture = picture;
  f.width = static_cast<int>(picture.size());
  return f;
}

FieldSpec Prompted(FieldSpec f, int col, const std::string& prompt) {
  f.has_prompt = true;
  f.prompt_col = col;
  f.prompt = prompt;
  return f;
}

SubformSpec SampleSubform(int number) {
  SubformSpec s;
  s.header.row = 12;
  s.header.column = 4;
  s.header.screen_rows = 3;
  s.header.max_rows = 10;
  s.header.max_columns = 30;
  // Stored as given, whatever the length of the item list: EveryKindForm passes 3 while two items
  // follow.
  s.header.item_count = static_cast<int16_t>(number);
  s.header.options = SO_FRAME;
  s.name = "Lines";
  s.frame = SINGLEFRAME;
  ItemSpec a;
  a.type = 1;
  a.column = 4;
  a.width = 5;
  a.template_text = "99999";
  a.title = "Qty";
  ItemSpec b;
  b.column = 10;
  b.width = 10;
  b.template_text = "XXXXXXXXXX";
  b.seed = "none";
  b.title = "Item\nname";
  s.items = {a, b};
  return s;
}

FormFileSpec EveryKindForm() {
  FormFileSpec f;
  f.AddField(Prompted(FieldOf(0, 2, 12, "Customer", "XXXXXXXXXX"), 2, "Customer:"));
  f.AddAtsay({0, 0, 20, 6, "Heading"});
  // The picture's 7 characters make the field 7 wide; the memo's own window keeps its default 4 by
  // 20.
  FieldSpec memo = Prompted(FieldOf(1, 4, 12, "Notes", "<notes>"), 2, "Notes:");
  memo.kind = 2;
  memo.flags = 0x0200;  // Zoom
  f.AddField(memo);
  FieldSpec ticker = FieldOf(2, 6, 12, "Scroll", "XXXXXXXXXXXXXXXXXXXXXXXXXXXXXX");
  ticker.kind = 3;
  // FieldOf had made this 30, the picture's length; at 10 the picture is longer than the field.
  ticker.width = 10;
  ticker.flags = 0xFFFF;
  f.AddField(ticker);
  f.AddSubform(SampleSubform(3));
  // With rows counted from 0, row 18 is inside the 20-row form but just below the 18 rows shown.
  f.Write(18, 0, "Background");
  return f;
}


std::vector<NamedForm> SoundForms() {
  std::vector<NamedForm> out;
  out.push_back({"one of each kind", EveryKindForm()});
  FormFileSpec first;
  first.AddField(Prompted(FieldOf(0, 3, 10, "A", "XXX"), 1, "Name:"));
  out.push_back({"the first field's prompt heads the list", first});
  FormFileSpec twins;
  twins.AddField(FieldOf(0, 1, 10, "Same", "XXX"));
  twins.AddField(FieldOf(1, 2, 10, "Same", "XXX"));
  twins.AddAtsay({0, 5, 1, 6, "Twin"});
  twins.AddAtsay({1, 6, 1, 6, "Twin"});
  out.push_back({"duplicate names", twins});
  FormFileSpec unnamed;
  unnamed.AddField(FieldOf(0, 1, 10, "", "XXX"));
  unnamed.AddField(FieldOf(1, 2, 10, "", "XXX"));
  SubformSpec a = SampleSubform(2), b = SampleSubform(3);
  b.header.row = 15;
  b.name = "Lines2";
  // The header still carries 3 from SampleSubform though no items remain.
  b.items.clear();
  unnamed.AddSubform(a);
  unnamed.AddSubform(b);
  out.push_back({"empty names and two subforms, one without items", unnamed});
  FormFileSpec ticker;
  FieldSpec t = FieldOf(0, 1, 10, "T", "XXXXXXXXXXXXXXXXXXXX");
  t.kind = 3;
  t.width = 5;
  ticker.AddField(t);
  FieldSpec bare = FieldOf(1, 2, 10, "U", "");
  bare.kind = 3;
  bare.width = 5;
  // The flag is true by default, so an empty picture string alone would not mark the field as
  // having none.
  bare.has_picture = false;
  ticker.AddField(bare);
  out.push_back({"tickers without prompt, one without picture", ticker});
  FormFileSpec colours;
  // The 65 entries all differ, running from 0x40 to 0x80, so a shifted or swapped one shows.
  for (int i = 0; i <= 64; ++i) colours.colours[i] = static_cast<uint8_t>(0x40 + i);
  out.push_back({"user attributes", colours});
  FormFileSpec counters;
  counters.params.next_field_number = 40;
  counters.params.object_count = 99;
  counters.AddField(FieldOf(0, 1, 10, "A", "XXX"));
  out.push_back({"stored counters", counters});
  FormFileSpec dressed;
  StoredWindowRecord& w = dressed.window;
  const char* kTitles[4] = {"Top", "Right", "Bottom", "Left"};
  for (int i = 0; i < 4; ++i) {
    dressed.titles[i] = kTitles[i];
    // Gives the titles attributes 3, 4, -1 and 6 in turn.
    w.title_attr[i] = static_cast<int16_t>(i == 2 ? -1 : 3 + i);
    w.title_just[i] = static_cast<int16_t>(i == 1 ? RIGHTJUST : i == 3 ? LEFTJUST : CENTERJUST);
  }
  w.shadow_dir = SHADOW_BOTTOMLEFT;
  w.shadow_char = 0xB2;
  w.shadow_attr = 8;
  w.char_wrap = w.autoscroll = w.word_wrap = 1;
  w.default_attr = 5;
  w.clear_char = 0xFA;
  w.clear_attr = 4;
  // CP437 bytes, not UTF-8: the top edge of a double-line box.
  dressed.Write(3, 5, "\xC9\xCD\xCD\xBB", 9);
  dressed.AddAtsay({0, 7, 0, 64, "last attribute"});
  out.push_back({"every title, a shadow and the window's options", dressed});
  out.push_back({"the demonstration's form", DemoFormSpec()});
  return out;
}
