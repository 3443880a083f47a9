#include "editors/pattern/Campo.h"

#include "editors/pattern/TipiBase.h"

namespace talven::editors {

DefCampo campoDi(std::string chiave, std::shared_ptr<const TipoCampo> tipo, Posizione pos,
                 std::string didascalia, int id) {
    DefCampo c;
    c.chiave = std::move(chiave);
    c.tipo = std::move(tipo);
    c.pos = pos;
    c.didascalia = std::move(didascalia);
    c.idCatalogo = id;
    return c;
}

void inRiquadro(std::vector<DefCampo>& campi, const std::string& riquadro,
                std::vector<DefCampo> nuovi) {
    for (DefCampo& c : nuovi) {
        c.riquadro = riquadro;
        campi.push_back(std::move(c));
    }
}

}  // namespace talven::editors
