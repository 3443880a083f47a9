/*
 * Holds the single process-wide settings object, created with its defaults on first use.
 */
#include "app/Impostazioni.h"

namespace talven {

Impostazioni& impostazioni() {
    static Impostazioni i;
    return i;
}

}  // namespace talven
