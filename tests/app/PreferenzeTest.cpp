/*
 * Tests the text form of the preferences and their file. preferenzeDaTesto parses key=value lines
 * and testoPreferenze writes them back. caricaPreferenze and salvaPreferenze do the same through a
 * path, and a missing file gives the defaults.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>

#include "app/Preferenze.h"

namespace talven {
namespace {

TEST(Preferenze, RoundTripKeepsUnknownNamesAndIgnoresBadLines) {
    const Preferenze letta = preferenzeDaTesto(
        "anteprima-invio=0\n"
        "# a comment\n"
        "backup-invio = no\n"
        "traccia-collegamento=forse\n"  // not a yes/no: keeps the default
        "senza uguale\n"
        "gprs-consentiti = 10.0.0.0/8 192.168.1.20\n"
        "futura=42\n");
    EXPECT_FALSE(letta.anteprimaInvio);
    EXPECT_FALSE(letta.backupInvio);
    EXPECT_FALSE(letta.tracciaCollegamento);
    EXPECT_EQ(letta.altre.at("futura"), "42");
    EXPECT_EQ(letta.gprsConsentiti, "10.0.0.0/8 192.168.1.20");
    // Written back, "no" becomes 0, the spaces around '=' go, the comment and the line without '='
    // are dropped, and the unknown name comes last, as it was read.
    EXPECT_EQ(testoPreferenze(letta),
              "anteprima-invio=0\nbackup-invio=0\ntraccia-collegamento=0\n"
              "gprs-consentiti=10.0.0.0/8 192.168.1.20\nfutura=42\n");
    // Parsing the written text must give the same text again, so a save after a load changes
    // nothing.
    const Preferenze riletta = preferenzeDaTesto(testoPreferenze(letta));
    EXPECT_EQ(testoPreferenze(riletta), testoPreferenze(letta));
}

TEST(Preferenze, SavedFileIsTheOwnersOnlyAndAMissingFileGivesDefaults) {
    const auto cartella = std::filesystem::temp_directory_path() / "talven-preferenze-test";
    // A leftover from an earlier run would hide the missing-file case, and the "sotto" folder not
    // existing yet means saving must create it.
    std::filesystem::remove_all(cartella);
    const std::string percorso = (cartella / "sotto" / kNomeFilePreferenze).string();
    const Preferenze predefinite = caricaPreferenze(percorso);
    EXPECT_TRUE(predefinite.anteprimaInvio);
    EXPECT_TRUE(predefinite.backupInvio);

    Preferenze p;
    p.tracciaCollegamento = true;
    ASSERT_TRUE(salvaPreferenze(p, percorso));
    struct stat st;
    ASSERT_EQ(::stat(percorso.c_str(), &st), 0);
    // Only the owner may read or write the file.
    EXPECT_EQ(st.st_mode & 0777, 0600u);
    EXPECT_TRUE(caricaPreferenze(percorso).tracciaCollegamento);

    // A file that cannot be ours (far too long) is not read.
    std::ofstream(percorso) << std::string(70000, '#') << "\ntraccia-collegamento=1\n";
    EXPECT_FALSE(caricaPreferenze(percorso).tracciaCollegamento);
    std::filesystem::remove_all(cartella);
}

}  // namespace
}  // namespace talven
