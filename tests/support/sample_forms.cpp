#include "tests/support/sample_forms.h"

#include "lib/screen/screen.h"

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
  FieldSpec memo = Prompted(FieldOf(1, 4, 12, "Notes", "<notes>"), 2, "Notes:");
  memo.kind = 2;
  memo.flags = 0x0200;  // Zoom
  f.AddField(memo);
  FieldSpec ticker = FieldOf(2, 6, 12, "Scroll", "XXXXXXXXXXXXXXXXXXXXXXXXXXXXXX");
  ticker.kind = 3;
  ticker.width = 10;
  ticker.flags = 0xFFFF;
  f.AddField(ticker);
  f.AddSubform(SampleSubform(3));
  f.Write(18, 0, "Background");
  return f;
}

