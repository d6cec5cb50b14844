# Bash completion for pelbrook-convert: its options, the category names, and the unit names
# of the chosen category (of every category when none is chosen). The names come from the
# program itself (--list), so they always match the program that runs.

# The text a typed word stands for, without its quotes and escapes. Nothing is evaluated, so
# a typed $(...) stays text.
_pelbrook_convert_dequote()
{
    local word=$1 text="" quote="" c i
    for ((i = 0; i < ${#word}; i++)); do
        c=${word:i:1}
        if [[ $quote == "'" ]]; then
            [[ $c == "'" ]] && quote="" || text+=$c
        elif [[ $c == "\\" ]] && ((i + 1 < ${#word})); then
            ((++i))
            c=${word:i:1}
            [[ $quote == '"' && $c != [\$\`\"\\] ]] && text+="\\"
            text+=$c
        elif [[ $c == '"' ]]; then
            [[ $quote ]] && quote="" || quote='"'
        elif [[ $c == "'" && -z $quote ]]; then
            quote="'"
        else
            text+=$c
        fi
    done
    printf '%s' "$text"
}

# The tab captions ("Fuel Cons.") of "--list", one a line.
_pelbrook_convert_categories()
{
    "$1" --list 2>/dev/null | sed -n -E 's/^(.*[^ ]) +[0-9]+  .*$/\1/p'
}

# The unit names of one category ("--list CATEGORY"), or of every category, one a line;
# after the category, the --units option and its file when one was given.
_pelbrook_convert_units()
{
    local program=$1 names=$2 category=$3
    if [[ -z $category ]]; then
        local each
        _pelbrook_convert_categories "$program" | while IFS= read -r each; do
            _pelbrook_convert_units "$program" "$names" "$each" "${@:4}"
        done | sort -u
        return
    fi
    "$program" ${names:+"$names"} "${@:4}" --list "$category" 2>/dev/null | sed -n -E 's/^ *[0-9]+  [^ ]+ +(.*)$/\1/p'
}

# Offers the lines of standard input that begin with the prefix, in any case (so it reads
# from a redirection, not a pipe, which would run it in a subshell). Readline quotes
# them as it quotes file names, so blanks, brackets and quotes in names come out escaped.
_pelbrook_convert_offer()
{
    local prefix=${1,,} name
    COMPREPLY=()
    while IFS= read -r name; do
        [[ ${name,,} == "$prefix"* ]] && COMPREPLY+=("$name")
    done
    compopt -o filenames 2>/dev/null
    return 0
}

# Whether a word is an option, as the program decides: "-5", "-.5" and "-(2+3)" are values.
_pelbrook_convert_is_option()
{
    [[ $1 == -?* && $1 != -[0-9.\(]* ]]
}

_pelbrook_convert()
{
    # Readline splits "--category=Fu" at '='; join such pieces back into one word.
    local -a words=()
    local i word glue=""
    for ((i = 1; i <= COMP_CWORD; i++)); do
        word=${COMP_WORDS[i]}
        if [[ $word == = && ${words[-1]-} == --* && ${words[-1]} != *=* ]]; then
            words[-1]+='='
            glue=1
        elif [[ $glue ]]; then
            words[-1]+=$word
            glue=""
        else
            words+=("$word")
        fi
    done
    local cur=${words[-1]}

    local program
    program=$(_pelbrook_convert_dequote "${COMP_WORDS[0]}")
    program=${program/#\~/$HOME}

    # What the words before the current one chose.
    local category="" names="" expects="" operands=0 after_dashes="" no_operands=""
    local -a units=()
    for ((i = 0; i < ${#words[@]} - 1; i++)); do
        word=${words[i]}
        if [[ $expects ]]; then
            [[ $expects == category ]] && category=$(_pelbrook_convert_dequote "$word")
            [[ $expects == units ]] && units=(--units "$(_pelbrook_convert_dequote "$word")")
            expects=""
        elif [[ $after_dashes ]] || ! _pelbrook_convert_is_option "$word"; then
            ((++operands))
        else
            case $word in
                --) after_dashes=1 ;;
                -c | --category) expects=category ;;
                --category=*) category=$(_pelbrook_convert_dequote "${word#*=}") ;;
                --decimals) expects=decimals ;;
                --sig) expects=figures ;;
                --denominator) expects=denominator ;;
                --units) expects=units ;;
                --units=*) units=(--units "$(_pelbrook_convert_dequote "${word#*=}")") ;;
                --eval) expects=expression no_operands=1 ;;
                --list) expects=category no_operands=1 ;;
                --eval=* | --list=*) no_operands=1 ;;
                --us) names=--us ;;
            esac
        fi
    done

    # An option's value typed after '=' completes like one typed as the next word.
    if [[ -z $after_dashes ]]; then
        case $cur in
            --category=* | --list=*) expects=category cur=${cur#*=} ;;
            --decimals=*) expects=decimals cur=${cur#*=} ;;
            --sig=*) expects=figures cur=${cur#*=} ;;
            --denominator=*) expects=denominator cur=${cur#*=} ;;
            --units=*) expects=units cur=${cur#*=} ;;
            --eval=*) expects=expression ;;
        esac
    fi
    local prefix
    prefix=$(_pelbrook_convert_dequote "$cur")

    case $expects in
        category) _pelbrook_convert_offer "$prefix" < <(_pelbrook_convert_categories "$program") ;;
        decimals) _pelbrook_convert_offer "$prefix" < <(printf '%s\n' {0..18}) ;;
        figures) _pelbrook_convert_offer "$prefix" < <(printf '%s\n' {1..19}) ;;
        denominator) _pelbrook_convert_offer "$prefix" < <(printf '%s\n' 16 32 64) ;;
        units)
            mapfile -t COMPREPLY < <(compgen -f -- "$prefix")
            compopt -o filenames 2>/dev/null ;;
        expression) ;;
        *)
            if [[ -z $after_dashes ]] && { [[ $cur == - ]] || _pelbrook_convert_is_option "$cur"; }; then
                _pelbrook_convert_offer "$prefix" < <(printf '%s\n' -c --category --decimals --sig --group \
                    --lakh --locale --exact --us --eval --degrees --list --chain --all --feet-inches \
                    --denominator --units --help --version --)
            elif [[ -z $no_operands ]] && ((operands == 1 || operands == 2)); then
                # FROM or TO
                _pelbrook_convert_offer "$prefix" \
                    < <(_pelbrook_convert_units "$program" "$names" "$category" "${units[@]}")
            fi ;;
    esac
}
complete -F _pelbrook_convert pelbrook-convert
