#include "editors/pattern/Campo.h"

#include <utility>

namespace talven::editors {

namespace {
DefCampo base(std::string chiave, TipoCampo tipo, Posizione pos, std::string didascalia, int id) {
    DefCampo c;
    c.chiave = std::move(chiave);
    c.tipo = tipo;
    c.pos = pos;
    c.didascalia = std::move(didascalia);
    c.idCatalogo = id;
    return c;
}
}  // namespace

DefCampo numero(std::string chiave, Posizione pos, std::string didascalia, int id, int64_t minimo,
                int64_t massimo) {
    DefCampo c = base(std::move(chiave), TipoCampo::Numero, pos, std::move(didascalia), id);
    c.minimo = minimo;
    c.massimo = massimo;
    return c;
}

DefCampo lista(std::string chiave, Posizione pos, std::string didascalia, int id,
               std::span<const VoceLista> voci, int massimoVestra) {
    DefCampo c = base(std::move(chiave), TipoCampo::Lista, pos, std::move(didascalia), id);
    c.voci = voci;
    c.massimoVestra = massimoVestra;
    return c;
}

DefCampo gruppi(std::string chiave, Posizione pos, std::string didascalia, int id) {
    DefCampo c = base(std::move(chiave), TipoCampo::Gruppi, pos, std::move(didascalia), id);
    c.soloMaiuscole = true;
    return c;
}

DefCampo nome(std::string chiave, Posizione pos, std::string didascalia, int id) {
    return base(std::move(chiave), TipoCampo::Nome, pos, std::move(didascalia), id);
}

DefCampo output(std::string chiave, Posizione pos, std::string didascalia, int id,
                uint16_t maschera, FormatoRiferimento formato) {
    DefCampo c = base(std::move(chiave), TipoCampo::Output, pos, std::move(didascalia), id);
    c.maschera = maschera;
    c.formato = formato;
    return c;
}

DefCampo input(std::string chiave, Posizione pos, std::string didascalia, int id,
               uint16_t maschera) {
    return output(std::move(chiave), pos, std::move(didascalia), id, maschera,
                  FormatoRiferimento::Input);
}

DefCampo bit(std::string chiave, Posizione pos, uint32_t maschera, std::string didascalia, int id,
             Pannelli pannelli) {
    DefCampo c = base(std::move(chiave), TipoCampo::Bit, pos, std::move(didascalia), id);
    c.bit = maschera;
    c.pannelli = pannelli;
    return c;
}

DefCampo radioBit(std::string chiave, Posizione pos, std::vector<uint32_t> maschere,
                  std::vector<std::pair<std::string, int>> didascalie,
                  std::vector<size_t> ordineCarica) {
    DefCampo c = base(std::move(chiave), TipoCampo::RadioBit, pos, "", 0);
    c.bitRadio = std::move(maschere);
    c.didascalie = std::move(didascalie);
    c.ordineCarica = std::move(ordineCarica);
    return c;
}

DefCampo bits(std::string chiave, Posizione pos, std::string didascalia, int id,
              Pannelli pannelli) {
    DefCampo c = base(std::move(chiave), TipoCampo::Bits, pos, std::move(didascalia), id);
    c.pannelli = pannelli;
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
