// The demonstration program's entry.
#include "demo/demo.h"
#include "demo/form1.h"

int main() {
  return quenkar::RunDemo(quenkar::Form1);
}
