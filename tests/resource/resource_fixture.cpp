#include "tests/resource/resource_fixture.h"

#include <cstdlib>
#include <filesystem>

#include "designer/dialogs/message_box.h"
#include "designer/shell/resource_reader.h"
#include "designer/editor/edit_work.h"
#include "designer/shell/designer_screen.h"
#include "designer/shell/menu_bar.h"
#include "designer/core/settings.h"
#include "designer/shell/slots.h"
#include "casement/transaction.h"
#include "casement/input.h"
#include "casement/screen.h"
#include "designer/core/loop_state.h"
#include "designer/core/screen_state.h"

void ResourceTest::SetUp() {
  HeadlessTest::SetUp();
  const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
  dir = (std::filesystem::temp_directory_path() /
         ("resource_" + std::to_string(::getpid()) + "_" + info->name()))
            .string();
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  path = dir + "/FORM.FRM";
  ::setenv("TEMP", dir.c_str(), 1);
  ResetEntryState();
  ClearSlots();
  ResetDesignerRecords();
  ResetEditWork();
  ForgetMessageWindow();
  ASSERT_GT(CreateMessageWindow(), 0);
  gScreen.screen_rows = 25;
  LoadDefaults(kzscreen.colour != 0, 25);
  ASSERT_EQ(BuildMenuBar(), 0);
  vinitevent(EM_SHIFT | EM_MOUSE | EM_CELLS, &gLoop.events);
  ASSERT_GE(CreatePalette(), 0);
  ASSERT_GE(CreateStatusBar(), 0);
  ShowPalette(true);
  ASSERT_EQ(NewForm(), 0);
  SetOperationState(OP_NONE);
  screen->set_starve_limit(5000);
  screen->set_feeder([this](plat::Headless& h) {
    boxes.push_back(MessageBoxText(h));
    h.type_key(KEY_ENTER);
    return boxes.size() < 50;
  });
}

void ResourceTest::TearDown() {
  screen->set_feeder(nullptr);
  ResetEditWork();
  FreeMenuBar();
  for (FormSlot& s : gSlots) {
    FreeObjectList(s.objects);
    s.objects = nullptr;
  }
  ResetDesignerRecords();
  ForgetMessageWindow();
  ::unsetenv("TEMP");
  std::filesystem::remove_all(dir);
  HeadlessTest::TearDown();
}

int ResourceTest::LoadBytes(const Bytes& bytes) {
  WriteBytes(path, bytes);
  return LoadResourceFile(path.c_str());
}

std::vector<FormObject*> ResourceTest::Objects() const {
  std::vector<FormObject*> out;
  FormObject* head = CurrentSlot().objects;
  if (!head) return out;
  FormObject* o = head;
  do {
    out.push_back(o);
    o = o->next;
  } while (o != head && out.size() < 1000);
  return out;
}

std::string ResourceTest::Cells(int row, int col, int len) const {
  WindowRecord* w = vrecord(EditWindow());
  std::string out;
  for (int c = col; c < col + len && c < w->log_width; ++c) out += static_cast<char>(w->cell(row, c)[0]);
  return out;
}
