#pragma once
// Sets the process-wide language for one test and restores it afterwards.

#include "app/LinguaTemporanea.h"

namespace talven::test {

using LinguaGuard = LinguaTemporanea;

}  // namespace talven::test
