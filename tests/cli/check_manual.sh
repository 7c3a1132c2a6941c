#!/usr/bin/env bash
# Installs the manual pages and shell completions of dribble and the editor
# into a temporary prefix, renders every page with man (and pp's from the
# build folder), and loads each completion script in its shell (zsh and fish
# where they are installed) to complete a command name, an option, an
# option's value and file names with blanks.
# Usage: check_manual.sh BUILD_DIR
set -euo pipefail
build=$1
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT

fail() { echo "FAIL: $*" >&2; exit 1; }

cmake --install "$build" --component manual --prefix "$prefix" >/dev/null

# Installed compressed; pp's page is made in the build folder but not
# installed, as pp is not on the path.
man1="$prefix/share/man/man1"
[ ! -e "$man1/pp.1.gz" ] || fail "pp.1 is installed, though pp is not on the path"
check_page() {  # FILE NAME
  local file=$1 page=$2 warnings text
  warnings=$(MANWIDTH=80 man --warnings -l "$file" 2>&1 >/dev/null) || fail "man cannot render $page.1"
  [ -z "$warnings" ] || fail "$page.1: $warnings"
  text=$(MANWIDTH=80 man -l "$file" 2>/dev/null)
  grep -q "^NAME" <<<"$text" || fail "$page.1 has no NAME section"
  grep -q "^       $page - " <<<"$text" || fail "$page.1 does not name $page"
  # A date in the title line, shown at the foot of the page.
  grep -q "^[^ ].*[0-9]\{4\}-[0-9][0-9]-[0-9][0-9]" <<<"$(tail -n 1 <<<"$text")" || fail "$page.1 has no date"
  # Nothing wider than the 80 columns it is rendered in.
  [ -z "$(awk 'length > 80' <<<"$text")" ] || fail "$page.1 has lines wider than 80 columns"
}
for page in dribble dribble-list dribble-export dribble-import dribble-find dribble-check dribble-diff dribbledesk; do
  [ -f "$man1/$page.1.gz" ] || fail "$page.1.gz is not installed"
  [ "$(gzip -l "$man1/$page.1.gz" | wc -l)" -eq 2 ] || fail "$page.1.gz is no gzip file"
  check_page "$man1/$page.1.gz" "$page"
done
check_page "$build/manual/man/man1/pp.1" pp
grep -q -- "--force" <<<"$(MANWIDTH=80 man -l "$man1/dribble-export.1.gz")" || fail "dribble-export.1 lacks --force"
grep -q -- "--version" <<<"$(MANWIDTH=80 man -l "$man1/dribble.1.gz")" || fail "dribble.1 lacks --version"
grep -q "pp u" <<<"$(MANWIDTH=80 man -l "$build/manual/man/man1/pp.1")" || fail "pp.1 lacks its u command"

bash_dir="$prefix/share/bash-completion/completions"
bash_complete() {  # PROGRAM WORD... : what bash completes for the last word
  local program=$1
  shift
  bash -c 'source "$1"; shift; COMP_WORDS=("$@"); COMP_CWORD=$(($# - 1)); f=$(complete -p "$1" | sed "s/.*-F \([^ ]*\).*/\1/"); "$f"; echo "${COMPREPLY[*]}"' \
    sh "$bash_dir/$program" "$@"
}
grep -q -- "-F _dribble dribble" <<<"$(bash -c "source '$bash_dir/dribble'; complete -p dribble")" || fail "bash: dribble"
[ ! -e "$bash_dir/pp" ] || fail "bash: pp's completion is installed, though pp is not on the path"
[ "$(bash_complete dribble dribble li)" = "list" ] || fail "bash: dribble li"
[ "$(bash_complete dribble dribble export --for)" = "--format --force" ] || fail "bash: dribble export --for"
[ "$(bash_complete dribble dribble export x --format '')" = "json csv" ] || fail "bash: --format values"
[ "$(bash_complete dribble dribble find --codepage 125)" = "1250 1251 1252 1253 1254 1257" ] || fail "bash: --codepage"
# File names with blanks are completed whole, each one word.
files=$(mktemp -d)
mkdir "$files/My Data" "$files/My Data/Old Teams"
touch "$files/My Data/TEAM 008" "$files/My Data/TEAM 013"
bash_files() {  # WORD...: the file names bash completes for the last word, one a line, sorted
  (cd "$files" && bash -c 'source "$1"; shift; COMP_WORDS=("$@"); COMP_CWORD=$(($# - 1)); _dribble; printf "%s\n" "${COMPREPLY[@]}"' \
    sh "$bash_dir/dribble" "$@" | sort)
}
expected=$'My Data/Old Teams\nMy Data/TEAM 008\nMy Data/TEAM 013'
for typed in 'My\ Data/' '"My Data/' "'My Data/"; do  # as typed: escaped, or in quotes
  [ "$(bash_files dribble list "$typed")" = "$expected" ] || fail "bash: $typed completes to $(bash_files dribble list "$typed")"
done
[ "$(bash_files dribble export x -o 'My\ Data/T')" = $'My Data/TEAM 008\nMy Data/TEAM 013' ] || fail "bash: -o My\\ Data/T"
rm -rf "$files"

if command -v zsh >/dev/null; then
  zsh_dir="$prefix/share/zsh/vendor-completions"
  [ "$(zsh -fc "fpath=('$zsh_dir' \$fpath); autoload -Uz compinit; compinit -u -d '$prefix/zcompdump'; print \$_comps[dribble]")" = "_dribble" ] ||
    fail "zsh: the completions are not registered"
  # Completes as a user's Tab does, in a shell on a pseudo-terminal.
  completed=$(zsh -fc "
    zmodload zsh/zpty
    zpty shell 'zsh -f'
    zpty -w shell \"fpath=('$zsh_dir' \\\$fpath); autoload -Uz compinit; compinit -u -d '$prefix/zcompdump2'\"
    zpty -w shell \"PROMPT='>'; zstyle ':completion:*' list-prompt ''\"
    zpty -w -n shell \$'dribble li\\t\\n'
    zpty -w shell 'exit'
    zpty -r shell output '*exit*' || true
    print -r -- \$output" 2>/dev/null || true)
  grep -q "dribble list" <<<"$completed" || fail "zsh: dribble li did not complete to dribble list"
fi

if command -v fish >/dev/null; then
  fish_dir="$prefix/share/fish/vendor_completions.d"
  grep -q "^list" <<<"$(fish -c "source '$fish_dir/dribble.fish'; complete -C 'dribble li'")" || fail "fish: dribble li"
  grep -q "^csv" <<<"$(fish -c "source '$fish_dir/dribble.fish'; complete -C 'dribble export x --format '")" ||
    fail "fish: --format values"
fi

echo "manual pages and completions: every check passed"
