#include "demo/form1.h"

#include "window/form_class.h"

namespace quenkar {
namespace {

// Registered during static initialisation, before Form1 below is constructed.
const ATOM kFormClass = RegisterFormClass(kFormClassName);

}  // namespace

TForm Form1;

}  // namespace quenkar
