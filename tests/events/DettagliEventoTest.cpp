/*
 * Tests the two renderings of a stored event: descriviEvento gives the full text of the details
 * window, and descriviEventoCompatto gives a numbered first line and an optional second line. The
 * events come from the campi and documentoCon fixtures. conNomiIngressi also fills three
 * input-name slots, so that name lookups can be checked. The cases cover the labels, the name
 * lookups, per-model wording, the English catalogue, out-of-range indices and an exhaustive sweep
 * over every code.
 */
#include <gtest/gtest.h>

#include "FixtureEventi.h"
#include "events/DettagliEvento.h"

using namespace talven;
using namespace talven::test;

namespace {

bool contiene(const std::string& testo, const std::string& parte) {
    return testo.find(parte) != std::string::npos;
}

// The size check comes first, so compare is never given a start position before the beginning of
// the text.
bool finisceCon(const std::string& testo, const std::string& fine) {
    return testo.size() >= fine.size() &&
           testo.compare(testo.size() - fine.size(), fine.size(), fine) == 0;
}

const std::string kGruppi0e2 = "0-2" + std::string(29, '-');

std::unique_ptr<DocumentoEventi> conNomiIngressi(const CampiEvento& c,
                                                 uint8_t tipo = kCentraleKorval) {
    auto d = documentoCon(c, tipo);
    d->numeroNomiIngressi = 4112;
    nomina(d->nomiIngressi, 4, 32, "Porta ingresso");
    nomina(d->nomiIngressi, 6, 32, "Finestra cucina");
    nomina(d->nomiIngressi, 51, 32, "Garage");
    return d;
}

}  // namespace

// Every field begins with a newline and a space, names are padded to 32 characters, and the text
// has no trailing newline.
TEST(DettagliEvento, FullFormOfALineAlarm) {
    auto d = conNomiIngressi(campi(2, 4, 123, 5));
    EXPECT_EQ(descriviEvento(*d, 0),
              "\n Numero sequenziale evento: 1"
              "\n Giorno: sabato"
              "\n Data: 07"
              "\n Mese: Marzo"
              "\n Anno: 9"
              "\n Ore: 8"
              "\n Minuti: 5"
              "\n Secondi: 0"
              "\n "
              "\n Evento: Allarme linea  centrale KORVAL"
              "\n Numero sequenziale linea KORVAL: 5"
              "\n Nome ingresso: " +
                  padded("Porta ingresso", 32) +
                  "\n Tensione letta sull'ingresso: 123 decimi di Volt"
                  "\n Ingresso abbinato ai gruppi: " +
                  kGruppi0e2);
}

// With no names loaded, lookups show "sconosciuto"; once 100 user names are loaded, user 5 reads
// slot 4.
TEST(DettagliEvento, NamesNotReadShowUnknown) {
    auto d = documentoCon(campi(2, 4, 123, 5));
    EXPECT_TRUE(contiene(descriviEvento(*d, 0), "\n Nome ingresso: sconosciuto\n"));
    auto u = documentoCon(campi(17, 0, 0, 4));
    EXPECT_TRUE(contiene(descriviEvento(*u, 0), "\n Nominativo utente: sconosciuto"));
    u->numeroNomiUtenti = 100;
    nomina(u->nomiUtenti, 4, 16, "Rossi");
    EXPECT_TRUE(contiene(descriviEvento(*u, 0),
                         "\n Utente interessato: 5\n Nominativo utente: " + padded("Rossi", 16)));
}

// A weekday of 7 is treated as an empty area and gives the same text as code 0.
TEST(DettagliEvento, EmptyAreaAndWeekdaySeven) {
    const std::string atteso =
        "\n Numero sequenziale evento: 1\n \n Nessun evento è stato registrato in questa area di "
        "memoria";
    EXPECT_EQ(descriviEvento(*documentoCon(campi(0)), 0), atteso);
    CampiEvento c = campi(2);
    c.giornoSettimana = 7;
    EXPECT_EQ(descriviEvento(*documentoCon(c), 0), atteso);
}

// The five command codes share one layout: 0x83 names expansion 3, while a first parameter of 0
// names the panel input instead.
TEST(DettagliEvento, CommandInputOfExpansionOrPanel) {
    for (uint8_t codice : {19, 42, 44, 76, 78}) {
        auto esp = conNomiIngressi(campi(codice, 0x83, 2));
        const std::string t = descriviEvento(*esp, 0);
        EXPECT_TRUE(contiene(t,
                             "\n Comando da espansione Ibo nr.3\n Ingresso di comando nr.4\n "
                             "Nome ingresso: " +
                                 padded("Garage", 32)))
            << int(codice) << t;
        auto pan = conNomiIngressi(campi(codice, 0, 7));
        EXPECT_TRUE(contiene(descriviEvento(*pan, 0),
                             "\n Comando da centrale KORVAL input nr.7\n Nome ingresso: " +
                                 padded("Finestra cucina", 32)))
            << int(codice);
    }
    // Panel input 0 would name the slot before the first: no name is read for it.
    auto zero = conNomiIngressi(campi(19, 0, 0));
    EXPECT_TRUE(contiene(descriviEvento(*zero, 0), "input nr.0\n Nome ingresso: sconosciuto"));
}

// Sample snippets: 135 minutes shows as ore 2 minuti 15; in 0x1234FFFF the four F digits show as
// dashes; 125 shows as minuti 2 secondi 5; code 76 flips to ACCENSIONE when its payload is 1;
// 0x003F0000 lists six outputs; code 200 cannot be decoded.
TEST(DettagliEvento, ValueRenderings) {
    struct Caso {
        CampiEvento c;
        const char* atteso;
    };
    const Caso casi[] = {
        {campi(16, 120, 0, 135), "\n Durata test ore 2  minuti 15"},
        {campi(10, 3, 0, 0x1234FFFF),
         "\n Codice digitato: 1234----\n Digitato sul terminale numero: 4"},
        {campi(75, 0, 0, 0), "\n Variazione effettuata: ACCENSIONE"},
        {campi(76, 0, 0, 0), "\n Variazione effettuata: SPEGNIMENTO"},
        {campi(76, 0, 0, 1), "\n Variazione effettuata: ACCENSIONE"},
        {campi(37, 0, 1, 0x10040000), "\n Comando su modulo Arc nr.5\n Comando di attivazione"},
        {campi(73, 0, 0, 0x10040000),
         "\n Comando su centrale KORVAL uscita 3-\n Comando di disattivazione"},
        {campi(37, 0, 0, 0x80040000), "\n Comando su espansione Uto nr.5\n Comandata uscita nr.1"},
        {campi(37, 0, 0, 0x003F0000), "uscita 1-2-3-4-5-6\n"},
        {campi(103, 0x21, 0x43, 0x760FFFFF, 5), "\n Numero connesso: 1234567"},
        {campi(45, 10, 0, 125), "\n Gruppo in allarme nr.10 (A)"},
        {campi(45, 10, 0, 125), "\n Tempo allarme linee (solo AND): minuti 2   secondi 5"},
        {campi(165, 4, 1, 0x8305), "\nIbo:6\nLinea:4\nEseguita ESCLUSIONE"},
        {campi(165, 4, 0, 0x2007), "Variazione canale da connessione remota"},
        {campi(144, 0, 0, 0, 6), "\n Numero canale: 7\n Nome canale: "},
        {campi(200), "\n Evento: Evento non decodificabile da questa versione di Talven"},
    };
    for (const Caso& k : casi) {
        const std::string t = descriviEvento(*documentoCon(k.c), 0);
        EXPECT_TRUE(contiene(t, k.atteso)) << int(k.c.codice) << ":" << t;
    }
}

// Code 74 names the RS232 port only on a Vestra; on a Korval the text ends after the system state.
TEST(DettagliEvento, MagnoliaLineDependsOnTheModel) {
    const std::string korval = descriviEvento(*documentoCon(campi(74, 0, 0, 0, 1)), 0);
    EXPECT_TRUE(finisceCon(korval,
                           "su MAGNOLIA\n Utente interessato: 1\n Nominativo utente: sconosciuto"
                           "\n Stato sistema ottenuto: --------------------------------\n "));
    EXPECT_FALSE(contiene(korval, "RS232-"));
    const std::string vestra =
        descriviEvento(*documentoCon(campi(74, 0, 0, 0, 1), kCentraleVestra), 0);
    EXPECT_TRUE(finisceCon(vestra, "-\n Collegamento da personal computer su RS232-3"));
    // Codes 70 and 93 add nothing for a Korval.
    const std::string k70 = descriviEvento(*documentoCon(campi(70)), 0);
    EXPECT_TRUE(finisceCon(k70, "\n Evento: Perdita di contatto con MAGNOLIA"));
}

// Vestra swaps KORVAL for VESTRA in most texts, but codes 21 and 145 keep KORVAL wording, and some
// expansion names change (Ibra, Ibo).
TEST(DettagliEvento, VestraWordsAndTheirExceptions) {
    const std::string v2 = descriviEvento(*documentoCon(campi(2), kCentraleVestra), 0);
    EXPECT_TRUE(contiene(v2, "Evento: Allarme linea  centrale VESTRA"));
    EXPECT_TRUE(contiene(v2, "Numero sequenziale linea VESTRA: 1"));
    const std::string v21 = descriviEvento(*documentoCon(campi(21), kCentraleVestra), 0);
    EXPECT_TRUE(contiene(v21, "Numero sequenziale linea KORVAL/VESTRA: 1"));
    EXPECT_TRUE(contiene(v21, "Allarme tamper protezione linea centrale VESTRA"));
    const std::string v145 = descriviEvento(*documentoCon(campi(145), kCentraleVestra), 0);
    EXPECT_TRUE(contiene(v145, "Allarme SOLA MICROONDA linea KORVAL"));
    EXPECT_TRUE(contiene(v145, "Numero sequenziale linea KORVAL: 1"));
    EXPECT_TRUE(contiene(descriviEvento(*documentoCon(campi(3), kCentraleVestra), 0),
                         "Numero espansione Ibra: 1"));
    EXPECT_TRUE(
        contiene(descriviEvento(*documentoCon(campi(37, 0, 0, 0x20000000), kCentraleVestra), 0),
                 "Comando su espansione Ibo nr.1"));
    EXPECT_TRUE(contiene(descriviEvento(*documentoCon(campi(115), kCentraleVestra), 0),
                         "Inizializzazione di VESTRA"));
}

// Labels with a catalogue entry are translated, titles without one stay Italian, and the compact
// text of an empty area is translated too.
TEST(DettagliEvento, EnglishUsesTheCatalogue) {
    LinguaGuard inglese(1);
    const std::string t = descriviEvento(*documentoCon(campi(2, 4, 123, 5)), 0);
    EXPECT_TRUE(contiene(t, "\n Event number: 1\n Day: Saturday\n Date: 07\n Month: March")) << t;
    EXPECT_TRUE(contiene(t, "KORVAL/VESTRA line number: 5\n Input name: unknown"));
    EXPECT_TRUE(contiene(t, "123 tenth of Volt"));
    // Titles without a catalogue number stay Italian.
    EXPECT_TRUE(contiene(descriviEvento(*documentoCon(campi(118)), 0),
                         "Assenza di comunicazione con sirena di rete"));
    EXPECT_TRUE(contiene(descriviEventoCompatto(*documentoCon(campi(0)), 0).primaRiga,
                         "No event in this memory area"));
}

// The compact number is the index plus one, so index 41 shows N.42; index 1, left empty, prints
// its number followed by the empty-area text.
TEST(DettagliEventoCompatto, HeaderAndLines) {
    auto d = conNomiIngressi(campi(2, 4, 123, 5));
    d->eventi[41] = d->eventi[0];
    d->numeroEventi = 42;
    const DescrizioneCompatta c = descriviEventoCompatto(*d, 41);
    EXPECT_EQ(c.primaRiga, "N.42  07/03/09  08:05:00  Allarme linea KORVAL nr.5  " +
                               padded("Porta ingresso", 32));
    EXPECT_EQ(c.secondaRiga, "Tensione:123dV   Gruppi:" + kGruppi0e2);
    EXPECT_EQ(descriviEventoCompatto(*d, 1).primaRiga,
              "N.2  Nessun evento è stato registrato in questa area di memoria");
}

// Each case gives the compact first line after the common number, date and time prefix, and an
// empty second line where none is expected.
TEST(DettagliEventoCompatto, PiecesOfSeveralCodes) {
    struct Caso {
        CampiEvento c;
        uint8_t tipo;
        const char* prima;
        const char* seconda;
    };
    const Caso casi[] = {
        {campi(8), kCentraleKorval, "Allarme guasto scheda Telmod", ""},
        {campi(1, 0, 4, 3, 2), kCentraleKorval, "Variazione stato da codice",
         "Utente:5 sconosciuto Term.3 01------------------------------"},
        {campi(16, 130, 0, 61), kCentraleKorval, "Fine test batterie KORVAL   130 dV",
         "Durata test ore 1  minuti 1"},
        {campi(6, 1), kCentraleVestra, "Allarme guasto Ibra 2", ""},
        {campi(54, 1, 120), kCentraleVestra, "Ripristino batterie Ibra2 Tensione:120dV", ""},
        {campi(53, 1, 120), kCentraleVestra, "Insufficienza batterie Ibra 2 Tensione:120dV", ""},
        {campi(37, 2, 1, 0x20030004), kCentraleVestra,
         "Codice comando uscite  Utente:5 sconosciuto Term.3",
         "Ibo 4  Uscita 1  Comando di attivazione"},
        {campi(73, 1, 0, 0x00050000), kCentraleVestra,
         "Codice comando uscite MAGNOLIA Utente:1 sconosciuto",
         "VESTRA uscita 1-3- Comando di attivazione RS232-4"},
        {campi(80, 1, 0, 0x80010000), kCentraleKorval,
         "Comando uscite in connessione remota Utente:1 sconosciuto Uto 2 uscita 1 ON", ""},
        {campi(19, 0x83, 2), kCentraleVestra, "Variazione stato da input Ibra3 In.4 sconosciuto",
         "Stato sistema ottenuto:--------------------------------"},
        {campi(110, 1, 2, 0, 3), kCentraleVestra, "Batteria scarica radio Ibo 3 canale:4",
         "sconosciuto gruppi:--------------------------------"},
        {campi(129, 0, 21), kCentraleKorval, "Allarme temperatura minima CALIDRA 1 Temp:21°C", ""},
        {campi(165, 0, 0, 3), kCentraleKorval,
         "Variazione linea da connessione remota Utente:1 sconosciuto Linea Korval:4 ATTIVAZIONE",
         ""},
        {campi(70, 2), kCentraleVestra,
         "Perdita di contatto con MAGNOLIA\n Collegamento da personal computer su RS232-2", ""},
        {campi(230), kCentraleKorval, "Evento non decodificabile da questa versione di Talven", ""},
    };
    for (const Caso& k : casi) {
        const DescrizioneCompatta c = descriviEventoCompatto(*documentoCon(k.c, k.tipo), 0);
        EXPECT_EQ(c.primaRiga, std::string("N.1  07/03/09  08:05:00  ") + k.prima)
            << int(k.c.codice);
        EXPECT_EQ(c.secondaRiga, k.seconda) << int(k.c.codice);
    }
}

// Indices below 0 or at kSlotEventi give empty text instead of reading outside the event buffer.
TEST(DettagliEvento, IndexOutsideTheBufferGivesNothing) {
    auto d = documentoCon(campi(2));
    EXPECT_EQ(descriviEvento(*d, -1), "");
    EXPECT_EQ(descriviEvento(*d, kSlotEventi), "");
    EXPECT_EQ(descriviEventoCompatto(*d, -1).primaRiga, "");
}

// Covers 2 languages × 2 models × 256 codes × 3 payloads × 2 parameter values = 6144 renderings,
// each of which must be non-empty; p & 0xF gives 0 or 15 for the fifth field.
TEST(DettagliEvento, EveryCodeAndExtremeParametersInBothModelsAndLanguages) {
    // Parameters at their limits reach past every name table unless the lookups are bounded.
    for (uint8_t lingua : {0, 1}) {
        LinguaGuard l(lingua);
        for (uint8_t tipo : {kCentraleKorval, kCentraleVestra}) {
            auto d = documentoCon(campi(0), tipo);
            d->numeroNomiIngressi = 4112;
            d->numeroNomiUtenti = 2000;
            for (int codice = 0; codice < 256; ++codice)
                for (uint32_t pl : {0u, 0xFFFFFFFFu, 0x7FFFFFFFu})
                    for (uint8_t p : {uint8_t(0), uint8_t(255)}) {
                        d->eventi[0] = componiEvento(campi(uint8_t(codice), p, p, pl, p & 0xF));
                        EXPECT_FALSE(descriviEvento(*d, 0).empty());
                        EXPECT_FALSE(descriviEventoCompatto(*d, 0).primaRiga.empty());
                    }
        }
    }
}
