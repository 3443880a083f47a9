#pragma once
// What talven-cli compare and write --preview share: the preview printed as diff prints a
// comparison (the panel's value, then the document's), with the sections the panel would not
// read back named on standard error.

#include "transfer/AnteprimaInvio.h"

namespace talven::cli {

void stampaAnteprima(const AnteprimaInvio& a, bool json);

}  // namespace talven::cli
