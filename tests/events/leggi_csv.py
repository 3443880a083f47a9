#!/usr/bin/env python3
"""Reads an events CSV with Python's csv module and checks it against the event list.

    leggi_csv.py EVENTS.csv LIST.txt

LIST.txt holds `talven-cli events list` lines ("N<tab>dd/mm/yy   hh:mm:ss     text", or
"N<tab>text" for an area without an event). The CSV must have a header and then one row per list
line with the same number, date, time and text. On success the details field of each row is
printed on its own line, its line feeds written as a backslash and "n"; on a mismatch the reason
goes to standard error and the exit status is 1.
"""
import csv
import sys


def main(percorso_csv, percorso_lista):
    with open(percorso_csv, newline="", encoding="utf-8") as f:
        righe = list(csv.reader(f, strict=True))
    with open(percorso_lista, encoding="utf-8") as f:
        lista = f.read().splitlines()
    if not righe or righe[0] != ["Numero", "Data", "Ora", "Codice", "Evento", "Dettagli"]:
        return f"unexpected header {righe[:1]}"
    if len(righe) - 1 != len(lista):
        return f"{len(righe) - 1} rows for {len(lista)} list lines"
    for riga, linea in zip(righe[1:], lista):
        if len(riga) != 6:
            return f"row of {len(riga)} fields: {riga}"
        numero, resto = linea.split("\t", 1)
        if riga[1]:
            attesa = [numero, resto[0:8], resto[11:19], resto[24:]]
        else:
            attesa = [numero, "", "", resto]
        if [riga[0], riga[1], riga[2], riga[4]] != attesa:
            return f"row {riga} does not match list line {linea!r}"
        if riga[1] and not riga[3].isdigit():
            return f"row {riga} has no event code"
    for riga in righe[1:]:
        print(riga[5].replace("\n", "\\n"))
    return None


if __name__ == "__main__":
    errore = main(sys.argv[1], sys.argv[2])
    if errore:
        print(errore, file=sys.stderr)
        sys.exit(1)
