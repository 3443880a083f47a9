/*
 * Lists the two document types, configuration first, each pairing its resource string with its
 * factory.
 */
#include "app/ui/TipiDocumento.h"

#include "app/ui/TestiApp.h"

namespace talven {

std::vector<TipoDocumento> tipiDocumento() {
    return {{testi::kRisorsaProgrammazione, &creaDocumentoKv},
            {testi::kRisorsaEventi, &creaDocumentoEvn}};
}

}  // namespace talven
