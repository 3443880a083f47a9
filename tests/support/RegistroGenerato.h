/*
 * Builds a list of made-up plants, each with its record and a history of operations, from one
 * mt19937 seeded by the caller. Every random value comes through two helpers, one picking from a
 * fixed name table and one giving an integer in a closed range. Plant fields are drawn first, then
 * the link, then the operations from newest to oldest. The draws follow a fixed order, so adding,
 * removing or moving one shifts every value drawn after it.
 */
#pragma once
// A register as an installer's would look after some years: shops, homes, schools and
// condominiums around a few towns, each with a customer, an address, now and then a note, a
// link of every kind and a history of reads, writes, clock settings, tests and event reads,
// mostly done and sometimes failed. The same seed gives the same register (pictures, benchmarks).

#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "registro/Registro.h"

namespace talven::test {

// Returns `impianti` plants, each with exactly `operazioniPerImpianto` operations; zero for either
// gives an empty list or empty histories.
inline std::vector<ImpiantoCompleto> registroGenerato(size_t impianti, size_t operazioniPerImpianto,
                                                      uint32_t seme = 29) {
    static const char* const kTipi[] = {"Villa",      "Condominio", "Farmacia",  "Bar",
                                        "Ristorante", "Hotel",      "Scuola",    "Ditta",
                                        "Negozio",    "Banca",      "Magazzino", "Studio"};
    static const char* const kCognomi[] = {
        "Rossi",  "Bianchi",  "Ferrari", "Esposito", "Romano",  "Colombo", "Ricci",   "Marino",
        "Greco",  "Bruno",    "Gallo",   "Conti",    "De Luca", "Mancini", "Costa",   "Giordano",
        "Rizzo",  "Lombardi", "Moretti", "Barbieri", "Fontana", "Santoro", "Mariani", "Rinaldi",
        "Caruso", "Ferrara",  "Galli",   "Martini",  "Leone",   "Longo",   "Gentile", "Martinelli"};
    static const char* const kNomi[] = {"Mario",   "Giulia",    "Luca",    "Anna",   "Marco",
                                        "Sara",    "Paolo",     "Chiara",  "Andrea", "Elena",
                                        "Giorgio", "Francesca", "Stefano", "Laura",  "Davide"};
    static const char* const kVie[] = {
        "Via Roma",      "Corso Italia",         "Via Garibaldi", "Piazza Duomo",
        "Via Mazzini",   "Viale Trento",         "Via dei Mille", "Contrà Porti",
        "Via San Marco", "Viale della Vittoria", "Via Cavour",    "Borgo Berga"};
    static const char* const kCitta[] = {"Vicenza", "Schio",     "Thiene",   "Bassano del Grappa",
                                         "Padova",  "Arzignano", "Valdagno", "Città di Castello"};
    static const char* const kNote[] = {
        "Chiave dal vicino al piano terra",         "Sirena esterna sostituita",
        "Avvisare il cliente prima di intervenire", "Centrale nel ripostiglio del sottoscala",
        "Combinatore GSM con SIM prepagata",        "Manutenzione annuale a marzo"};
    // The message each kind of operation ends with when it is done.
    auto messaggioOk = [](TipoOperazione t) -> const char* {
        // Only reads, writes and clock settings have a success message; LetturaEventi and Test get
        // an empty one.
        switch (t) {
            case TipoOperazione::Lettura:
                return "Lettura programmazioni KORVAL correttamente eseguita.";
            case TipoOperazione::Scrittura:
                return "Scrittura programmazioni KORVAL correttamente eseguita.";
            case TipoOperazione::Orologio:
                return "Programmazione orologio KORVAL eseguita";
            default:
                return "";
        }
    };
    static const char* const kMessaggiKo[] = {"Nessuna risposta dalla KORVAL.",
                                              "Il codice utente fornito non è valido.",
                                              "Errore connessione ad KORVAL"};
    std::mt19937 caso(seme);
    // Picks one entry of a fixed array with equal weight; std::size needs a real array, not a
    // pointer.
    auto uno = [&caso](const auto& tabella) {
        return tabella[std::uniform_int_distribution<size_t>(0, std::size(tabella) - 1)(caso)];
    };
    // Both ends included: tra(0, 3) gives one of four values.
    auto tra = [&caso](int a, int b) { return std::uniform_int_distribution<int>(a, b)(caso); };

    std::vector<ImpiantoCompleto> tutti;
    tutti.reserve(impianti);
    const int64_t adesso = 1765000000000;  // December 2025
    for (size_t n = 0; n < impianti; ++n) {
        ImpiantoCompleto c;
        Impianto& i = c.impianto;
        const std::string cognome = uno(kCognomi);
        // The index n+1 keeps names unique even when type and surname repeat, e.g. the third plant
        // might be "Bar Rossi 3".
        i.nome = std::string(uno(kTipi)) + " " + cognome + " " + std::to_string(n + 1);
        // tra(0, 3) is nonzero three times in four, so a quarter of customers are an
        // administration named with another drawn surname.
        i.cliente = tra(0, 3) ? std::string(uno(kNomi)) + " " + cognome
                              : "Amministrazione " + std::string(uno(kCognomi));
        i.indirizzo =
            std::string(uno(kVie)) + " " + std::to_string(tra(1, 120)) + ", " + uno(kCitta);
        if (tra(0, 4) == 0) i.note = uno(kNote);
        // Of twenty values, 0–11 give Korval (60%), 12–14 KorvalLite (15%), 15–19 Vestra (25%).
        const int m = tra(0, 19);
        i.modello = m < 12   ? ModelloImpianto::Korval
                    : m < 15 ? ModelloImpianto::KorvalLite
                             : ModelloImpianto::Vestra;
        CollegamentoImpianto& l = i.collegamento;
        // Ten values: 0–4 serial (50%), 5–6 modem split evenly between GSM and PSTN, 7–8 network,
        // 9 GPRS (10%).
        const int v = tra(0, 9);
        if (v < 5) {
            l.vettore = Vettore::Seriale;
            l.portaSeriale = uint8_t(tra(1, 4));
        } else if (v < 7) {
            l.vettore = tra(0, 1) ? Vettore::ModemGsm : Vettore::ModemPstn;
            l.numeroModem = "0444 " + std::to_string(tra(100000, 999999));
        } else if (v < 9) {
            l.vettore = Vettore::Rete;
            l.host = "192.168." + std::to_string(tra(0, 20)) + "." + std::to_string(tra(2, 250));
        } else {
            l.vettore = Vettore::Gprs;
            l.portaGprs = uint16_t(tra(1001, 1010));
        }
        // The newest operation lies 1 to 730 days before `adesso`, in milliseconds.
        int64_t quando = adesso - int64_t(tra(1, 730)) * 86400000;
        for (size_t k = 0; k < operazioniPerImpianto; ++k) {
            Operazione o;
            // Weights out of ten: read 4, write 2, event read 2, clock 1, test 1.
            const int t = tra(0, 9);
            o.tipo = t < 4   ? TipoOperazione::Lettura
                     : t < 6 ? TipoOperazione::Scrittura
                     : t < 8 ? TipoOperazione::LetturaEventi
                     : t < 9 ? TipoOperazione::Orologio
                             : TipoOperazione::Test;
            o.inizioMs = quando;
            o.durataMs = tra(800, 95000);
            // Every operation repeats the plant's link description, since the link is drawn once
            // per plant.
            o.vettore = descrizioneCollegamento(l);
            o.sezioni = o.tipo == TipoOperazione::Orologio ? "set" : "all";
            // Out of twenty: 16 done, 2 failed, 1 partial, 1 cancelled.
            const int e = tra(0, 19);
            o.esito = e < 16   ? EsitoOperazione::Riuscita
                      : e < 18 ? EsitoOperazione::Fallita
                      : e < 19 ? EsitoOperazione::Parziale
                               : EsitoOperazione::Annullata;
            // Partial and cancelled operations still carry the success message of their type.
            o.messaggio =
                o.esito == EsitoOperazione::Fallita ? uno(kMessaggiKo) : messaggioOk(o.tipo);
            // Only a successful event read gets a file, named after plant and operation: plant 2,
            // operation 5 gives eventi-2-5.evn.
            if (o.tipo == TipoOperazione::LetturaEventi && o.esito == EsitoOperazione::Riuscita)
                o.file.push_back("/home/installatore/impianti/eventi-" + std::to_string(n + 1) +
                                 "-" + std::to_string(k + 1) + ".evn");
            c.storia.push_back(std::move(o));
            // Each next operation is older by 1 to 60 whole days plus up to 10 hours, so times
            // strictly decrease along the history.
            quando -= int64_t(tra(1, 60)) * 86400000 + tra(0, 36000000);
        }
        tutti.push_back(std::move(c));
    }
    return tutti;
}

}  // namespace talven::test
