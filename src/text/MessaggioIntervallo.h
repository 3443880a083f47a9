#pragma once
// The range message of numeric fields, shared by the editors and the workstation's integer fields.

#include <cstdint>
#include <string>

namespace talven {

// Shown when a numeric field does not hold an integer inside its range; the field stays open.
inline constexpr const char* kMessaggioIntervallo =
    "Immettere un valore integer compreso tra %1 e %2.";

// The range message for one field.
std::string messaggioIntervallo(int64_t minimo, int64_t massimo);

}  // namespace talven
