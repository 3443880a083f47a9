#include "events/LetturaEventi.h"

#include <algorithm>
#include <cstring>

#include "common/Bytes.h"
#include "events/FileEventi.h"
#include "events/MessaggiEventi.h"

namespace talven {

namespace {

namespace c = codiciEventi;

// Stores name i of a fixed-length name table (the counts are checked against its capacity first).
auto conservaNome(std::vector<uint8_t>& tabella, size_t lunghezza) {
    return [&tabella, lunghezza](size_t i, const uint8_t* nome) {
        std::memcpy(tabella.data() + i * lunghezza, nome, lunghezza);
    };
}

class Lettura {
  public:
    Lettura(DocumentoEventi& doc, const OpzioniLetturaEventi& o, UserChannel& canale,
            Impostazioni& imp, OpzioniSessione os)
        : doc_(doc), o_(o), canale_(canale), s_(doc.tipoCentrale, canale, imp, std::move(os)) {}

    bool esegui();

  private:
    // Ends the procedure with a message; the link is closed.
    bool errore(const std::string& testo) {
        canale_.messaggio(kTitoloImpossibileProseguire, testo, Icona::Errore);
        s_.chiudi();
        return false;
    }
    bool nessunaRisposta() {
        return errore(
            msg::conNomeCentrale(s_.modem() ? msg::kNessunaRispostaModem : msg::kNessunaRisposta,
                                 msg::kEntrambeLeCentrali));
    }
    bool interrotta() {
        s_.chiudi();
        return false;
    }
    void progresso(const char* didascalia, int percento) {
        didascalia_ = didascalia;
        canale_.progresso(didascalia, percento);
    }
    void progresso(int percento) { canale_.progresso(didascalia_, percento); }

    // An opening request and its answer: false (message shown) when no answer comes, when the
    // panel refuses, or when the answer is shorter than `minimo` bytes.
    bool apertura(std::vector<uint8_t> richiesta, const char* rifiuto, size_t minimo,
                  std::vector<uint8_t>& risposta) {
        if (!s_.scambia(richiesta, risposta)) return nessunaRisposta();
        if (risposta.empty() || risposta[0] != codici::Procedi) return errore(rifiuto);
        if (risposta.size() < minimo) return errore(msg::kRispostaIncompleta);
        return true;
    }

    // A block of `dimensione` bytes: the serial link asks for it with request 7, the modem
    // gathers it from frames, the network from chunks.
    bool bloccoFisso(size_t dimensione, std::vector<uint8_t>& blocco) {
        bool ok;
        if (s_.seriale())
            ok = s_.scambia({c::kProssimoBloccoOFine}, blocco);
        else if (s_.modem())
            ok = s_.leggiMultiplo(blocco, dimensione);
        else
            ok = s_.riceviBlocco(blocco, dimensione);
        if (!ok) return nessunaRisposta();
        if (blocco.size() < dimensione) return errore(msg::kRispostaIncompleta);
        return true;
    }

    // A counted block: byte 0 = k, then k records of `dimRecord` bytes; `attesi` is how many the
    // block should hold on the links that read a fixed length. A block without records ends the
    // reading, so that a panel that sends none cannot keep it going.
    bool bloccoContato(size_t dimRecord, size_t attesi, std::vector<uint8_t>& blocco) {
        bool ok;
        if (s_.seriale())
            ok = s_.scambia({c::kProssimoBloccoOFine}, blocco);
        else if (s_.modem())
            ok = s_.leggiContato(blocco, dimRecord);
        else if (dimRecord == 12)
            ok = s_.riceviBloccoContato(blocco);
        else
            ok = s_.riceviBlocco(blocco, 1 + dimRecord * attesi);
        if (!ok) return nessunaRisposta();
        if (blocco.empty() || blocco[0] == 0 || blocco.size() < 1 + blocco[0] * dimRecord)
            return errore(msg::kRispostaIncompleta);
        return true;
    }

    // Reads `totale` counted records of `dimRecord` bytes, `perBlocco` at most per block on the
    // fixed-length links; `conserva(i, record)` stores record i.
    template <typename Conserva>
    bool recordContati(size_t totale, size_t dimRecord, size_t perBlocco, Conserva conserva) {
        std::vector<uint8_t> blocco;
        size_t ricevuti = 0;
        while (ricevuti < totale) {
            if (!bloccoContato(dimRecord, std::min(perBlocco, totale - ricevuti), blocco))
                return false;
            const size_t k = std::min<size_t>(blocco[0], totale - ricevuti);
            for (size_t j = 0; j < k; ++j)
                conserva(ricevuti + j, blocco.data() + 1 + j * dimRecord);
            ricevuti += k;
            progresso(int(ricevuti * 100 / totale));
            if (canale_.annullato()) return interrotta();
        }
        return true;
    }

    // Reads `blocchi` blocks of `dimensione` bytes into `dest`, keeping at most `massimo` bytes.
    bool blocchiFissi(size_t blocchi, size_t dimensione, uint8_t* dest, size_t massimo, int passo) {
        std::vector<uint8_t> blocco;
        for (size_t b = 0; b < blocchi; ++b) {
            if (!bloccoFisso(dimensione, blocco)) return false;
            const size_t da = b * dimensione;
            if (da < massimo)
                std::memcpy(dest + da, blocco.data(), std::min(dimensione, massimo - da));
            progresso(passo > 0 ? int(b + 1) * passo : int((b + 1) * 100 / blocchi));
            if (canale_.annullato()) return interrotta();
        }
        return true;
    }

    bool leggiEventi();
    bool leggiNomiUtenti();
    bool leggiNomiIngressiEGruppi();
    bool leggiNomiVolan();
    bool fineLettura();

    DocumentoEventi& doc_;
    const OpzioniLetturaEventi& o_;
    UserChannel& canale_;
    Sessione s_;
    const char* didascalia_ = "";
};

bool Lettura::esegui() {
    if (s_.login(o_.codiceUtente) != EsitoLogin::Accettato) return false;
    progresso(s_.seriale() ? msg::kLetturaInCorso : msg::kLetturaEventi, 0);

    uint8_t versione = doc_.versione, sottoversione = doc_.sottoversione;
    std::vector<uint8_t> risposta;
    if (s_.korval()) {
        progresso(msg::kLetturaVersioneInCorso, 0);
        if (!s_.scambia({s_.codice(c::kVersione)}, risposta))
            return errore(msg::conCentrale(
                s_.modem() ? msg::kNessunaRispostaModem : msg::kNessunaRisposta, kCentraleKorval));
        if (risposta.empty() || risposta[0] != codici::Procedi)
            return errore(msg::kVersioneNonPermessa);
        if (risposta.size() < 4) return errore(msg::kRispostaIncompleta);
        versione = risposta[2];
        sottoversione = risposta[3];
    }

    std::vector<uint8_t> richiesta{c::kTuttaLaMemoria};
    if (o_.soloPeriodo)
        richiesta = {c::kPeriodo, o_.giornoDa, o_.meseDa, o_.annoDa,
                     o_.giornoA,  o_.meseA,    o_.annoA};
    if (!apertura(richiesta, msg::kEventiNonPermessi, 3, risposta)) return false;
    const uint16_t numero = leggiBE16(&risposta[1]);
    if (numero > kMassimoEventi)
        return errore(componiMessaggio(msg::kTroppiEventi, {numero, kMassimoEventi}));

    // From here on the document holds what the panel sends.
    doc_.azzeraPerLettura();
    doc_.versione = versione;
    doc_.sottoversione = sottoversione;

    progresso(msg::kLetturaEventiInCorso, 0);
    const size_t perBlocco = s_.korval() ? kEventiPerBloccoKorval : kEventiPerBloccoVestra;
    auto conservaEvento = [this](size_t i, const uint8_t* r) {
        std::memcpy(doc_.eventi[i].byte.data(), r, 12);
    };
    if (!recordContati(numero, 12, perBlocco, conservaEvento)) return false;
    doc_.numeroEventi = numero;

    if (o_.nomiUtenti && !leggiNomiUtenti()) return false;
    if (o_.nomiIngressiEGruppi && !leggiNomiIngressiEGruppi()) return false;
    if (!fineLettura()) return false;

    doc_.modificato = true;
    canale_.messaggio(kTitoloFineProcedura, msg::kLetturaEventiEseguita, Icona::Informazione);
    return true;
}

bool Lettura::leggiNomiUtenti() {
    progresso(msg::kLetturaNomiUtentiInCorso, 0);
    std::vector<uint8_t> risposta;
    if (!apertura({c::kNomiUtenti}, msg::kNomiUtentiNonPermessi, s_.korval() ? 1 : 3, risposta))
        return false;
    if (s_.korval()) {
        // A Korval always sends 100 names of 16 characters in one block.
        constexpr size_t kDimensione = kNomiUtentiKorval * kLunghezzaNomeUtente;
        if (!blocchiFissi(1, kDimensione, doc_.nomiUtenti.data(), kDimensione, 0)) return false;
        doc_.numeroNomiUtenti = kNomiUtentiKorval;
        return true;
    }
    const uint16_t numero = leggiBE16(&risposta[1]);
    if (numero > kMassimoNomiUtenti)
        return errore(componiMessaggio(msg::kTroppiNomiUtenti, {numero, kMassimoNomiUtenti}));
    if (!recordContati(numero, kLunghezzaNomeUtente, kNomiUtentiPerBloccoVestra,
                       conservaNome(doc_.nomiUtenti, kLunghezzaNomeUtente)))
        return false;
    doc_.numeroNomiUtenti = numero;
    return true;
}

bool Lettura::leggiNomiIngressiEGruppi() {
    progresso(msg::kLetturaNomiIngressiInCorso, 0);
    std::vector<uint8_t> risposta;
    if (!apertura({c::kNomiIngressi}, msg::kNomiIngressiNonPermessi, 3, risposta)) return false;
    const uint16_t numero = leggiBE16(&risposta[1]);
    if (numero > kMassimoNomiIngressi)
        return errore(componiMessaggio(msg::kTroppiNomiIngressi, {numero, kMassimoNomiIngressi}));
    if (s_.seriale() && !s_.korval()) {
        if (!recordContati(numero, kLunghezzaNomeIngresso, kNomiIngressiPerBlocco,
                           conservaNome(doc_.nomiIngressi, kLunghezzaNomeIngresso)))
            return false;
    } else {
        // Blocks of 16 names; the last one may be partly used. Taking every block that holds an
        // announced name keeps the final names that a count of whole blocks would drop.
        constexpr size_t kDimensione = kNomiIngressiPerBlocco * kLunghezzaNomeIngresso;
        const size_t blocchi = (numero + kNomiIngressiPerBlocco - 1) / kNomiIngressiPerBlocco;
        if (!blocchiFissi(blocchi, kDimensione, doc_.nomiIngressi.data(),
                          size_t(numero) * kLunghezzaNomeIngresso, 0))
            return false;
    }
    doc_.numeroNomiIngressi = numero;

    progresso(msg::kLetturaNomiGruppiInCorso, 0);
    if (!apertura({c::kNomiGruppi}, msg::kNomiGruppiNonPermessi, 1, risposta)) return false;
    if (!blocchiFissi(1, doc_.nomiGruppi.size(), doc_.nomiGruppi.data(), doc_.nomiGruppi.size(), 0))
        return false;
    return leggiNomiVolan();
}

bool Lettura::leggiNomiVolan() {
    std::vector<uint8_t> risposta;
    if (!conNomiCanaliVolan(doc_.tipoCentrale, doc_.versione)) return true;
    progresso(msg::kLetturaCanaliVolanInCorso, 0);
    if (!apertura({s_.codice(c::kNomiCanaliVolan)}, msg::kCanaliVolanNonPermessi, 1, risposta))
        return false;
    constexpr size_t kBloccoCanali = kNomiCanaliPerBlocco * kLunghezzaNomeCanale;
    if (!blocchiFissi(4, kBloccoCanali, doc_.nomiCanaliVolan.data(), doc_.nomiCanaliVolan.size(),
                      25))
        return false;

    // The C1-C2 contact names come with the versions later than 4.0, as the ".evn" file keeps
    // them: a version 3.x panel is not asked for names it does not have.
    if (!conNomiContattiVolan(doc_.tipoCentrale, doc_.versione, doc_.sottoversione)) return true;
    progresso(msg::kLetturaContattiVolanInCorso, 0);
    if (!apertura({s_.codice(c::kNomiContattiVolan)}, msg::kContattiVolanNonPermessi, 1, risposta))
        return false;
    const size_t dim = doc_.nomiContattiC1.size();
    return blocchiFissi(1, dim, doc_.nomiContattiC1.data(), dim, 50) &&
           blocchiFissi(1, dim, doc_.nomiContattiC2.data(), dim, 100);
}

bool Lettura::fineLettura() {
    if (s_.seriale()) {
        // No answer is awaited on the serial link.
        if (!s_.inviaRichiesta({c::kProssimoBloccoOFine})) return nessunaRisposta();
    } else {
        std::vector<uint8_t> risposta;
        if (!s_.scambia({c::kProssimoBloccoOFine}, risposta)) return nessunaRisposta();
    }
    progresso(100);
    s_.endSession();
    return true;
}

}  // namespace

bool leggiMemoriaStorica(DocumentoEventi& doc, const OpzioniLetturaEventi& opzioni,
                         UserChannel& canale, Impostazioni& imp, OpzioniSessione os) {
    return Lettura(doc, opzioni, canale, imp, std::move(os)).esegui();
}

}  // namespace talven
