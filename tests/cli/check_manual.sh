#!/usr/bin/env bash
# Installs the manual pages and shell completions of dribble and pp into a
# temporary prefix, renders every page with man, and loads each completion
# script in its shell (zsh and fish where they are installed) to complete a
# command name, an option and an option's value.
# Usage: check_manual.sh BUILD_DIR
set -euo pipefail
build=$1
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT

fail() { echo "FAIL: $*" >&2; exit 1; }

cmake --install "$build" --component manual --prefix "$prefix" >/dev/null

man1="$prefix/share/man/man1"
for page in dribble dribble-list dribble-export dribble-import dribble-find dribble-check dribble-diff pp; do
  [ -f "$man1/$page.1" ] || fail "$page.1 is not installed"
  warnings=$(MANWIDTH=80 man --warnings -l "$man1/$page.1" 2>&1 >/dev/null) || fail "man cannot render $page.1"
  [ -z "$warnings" ] || fail "$page.1: $warnings"
  text=$(MANWIDTH=80 man -l "$man1/$page.1" 2>/dev/null)
  grep -q "^NAME" <<<"$text" || fail "$page.1 has no NAME section"
  grep -q "^       $page - " <<<"$text" || fail "$page.1 does not name $page"
done
grep -q -- "--force" <<<"$(MANWIDTH=80 man -l "$man1/dribble-export.1")" || fail "dribble-export.1 lacks --force"
grep -q -- "--version" <<<"$(MANWIDTH=80 man -l "$man1/dribble.1")" || fail "dribble.1 lacks --version"
grep -q "pp u" <<<"$(MANWIDTH=80 man -l "$man1/pp.1")" || fail "pp.1 lacks its u command"

bash_dir="$prefix/share/bash-completion/completions"
bash_complete() {  # PROGRAM WORD... : what bash completes for the last word
  local program=$1
  shift
  bash -c 'source "$1"; shift; COMP_WORDS=("$@"); COMP_CWORD=$(($# - 1)); f=$(complete -p "$1" | sed "s/.*-F \([^ ]*\).*/\1/"); "$f"; echo "${COMPREPLY[*]}"' \
    sh "$bash_dir/$program" "$@"
}
grep -q -- "-F _dribble dribble" <<<"$(bash -c "source '$bash_dir/dribble'; complete -p dribble")" || fail "bash: dribble"
grep -q -- "-F _pp pp" <<<"$(bash -c "source '$bash_dir/pp'; complete -p pp")" || fail "bash: pp"
[ "$(bash_complete dribble dribble li)" = "list" ] || fail "bash: dribble li"
[ "$(bash_complete dribble dribble export --for)" = "--format --force" ] || fail "bash: dribble export --for"
[ "$(bash_complete dribble dribble export x --format '')" = "json csv" ] || fail "bash: --format values"
[ "$(bash_complete dribble dribble find --codepage 125)" = "1250 1251 1252 1253 1254 1257" ] || fail "bash: --codepage"
[ "$(bash_complete pp pp --v)" = "--version" ] || fail "bash: pp --v"
[ "$(bash_complete pp pp u)" = "u" ] || fail "bash: pp u"

if command -v zsh >/dev/null; then
  zsh_dir="$prefix/share/zsh/vendor-completions"
  [ "$(zsh -fc "fpath=('$zsh_dir' \$fpath); autoload -Uz compinit; compinit -u -d '$prefix/zcompdump'; print \$_comps[dribble] \$_comps[pp]")" = "_dribble _pp" ] ||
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
  grep -q "^--version" <<<"$(fish -c "source '$fish_dir/pp.fish'; complete -C 'pp --ve'")" || fail "fish: pp --ve"
fi

echo "manual pages and completions: every check passed"
