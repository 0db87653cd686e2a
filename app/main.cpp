// The demonstration program's entry.
#include "app/demo.h"
#include "app/form1.h"

int main() {
  return quenkar::RunDemo(quenkar::Form1);
}
