#include "Conta.h"
namespace talven {
int conta(int n) {
    return n;
}
}  // namespace talven
