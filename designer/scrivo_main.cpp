/*
 * Starts the full edition with the command line; RunFullEdition never returns.
 */
#include "designer/full/full_edition.h"

int main(int argc, char** argv) { RunFullEdition(argc, argv); }
