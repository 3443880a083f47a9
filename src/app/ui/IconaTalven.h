#pragma once
// The program's icon, drawn rather than loaded so the program needs no image files.

#include <QIcon>

namespace talven {

QIcon iconaTalven();

}  // namespace talven
