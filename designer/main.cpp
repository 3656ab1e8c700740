#include "designer/shell/startup.h"

int main(int argc, char** argv) { RunDesigner(argc, argv); }
