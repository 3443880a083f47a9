#pragma once
// The program's icon: the picture of data/icons/talven.svg, built into the program at every size
// the desktop gets, so the window shows what the launcher shows.

#include <QIcon>

namespace talven {

QIcon iconaTalven();

}  // namespace talven
