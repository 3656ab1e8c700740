// The sample program that the demonstration lists beside data/demo.frm:
// all an application needs to run the form. One place for its text, which
// examples/sample_app.cpp follows line by line.
#pragma once

// The listing's rows from row 0; empty rows are blank lines.
inline constexpr int kSampleProgramRows = 34;
inline constexpr const char* kSampleProgram[kSampleProgramRows] = {
    "#include <stdio.h>",
    "#include <stdlib.h>",
    "#include \"kz.h\"",
    "#include \"kzdata.h\"",
    "",
    "void main(void);",
    "",
    "char CustName[35], Address1[35], Address2[35], City[14], State[3];",
    "char ProdName[27], ProdVer[7], DatePurch[9], SerialNo[15];",
    "char CPUModel[12], OperSys[13], OSVers[8], MemMan[14], MemVer[8];",
    "int ZipCode, ProdID, CPUType, CPUMHz, MemSize, DiskSize, FloppyType;",
    "bool UpgradeFlag;",
    "HWND NoteWin;",
    "",
    "void main()",
    "{",
    "   struct transdata ret;",
    "   static DATAPTR p[] = { CustName, Address1, Address2, City, State,",
    "                    &ZipCode, ProdName, &ProdID, ProdVer, DatePurch,",
    "                    &UpgradeFlag, SerialNo, &NoteWin, CPUModel,",
    "                    &CPUType, &CPUMHz, &MemSize, &DiskSize,",
    "                    &FloppyType, OperSys, OSVers, MemMan, MemVer, NULL};",
    "",
    "   ret = ReadTransaction( (HWND) 0, \"demo\", p, NULL,",
    "                          LOADALL | WINFROMFILE | MAKEWINVIS);",
    "",
    "   if (_kzerror != KZSUCCESS)  {",
    "      printf(\" Error reading transaction = %d\\n\", _kzerror);",
    "      exit(0);",
    "      }",
    "",
    "   vread(ret.trans, ret.window, YES);",
    "   vexit(0);",
    "}",
};

// The form's fields in the order of the program's DATAPTR list, with the
// type each variable asks for and, for a character array, its size.
struct SampleVariable {
  const char* name;
  enum Kind { Text, Integer, Boolean, Memo } kind;
  int array_size;  // Text: the declared size, NUL included
};
inline constexpr SampleVariable kSampleVariables[23] = {
    {"CustName", SampleVariable::Text, 35},    {"Address1", SampleVariable::Text, 35},
    {"Address2", SampleVariable::Text, 35},    {"City", SampleVariable::Text, 14},
    {"State", SampleVariable::Text, 3},        {"ZipCode", SampleVariable::Integer, 0},
    {"ProdName", SampleVariable::Text, 27},    {"ProdID", SampleVariable::Integer, 0},
    {"ProdVer", SampleVariable::Text, 7},      {"DatePurch", SampleVariable::Text, 9},
    {"UpgradeFlag", SampleVariable::Boolean, 0}, {"SerialNo", SampleVariable::Text, 15},
    {"NoteWin", SampleVariable::Memo, 0},      {"CPUModel", SampleVariable::Text, 12},
    {"CPUType", SampleVariable::Integer, 0},   {"CPUMHz", SampleVariable::Integer, 0},
    {"MemSize", SampleVariable::Integer, 0},   {"DiskSize", SampleVariable::Integer, 0},
    {"FloppyType", SampleVariable::Integer, 0}, {"OperSys", SampleVariable::Text, 13},
    {"OSVers", SampleVariable::Text, 8},       {"MemMan", SampleVariable::Text, 14},
    {"MemVer", SampleVariable::Text, 8},
};
