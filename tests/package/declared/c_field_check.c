/* A field's own check written in C: a function and the context it is
 * given back (SetFieldCheckWith), and the library's own refusals said in
 * a message or by the bell alone (vsayrefusals); and a transaction a C
 * program makes itself (NewTransaction). It runs data/demo.frm,
 * through the declarations scrivo-form wrote for it, on the headless
 * screen; a feeder answers what the screen shows as a user would. It
 * prints each check that fails, and its status is their number. */
#include <stdio.h>
#include <string.h>

#include "demo_declarations.h"
#include "headless.h"

static int failed = 0;

static void check(bool ok, const char* what) {
  if (!ok) printf("FAIL: %s\n", what);
  failed += !ok;
}

static bool shown(const char* text) {
  int row = 0, col = 0;
  return HeadlessFind(text, &row, &col) == 1;
}

/* The customers the shop no longer serves. */
struct Closed {
  const char* name;
  int refusals;
};

static const char* NotClosed(void* context, TransactionRecord* t, int field) {
  struct Closed* closed = (struct Closed*)context;
  (void)t;
  (void)field;
  if (strcmp(CustName, closed->name) != 0) return NULL;
  ++closed->refusals;
  return "  That customer's account is closed";
}

/* The accept check of the program's own transaction: a plain function. */
static char Reference[7];
static int ReferenceGiven(TransactionRecord* t) {
  (void)t;
  return Reference[0] != '\0';
}

/* The same check given its context: the text it looks at, and how often
 * it was asked. */
struct Asked {
  const char* text;
  int times;
};
static int TextGiven(void* context, TransactionRecord* t) {
  struct Asked* asked = (struct Asked*)context;
  (void)t;
  ++asked->times;
  return asked->text[0] != '\0';
}

/* What the user does next, by what stands on the screen. */
struct Script {
  int step;
  int beeps;
};

static int Answer(void* context) {
  struct Script* s = (struct Script*)context;
  switch (s->step++) {
    case 0:  /* the check refused the name: leave its message, type another */
      check(shown("That customer's account is closed"), "the check's message is shown");
      HeadlessType("\r\x0b" "Ada Lovelace\t\t\t\t\t90210\n");
      return 1;
    case 1:  /* refusals by the bell alone: the sign without digits rings it */
      check(!shown("A number is needed here"), "no message for the sign with vsayrefusals(0)");
      check(HeadlessBeeps() > s->beeps, "the bell for the sign without digits");
      HeadlessType("\x0b" "12345\n");
      return 1;
    default:
      return 0;
  }
}

static struct transdata demo(void) {
  struct transdata ret = ReadTransaction((HWND)0, "demo", demo_data, NULL, LOADALL | WINFROMFILE | MAKEWINVIS);
  if (_kzerror != KZSUCCESS) {
    printf("FAIL: %s\n", ReadTransactionMessage());
    vexit(1);
  }
  return ret;
}

int main(void) {
  struct Closed closed = {"Nobody", 0};
  struct Script script = {0, 0};
  UseHeadlessScreen(25, 1);
  HeadlessSetFeeder(Answer, &script);

  struct transdata ret = demo();
  check(SetFieldCheckWith(ret.trans, 0, NotClosed, &closed) == KZSUCCESS, "SetFieldCheckWith takes the check");
  HeadlessType("Nobody\t");
  check(vread(ret.trans, ret.window, YES) == KZSUCCESS, "the entry is accepted");
  check(closed.refusals == 1 && strcmp(CustName, "Ada Lovelace") == 0 && ZipCode == 90210,
        "the check refused Nobody once and took Ada Lovelace");

  check(vsayrefusals(2) == KZ_BADARG && vsayrefusals(0) == KZSUCCESS, "vsayrefusals takes 0 and 1");
  ret = demo();
  script.beeps = HeadlessBeeps();
  HeadlessType("\t\t\t\t\t-\t");  /* a sign without digits for the zip code */
  check(vread(ret.trans, ret.window, YES) == KZSUCCESS, "the second entry is accepted");
  check(ZipCode == 12345, "the zip code typed after the bell");

  TransactionRecord* t = NewTransaction(1, 0, NULL, NULL, ReferenceGiven, NULL);
  check(t != NULL, "NewTransaction makes a transaction for C");
  check(NewTransaction(0, 0, NULL, NULL, NULL, NULL) == NULL && _kzerror == KZ_BADARG,
        "NewTransaction refuses a transaction without fields");
  if (t) {
    check(DefineField(t, 0, STRING, 1, 2, "Reference:", 14, 6, "!!!!!!", Reference, 0) == KZSUCCESS,
          "DefineField defines its field");
    HWND w = vcreate(3, 24, 7, 1);
    vshow(w, 1, 1);
    HeadlessType("\nab12\n");  /* accepted only once the reference is given */
    check(vread(t, w, YES) == KZSUCCESS && strcmp(Reference, "AB12") == 0,
          "the program's own transaction takes the reference");
  }

  static char Order[7];
  struct Asked asked = {Order, 0};
  t = NewTransaction(1, 0, NULL, NULL, NULL, NULL);
  if (t) {
    DefineField(t, 0, STRING, 1, 2, "Order:", 14, 6, "!!!!!!", Order, 0);
    check(SetTransactionRoutineWith(t, TR_ACCEPT_CHECK, TextGiven, &asked) == KZSUCCESS,
          "SetTransactionRoutineWith gives the accept check its context");
    check(SetTransactionRoutineWith(t, 99, TextGiven, &asked) == KZ_BADARG, "no routine is numbered 99");
    HWND w = vcreate(3, 24, 7, 1);
    vshow(w, 1, 1);
    HeadlessType("\nx9\n");
    check(vread(t, w, YES) == KZSUCCESS && strcmp(Order, "X9") == 0 && asked.times == 2,
          "the accept check with its context held the entry until the order was given");
  }
  vexit(failed);
}
