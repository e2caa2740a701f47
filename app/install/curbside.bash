# bash completion for curbside: its commands, then the options of the command given.
_curbside() {
    local cur=${COMP_WORDS[COMP_CWORD]} prev=${COMP_WORDS[COMP_CWORD-1]}
    local commands="play autoplay replay prefs validate shot bench-frames bench-startup remote-config"
    case $prev in
        --data-dir|--assets) COMPREPLY=($(compgen -d -- "$cur")); return ;;
        --settings|--record|--out|--digested-log) COMPREPLY=($(compgen -f -- "$cur")); return ;;
        --mode) COMPREPLY=($(compgen -W "trash weed" -- "$cur")); return ;;
        --doors) COMPREPLY=($(compgen -W "deal timeout leave none" -- "$cur")); return ;;
    esac
    local command="" word
    for word in "${COMP_WORDS[@]:1:COMP_CWORD-1}"; do
        [[ " $commands " == *" $word "* ]] && { command=$word; break; }
    done
    local options
    case $command in
        ""|play) options="--headless --frames --scene --data-dir --settings --assets --seed --window --record --digested-log --help --version" ;;
        autoplay) options="--mode --levels --doors --from-start --fast --window --headless --data-dir --settings --assets --seed --max-seconds --record --digested-log --help" ;;
        replay) options="--headless --window --until --check --fast --assets --digested-log --help" ;;
        prefs) options="dump get set delete clear --data-dir --help" ;;
        validate) options="--assets --help" ;;
        shot) options="--scene --frames --out --window --data-dir --help" ;;
        bench-frames) options="--scene --frames --data-dir --window --settings --help" ;;
        bench-startup) options="--scene --runs --help" ;;
        remote-config) options="check --help" ;;
    esac
    [ -z "$command" ] && options="$commands $options"
    COMPREPLY=($(compgen -W "$options" -- "$cur"))
    [[ $cur != -* && ( $command == replay || $prev == check ) ]] && COMPREPLY+=($(compgen -f -- "$cur"))
}
complete -F _curbside curbside
