// Integer fields typed in an edit, with their range.

#include <stdexcept>

#include "editors/pattern/Numeri.h"
#include "editors/pattern/TipiBase.h"
#include "text/MessaggioIntervallo.h"

namespace talven::editors {

namespace {

class Numero : public TipoNumerico {
  public:
    Numero(int64_t minimo, int64_t massimo) : minimo_(minimo), massimo_(massimo) {}
    std::string_view controllo() const override { return "edit"; }

    std::optional<std::string> errore(const Valore& v, const Contesto&) const override {
        // A text that did not parse and a number out of range both give the same range message.
        if (!v.valido || v.numero < minimo_ || v.numero > massimo_)
            return messaggioIntervallo(minimo_, massimo_);
        return std::nullopt;
    }
    std::string testo(const Valore& v, const Contesto&) const override {
        // An invalid value shows the text as it was typed, so the edit keeps the user's input.
        return v.valido ? std::to_string(v.numero) : v.testo;
    }
    Valore daTesto(std::string_view t, const Contesto&) const override {
        auto n = interoDigitato(t);
        // No range check here. An out-of-range number stays valid until `errore` reports it.
        if (!n) return valoreNonValido(t, messaggioIntervallo(minimo_, massimo_));
        Valore v;
        v.numero = *n;
        return v;
    }

  private:
    int64_t minimo_, massimo_;
};

}  // namespace

DefCampo numero(std::string chiave, Posizione pos, std::string didascalia, int id, int64_t minimo,
                int64_t massimo) {
    // Rejected when the field is defined, with an exception. A negative `massimo` converts to a
    // huge unsigned value and is rejected too.
    if (minimo < 0 || uint64_t(massimo) > pos.massimo())
        throw std::invalid_argument("range of " + chiave + " beyond what its field holds");
    return campoDi(std::move(chiave), std::make_shared<Numero>(minimo, massimo), pos,
                   std::move(didascalia), id);
}

}  // namespace talven::editors
