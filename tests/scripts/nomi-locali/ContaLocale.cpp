// A name of its own that hides the header's `conta` from the files after it.
#include "Conta.h"
namespace talven {
namespace {
long conta(long n) {
    return n + 1;
}
}  // namespace
long piuUno(long n) {
    return conta(n);
}
}  // namespace talven
#define LATO 3
#define PASSO 4
#undef PASSO
