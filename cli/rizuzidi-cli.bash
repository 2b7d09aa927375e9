# bash completion for rizuzidi-cli: its subcommands, their options, and the
# values of the options that take one from a fixed set.

_rizuzidi_cli() {
  local cur prev words cword
  if declare -F _init_completion >/dev/null; then
    _init_completion || return
  else
    cur=${COMP_WORDS[COMP_CWORD]}
    prev=${COMP_WORDS[COMP_CWORD - 1]}
    words=("${COMP_WORDS[@]}")
    cword=$COMP_CWORD
  fi

  local subcommands="reading zones stations retro calendar places"
  local sub="" i
  for ((i = 1; i < cword; i++)); do
    case ${words[i]} in
      reading | zones | stations | retro | calendar | places)
        sub=${words[i]}
        break
        ;;
    esac
  done

  if [[ -z $sub ]]; then
    COMPREPLY=($(compgen -W "$subcommands --help --version" -- "$cur"))
    return
  fi

  case $prev in
    --format)
      if [[ $sub == calendar ]]; then
        COMPREPLY=($(compgen -W "text json svg" -- "$cur"))
      else
        COMPREPLY=($(compgen -W "text html rtf json csv" -- "$cur"))
      fi
      return
      ;;
    --month)
      COMPREPLY=($(compgen -W "Jan Feb Mar Apr May Jun Jul Aug Sep Oct Nov Dec" -- "$cur"))
      return
      ;;
    --zone)
      local IFS=$'\n'
      COMPREPLY=($(compgen -W "$("${words[0]}" zones 2>/dev/null | cut -f2 | cut -d, -f2 | tr -d ' ' | sort -u)" \
        -- "$cur"))
      return
      ;;
    --planet)
      COMPREPLY=($(compgen -W "Mercury Venus Mars Jupiter Saturn Uranus Neptune Pluto" -- "$cur"))
      return
      ;;
    --batch)
      COMPREPLY=($(compgen -f -- "$cur"))
      return
      ;;
    --name | --date | --time | --place | --lat | --lon | --day | --year | --hour | --minute | --lat-deg | \
      --lat-min | --lon-deg | --lon-min | --city | --state | --country | --today | --from | --to | --columns | --jobs)
      return
      ;;
  esac

  local options
  case $sub in
    reading)
      options="--name --date --time --place --zone --dst --lat --lon --day --month --year --hour --minute
        --lat-deg --lat-min --north --south --lon-deg --lon-min --east --west --city --state --country --today
        --format --crlf --quiet --batch --columns --jobs --help"
      ;;
    zones) options="--help" ;;
    stations) options="--planet --help" ;;
    retro) options="--from --to --help" ;;
    calendar) options="--from --to --date --format --help" ;;
    places) options="--date --time --help" ;;
  esac
  COMPREPLY=($(compgen -W "$options" -- "$cur"))
}

complete -F _rizuzidi_cli rizuzidi-cli
