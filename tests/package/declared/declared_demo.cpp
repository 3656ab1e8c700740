// The program of the declarations for data/demo.frm, compiled as C++.
#include "declared_demo.c"
