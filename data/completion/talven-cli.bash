# bash completion for talven-cli: commands, their subcommands and options (read from the
# program's own --help, so they never drift), section names (from "show --sections"), option
# values, and .kv and .evn documents.

# The file patterns below need extended globs, as bash-completion itself does.
shopt -s extglob

_talven_cli_parole() {
    # The commands: the first word of each line under "commands:" in talven-cli --help.
    "$1" --help 2>/dev/null | awk '/^commands:/ { c = 1; next } /^$/ { c = 0 }
        c && /^  [a-z]/ { print $1 }' | sort -u
}

_talven_cli_sottocomandi() {
    "$@" --help 2>/dev/null | awk '/^Subcommands:/ { c = 1; next } /^$/ { c = 0 }
        c && /^  [a-z]/ { print $1 }'
}

_talven_cli_opzioni() {
    "$@" --help 2>/dev/null | awk '/^  -/ { gsub(",", " ", $1); n = split($1, o, " ");
        for (i = 1; i <= n; i++) print o[i] }'
}

_talven_cli_file() {
    local IFS=$'\n'
    COMPREPLY+=($(compgen -f -X '!*.@(kv|KV|evn|EVN)' -- "$1") $(compgen -d -- "$1"))
    compopt -o filenames 2>/dev/null || :
}

_talven_cli() {
    local cur prev programma comando sotto i
    cur=${COMP_WORDS[COMP_CWORD]}
    prev=${COMP_WORDS[COMP_CWORD - 1]}
    programma=${COMP_WORDS[0]}
    COMPREPLY=()

    # The command, its subcommand, and the arguments given so far that are not options.
    local -a posizionali=()
    for ((i = 1; i < COMP_CWORD; i++)); do
        case ${COMP_WORDS[i]} in
        -*) ;;
        *)
            case ${COMP_WORDS[i - 1]} in
            --model | --lang | -o | --into | --pdf | --document | --serial | --modem | --net | \
                --gprs-server | --code | --site | --file-code | --sections | --by | --from | \
                --to | --type | --time | --weekday | --password | --wait | --allow | \
                --panel-name | --lines-per-page | --backup | --customer | --address | \
                --notes | --name | --phone | --limit | --drop-document) ;;
            *) posizionali+=("${COMP_WORDS[i]}") ;;
            esac
            ;;
        esac
    done
    comando=${posizionali[0]}

    case $prev in
    --model)
        COMPREPLY=($(compgen -W "korval korval-lite vestra" -- "$cur"))
        return
        ;;
    --lang)
        COMPREPLY=($(compgen -W "it en" -- "$cur"))
        return
        ;;
    --by)
        COMPREPLY=($(compgen -W "day hour weekday kind input user expansion" -- "$cur"))
        return
        ;;
    --serial | --modem)
        COMPREPLY=($(compgen -W "$(seq 1 14)" -- "$cur") $(compgen -f -- "${cur:-/dev/tty}"))
        return
        ;;
    -o | --into | --pdf | --document | --drop-document | --backup)
        COMPREPLY=($(compgen -f -- "$cur"))
        compopt -o filenames 2>/dev/null || :
        return
        ;;
    --code | --file-code | --net | --gprs-server | --site | --sections | --from | --to | \
        --type | --time | --weekday | --password | --wait | --allow | --panel-name | \
        --lines-per-page | --customer | --address | --notes | --name | --phone | --limit)
        return
        ;;
    esac

    if [[ -z $comando ]]; then
        if [[ $cur == -* ]]; then
            COMPREPLY=($(compgen -W "--help --version --verbose" -- "$cur"))
        else
            COMPREPLY=($(compgen -W "$(_talven_cli_parole "$programma")" -- "$cur"))
        fi
        return
    fi

    # A command with subcommands (clock, events, sites, test) takes one first.
    local subs
    subs=$(_talven_cli_sottocomandi "$programma" "$comando")
    if [[ -n $subs ]]; then
        sotto=${posizionali[1]}
        if [[ -z $sotto ]]; then
            [[ $cur != -* ]] && COMPREPLY=($(compgen -W "$subs" -- "$cur"))
            return
        fi
    fi

    if [[ $cur == -* ]]; then
        COMPREPLY=($(compgen -W "$(_talven_cli_opzioni "$programma" "$comando" $sotto)" -- "$cur"))
        return
    fi

    # show and set: FILE.kv, then a section's name.
    case $comando in
    show | set)
        if ((${#posizionali[@]} == 2)); then
            COMPREPLY=($(compgen -W "$("$programma" show --sections 2>/dev/null |
                awk '{ print $1 }')" -- "$cur"))
            return
        fi
        ;;
    report)
        if ((${#posizionali[@]} == 2)); then
            COMPREPLY=($(compgen -W "linee-canali raggruppamenti codici-utente uscite
                numeri-telefonici full" -- "$cur"))
            return
        fi
        ;;
    esac
    _talven_cli_file "$cur"
}

complete -F _talven_cli talven-cli
