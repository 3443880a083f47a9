/*
 * A caption's text: the catalogue's for a positive number, else the Italian.
 */
#include "editors/pattern/Messaggi.h"

#include "text/Lingua.h"

namespace talven::editors {

std::string Didascalia::testo() const {
    return id > 0 ? testoLingua(italiano, id) : italiano;
}

}  // namespace talven::editors
