// The C view's constants are the library's: every NAME = value that
// kzc.h gives has the value C++ programs get from kz.h and kzdata.h.
#include <gtest/gtest.h>

#include <map>
#include <regex>
#include <string>

#include "casement/kzdata.h"
#include "tests/support/source_tree.h"

namespace {

// The # operator takes the argument as it is spelled, even where the name is itself a macro, so
// the key is always the source name. The cast lets values of different integer and enum types
// share one map.
#define NAMED(x) {#x, static_cast<long>(x)}
const std::map<std::string, long> kConstants = {
    NAMED(KZSUCCESS),
    NAMED(KZ_BADHANDLE),
    NAMED(KZ_BADSTATE),
    NAMED(KZ_NOMEMORY),
    NAMED(KZ_NOTSTARTED),
    NAMED(KZ_BADARG),
    NAMED(KZ_NOTSHOWN),
    NAMED(KZ_FILE),
    NAMED(KZ_TOOMANY),
    NAMED(KZ_NOCURRENT),
    NAMED(KZ_MENUPLACE),
    NAMED(KZ_OFFSCREEN),
    NAMED(KZ_NOEGA),
    NAMED(KZ_NO43),
    NAMED(KZ_ABANDON),
    NAMED(KZ_NOCONTROLS),
    NAMED(NO),
    NAMED(YES),
    NAMED(LOADALL),
    NAMED(TR_ENTRY_CHECK),
    NAMED(TR_FIELD_VALIDATION),
    NAMED(TR_ACCEPT_CHECK),
    NAMED(TR_HELP),
    NAMED(TR_FIELD_ENTRY_CHECK),
    NAMED(TR_ESCAPE),
    NAMED(TR_ACCEPTED_HOOK),
    NAMED(TR_REFUSED_HOOK),
    NAMED(WINFROMFILE),
    NAMED(MAKEWINVIS),
    NAMED(LEFTJUST),
    NAMED(RIGHTJUST),
    NAMED(CENTERJUST),
    NAMED(TITLE_TOP),
    NAMED(TITLE_BOTTOM),
    NAMED(TITLE_RIGHT),
    NAMED(TITLE_LEFT),
    NAMED(SHADOW_TOPLEFT),
    NAMED(SHADOW_TOPRIGHT),
    NAMED(SHADOW_BOTTOMLEFT),
    NAMED(SHADOW_BOTTOMRIGHT),
    NAMED(INTEGER),
    NAMED(LONG),
    NAMED(COMMA),
    NAMED(DOLLAR),
    NAMED(UNSIGNED),
    NAMED(ULONG),
    NAMED(DOUBLE),
    NAMED(STRING),
    NAMED(DATE),
    NAMED(TIME),
    NAMED(BOOLEAN),
    NAMED(MEMO_FIELD),
    NAMED(DK_NATIVE),
    NAMED(DK_TEXT),
    NAMED(DK_INT16),
    NAMED(DK_UINT16),
    NAMED(DK_INT32),
    NAMED(DK_UINT32),
    NAMED(DK_DOUBLE),
    NAMED(DK_INT8),
    NAMED(DK_UINT8),
    NAMED(DK_INT64),
    NAMED(DK_UINT64),
    NAMED(DK_BOOL),
    NAMED(DK_FLOAT),
    NAMED(FF_SKIP),
    NAMED(FF_RIGHTJUST),
    NAMED(FF_MANDATORY),
    NAMED(FF_VALIDATED),
    NAMED(FF_EDIT),
    NAMED(FF_SELECT),
    NAMED(FF_NOECHO),
    NAMED(FF_USEPREVIOUS),
    NAMED(FF_STRIP),
    NAMED(FF_EXTERNAL),
    NAMED(FF_ALTATTR),
    NAMED(FF_JUMPMARK),
};

TEST(CView, ConstantsHaveTheLibrarysValues) {
  const std::string header = ReadWholeFile(SourceTree() / "include" / "casement" / "kzc.h");
  // Group 1 is the name, group 2 the number with its sign. The hexadecimal alternative has to
  // stand first: with plain digits first, 0x1F would match as 0 and the rest would be dropped. A
  // constant given without "= number" is passed over.
  const std::regex pair(R"(\b([A-Z][A-Z0-9_]+) = (-?(0x[0-9A-Fa-f]+|[0-9]+)))");
  size_t seen = 0;
  for (auto it = std::sregex_iterator(header.begin(), header.end(), pair); it != std::sregex_iterator(); ++it) {
    const std::string name = (*it)[1];
    SCOPED_TRACE(name);
    // The assertion leaves the test here, before at() below could throw for an unknown name.
    ASSERT_TRUE(kConstants.count(name)) << "a constant of the C view that C++ does not name";
    // Base 0 lets the prefix choose the radix as C does, so "0x10" reads as 16 and "10" as 10.
    EXPECT_EQ(std::stol((*it)[2], nullptr, 0), kConstants.at(name));
    ++seen;
  }
  // The loop goes only from header to table. The count covers the other way: a table name that the
  // header lacks leaves seen one short.
  EXPECT_EQ(seen, kConstants.size());
}

}  // namespace
