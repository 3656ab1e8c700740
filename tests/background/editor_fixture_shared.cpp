// The editor's test fixture, built into this program too: background
// drawing is driven the same way, one key at a time.
#include "tests/editor/editor_fixture.cpp"
