#include "editors/pattern/ModelloEditore.h"

#include <stdexcept>
#include <utility>

#include "app/Impostazioni.h"
#include "common/Bytes.h"
#include "editors/pattern/Messaggi.h"
#include "editors/pattern/Numeri.h"
#include "editors/pattern/Riferimenti.h"
#include "text/CampiTesto.h"
#include "text/Gruppi.h"
#include "text/Lingua.h"

namespace talven::editors {

ModelloEditore::ModelloEditore(DefEditore def, std::span<uint8_t> blocco, int indice,
                               Pannello pannello, std::function<void()> segnaModificato)
    : def_(std::move(def)),
      blocco_(blocco),
      indice_(indice),
      pannello_(pannello),
      segnaModificato_(std::move(segnaModificato)),
      valori_(def_.campi.size()) {
    // A declaration that reaches outside the block is a programming error: refuse it at once.
    for (const DefCampo& c : def_.campi)
        if (size_t(c.pos.indirizzo(indice_)) + c.pos.larghezza > blocco_.size())
            throw std::out_of_range("field " + c.chiave + " outside its block");
}

uint32_t ModelloEditore::leggiCampo(const DefCampo& c) const {
    return leggiLE(&blocco_[c.pos.indirizzo(indice_)], int(c.pos.larghezza));
}

void ModelloEditore::scriviCampo(const DefCampo& c, uint32_t valore) {
    scriviLE(&blocco_[c.pos.indirizzo(indice_)], int(c.pos.larghezza), valore);
}

size_t ModelloEditore::posizione(const std::string& chiave) const {
    for (size_t i = 0; i < def_.campi.size(); ++i)
        if (def_.campi[i].chiave == chiave) return i;
    throw std::invalid_argument("no field " + chiave);
}

bool ModelloEditore::presente(const std::string& chiave) const {
    for (const DefCampo& c : def_.campi)
        if (c.chiave == chiave) return true;
    return false;
}

const DefCampo& ModelloEditore::campo(const std::string& chiave) const {
    return def_.campi[posizione(chiave)];
}

const Valore& ModelloEditore::valore(const std::string& chiave) const {
    return valori_[posizione(chiave)];
}

bool ModelloEditore::codiceAmmesso(const DefCampo& c, int64_t codice) const {
    if (pannello_.vestra && c.massimoVestra >= 0 && codice > c.massimoVestra) return false;
    for (const VoceMostrata& v : voci(c.chiave))
        if (v.codice == codice) return true;
    return false;
}

void ModelloEditore::carica() {
    for (size_t i = 0; i < def_.campi.size(); ++i) {
        const DefCampo& c = def_.campi[i];
        Valore v;
        if (!delPannello(c)) {
            valori_[i] = v;
            continue;
        }
        switch (c.tipo) {
            case TipoCampo::Nome:
                v.testo = testoDaCampo(&blocco_[c.pos.indirizzo(indice_)], c.pos.larghezza);
                break;
            case TipoCampo::Gruppi:
                v.testo = testoGruppi(leggiCampo(c));
                break;
            case TipoCampo::Lista:
                v.numero = leggiCampo(c);
                v.valido = codiceAmmesso(c, v.numero);
                break;
            case TipoCampo::Bit:
                // A field declared without a bit mask is a 0/1 flag of its own.
                v.numero = (leggiCampo(c) & (c.bit ? c.bit : ~0u)) ? 1 : 0;
                break;
            case TipoCampo::RadioBit: {
                uint32_t bits = leggiCampo(c);
                v.numero = 0;
                for (size_t n = 0; n < c.bitRadio.size(); ++n) {
                    size_t k = n < c.ordineCarica.size() ? c.ordineCarica[n] : n;
                    if (k < c.bitRadio.size() && (bits & c.bitRadio[k])) {
                        v.numero = int64_t(k + 1);
                        break;
                    }
                }
                break;
            }
            default:
                v.numero = leggiCampo(c);
                break;
        }
        valori_[i] = v;
    }
}

std::optional<ErroreCampo> ModelloEditore::valida() const {
    for (size_t i = 0; i < def_.campi.size(); ++i) {
        const DefCampo& c = def_.campi[i];
        if (c.tipo != TipoCampo::Numero || !delPannello(c)) continue;
        const Valore& v = valori_[i];
        if (!v.valido || v.numero < c.minimo || v.numero > c.massimo)
            return ErroreCampo{c.chiave, messaggioIntervallo(c.minimo, c.massimo)};
    }
    return std::nullopt;
}

std::optional<ErroreCampo> ModelloEditore::conferma() {
    if (auto errore = valida()) return errore;
    if (segnaModificato_) segnaModificato_();
    for (size_t i = 0; i < def_.campi.size(); ++i) {
        const DefCampo& c = def_.campi[i];
        const Valore& v = valori_[i];
        if (!delPannello(c)) continue;
        switch (c.tipo) {
            case TipoCampo::Nome:
                campoDaTesto(v.testo, &blocco_[c.pos.indirizzo(indice_)], c.pos.larghezza);
                break;
            case TipoCampo::Gruppi:
                scriviCampo(c, gruppiDaTesto(v.testo));
                break;
            case TipoCampo::Lista:
                // A list without a valid selection keeps the stored code.
                if (v.valido && codiceAmmesso(c, v.numero)) scriviCampo(c, uint32_t(v.numero));
                break;
            case TipoCampo::Bit: {
                uint32_t bits = leggiCampo(c);
                if (c.bit == 0)
                    scriviCampo(c, v.numero ? 1 : 0);
                else
                    scriviCampo(c, v.numero ? (bits | c.bit) : (bits & ~c.bit));
                break;
            }
            case TipoCampo::RadioBit: {
                uint32_t bits = leggiCampo(c);
                for (uint32_t m : c.bitRadio) bits &= ~m;
                if (v.numero > 0 && size_t(v.numero) <= c.bitRadio.size())
                    bits |= c.bitRadio[size_t(v.numero - 1)];
                scriviCampo(c, bits);
                break;
            }
            default:
                scriviCampo(c, uint32_t(v.numero));
                break;
        }
    }
    return std::nullopt;
}

void ModelloEditore::impostaNumero(const std::string& chiave, int64_t numero) {
    Valore& v = valori_[posizione(chiave)];
    v.numero = numero;
    v.valido = true;
}

void ModelloEditore::impostaTestoNumero(const std::string& chiave, const std::string& testo) {
    Valore& v = valori_[posizione(chiave)];
    auto n = interoDigitato(testo);
    v.numero = n.value_or(0);
    v.valido = n.has_value();
}

void ModelloEditore::impostaTesto(const std::string& chiave, const std::string& testo) {
    valori_[posizione(chiave)].testo = testo;
}

void ModelloEditore::impostaCodice(const std::string& chiave, std::optional<int> codice) {
    Valore& v = valori_[posizione(chiave)];
    if (codice) v.numero = *codice;
    v.valido = codice.has_value();
}

std::optional<int> ModelloEditore::codice(const std::string& chiave) const {
    const Valore& v = valore(chiave);
    if (!v.valido) return std::nullopt;
    return int(v.numero);
}

std::vector<VoceMostrata> ModelloEditore::voci(const std::string& chiave) const {
    const DefCampo& c = campo(chiave);
    std::vector<VoceMostrata> risultato;
    bool tradotto = impostazioni().lingua != Italiano;
    for (const VoceLista& voce : c.voci) {
        if (pannello_.vestra && c.massimoVestra >= 0 && voce.codice > c.massimoVestra) continue;
        if (!tradotto) {
            risultato.push_back({voce.codice, voce.italiano});
        } else if (voce.idInglese == kStessoTesto) {
            risultato.push_back({voce.codice, voce.italiano});
        } else if (voce.idInglese != kAssente) {
            risultato.push_back({voce.codice, testoLingua(voce.italiano, voce.idInglese)});
        }
    }
    return risultato;
}

std::string ModelloEditore::testoRiferimento(const std::string& chiave) const {
    const DefCampo& c = campo(chiave);
    return testoOutput(c.formato, uint16_t(numero(chiave)), pannello_);
}

RichiestaScelta ModelloEditore::richiestaScelta(const std::string& chiave) const {
    const DefCampo& c = campo(chiave);
    RichiestaScelta r;
    r.input = c.formato == FormatoRiferimento::Input;
    r.panel = c.formato == FormatoRiferimento::OutputPanel;
    r.maschera = maschera(c);
    r.valore = uint16_t(numero(chiave));
    // A byte of own-expansion outputs is shown to the chooser as that kind of reference.
    if (c.formato == FormatoRiferimento::UsciteEspansione) r.valore |= kBitIbra;
    return r;
}

void ModelloEditore::rispostaScelta(const std::string& chiave, uint16_t riferimento) {
    const DefCampo& c = campo(chiave);
    uint32_t v = riferimento;
    if (c.formato == FormatoRiferimento::UsciteEspansione || c.pos.larghezza == 1) v &= 0xFF;
    impostaNumero(chiave, v);
}

std::string ModelloEditore::etichetta(const DefCampo& c) const {
    return c.idCatalogo > 0 ? testoLingua(c.didascalia, c.idCatalogo) : c.didascalia;
}

std::string ModelloEditore::titolo() const {
    return def_.idTitolo > 0 ? testoLingua(def_.titolo, def_.idTitolo) : def_.titolo;
}

std::string ModelloEditore::testoRiquadro(const std::string& riquadro) const {
    for (const auto& [testo, id] : def_.idRiquadri)
        if (testo == riquadro && id > 0) return testoLingua(riquadro, id);
    return riquadro;
}

}  // namespace talven::editors
