# Writes the manual page of a program from its --help, so the two never tell different things:
#   cmake -DPROGRAMMA=path -DNOME=talven-cli -DSOMMARIO="..." -DVERSIONE=0.1 -DVEDI_ANCHE="a(1)"
#         -DUSCITA=talven-cli.1.gz -P PaginaManuale.cmake
# The help goes into the page line by line as the terminal shows it; the page is gzipped without
# a time stamp, so the same help gives the same bytes.

execute_process(COMMAND ${PROGRAMMA} --help OUTPUT_VARIABLE aiuto RESULT_VARIABLE esito)
if(NOT esito EQUAL 0 OR aiuto STREQUAL "")
    message(FATAL_ERROR "${PROGRAMMA} --help failed (${esito})")
endif()

# roff: a backslash is written \e, a minus \-, and a line starting with a control character
# (. or ') is guarded by \&.
function(roff testo variabile)
    string(REPLACE "\\" "\\e" testo "${testo}")
    string(REPLACE "-" "\\-" testo "${testo}")
    string(REGEX REPLACE "(^|\n)([.'])" "\\1\\\\&\\2" testo "${testo}")
    set(${variabile} "${testo}" PARENT_SCOPE)
endfunction()

if(NOT aiuto MATCHES "\n$")
    string(APPEND aiuto "\n")
endif()
roff("${aiuto}" corpo)
roff("${NOME}" nome)
roff("${SOMMARIO}" sommario)
string(TOUPPER "${NOME}" titolo)
set(pagina ".TH \"${titolo}\" 1 \"\" \"Talven ${VERSIONE}\" \"User Commands\"
.SH NAME
${nome} \\- ${sommario}
.SH DESCRIPTION
.nf
${corpo}.fi
")
if(VEDI_ANCHE)
    roff("${VEDI_ANCHE}" vedi)
    string(APPEND pagina ".SH SEE ALSO\n${vedi}\n")
endif()

string(REGEX REPLACE "\\.gz$" "" testo "${USCITA}")
file(WRITE "${testo}" "${pagina}")
execute_process(COMMAND gzip -9 -n -f "${testo}" RESULT_VARIABLE esito)
if(NOT esito EQUAL 0)
    message(FATAL_ERROR "gzip ${testo} failed")
endif()
