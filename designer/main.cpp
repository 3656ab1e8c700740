/*
 * Starts the demo edition, passing it the command line unchanged.
 */
#include "designer/demo/demo_edition.h"

int main(int argc, char** argv) { RunDemoEdition(argc, argv); }
