#!/bin/bash
# Writes the screen dumps of docs/screens from the key scripts in keys/:
# each language runs in a fresh directory of its own (the language and the
# observer are kept in SDATA3.DAT there), with the clock at 2026-03-20
# 12:00:00 UTC; keys/fr/ holds the French versions of the scripts that answer
# a question with a letter of the language. Usage: bash docs/screens/make_dumps.sh [path of tolmera]
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
program="${1:-$here/../../build/tolmera}"
clock="2026-03-20 12:00:00"
for language in en fr; do
  work="$(mktemp -d)"
  # The settings of the run stay in its own directory, not the user's,
  export XDG_CONFIG_HOME="$work/.config"
  # and the sight log too.
  export XDG_DATA_HOME="$work/.local/share"
  mkdir -p "$here/$language"
  (
    cd "$work"
    "$program" --keys "$here/keys/00-setup-observer.keys" --dump setup.txt --clock "$clock"
    if [ "$language" = fr ]; then
      "$program" --keys "$here/keys/00-setup-french.keys" --dump setup.txt --clock "$clock"
    fi
    for keys in "$here"/keys/*.keys; do
      name="$(basename "$keys" .keys)"
      case "$name" in 00-*) continue ;; esac
      # A script whose answers are letters of the language (the limb: U or
      # L in English, S or I in French) has its own file in keys/fr/.
      if [ "$language" = fr ] && [ -f "$here/keys/fr/$name.keys" ]; then keys="$here/keys/fr/$name.keys"; fi
      "$program" --keys "$keys" --dump "$name.txt" --clock "$clock" --printer printer.txt
      cp "$name.txt" "$here/$language/$name.txt"
    done
  )
  rm -rf "$work"
done
