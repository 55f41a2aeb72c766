#!/usr/bin/env bash
# Checks the rules of docs/DESIGN.md that a search can check. Each rule prints
# what breaks it; the script fails when any does. scripts/test.sh runs it.
set -uo pipefail
cd "$(dirname "$0")/.."
failed=0
rule() {  # rule "what must hold" OUTPUT: fails when OUTPUT is not empty
  if [ -n "$2" ]; then
    printf 'broken: %s\n%s\n' "$1" "$2"
    failed=1
  else
    printf 'holds: %s\n' "$1"
  fi
}
SUBSYSTEMS='assistants|pages|urls|filters|preview|publish|tools|spell'

rule "the settings, text and editor layers include no subsystem and nothing of app/ (the editor's two feature files aside)" \
  "$(grep -rnE "#include[[:space:]]*[<\"](\.\./)*(app|$SUBSYSTEMS)/" src/settings src/text src/editor |
     grep -vE '^src/editor/(appearance/appearance|find/find)_feature\.cpp:')"

rule "src/app includes no subsystem (features and command-line modes are lists of names)" \
  "$(grep -rnE "#include[[:space:]]*[<\"](\.\./)*($SUBSYSTEMS)/" src/app)"

rule "twips appear only where Orbent.ini is read and written (settings/program_options.*)" \
  "$(grep -rliE 'twip' src | grep -v '^src/settings/program_options\.')"

rule "nothing under src/ refers to tests/" \
  "$(grep -rnE '(^|[^a-z_])tests/' src --include=CMakeLists.txt --include='*.cmake' --include='*.cpp' --include='*.h')"

# Records kept in Program (program.state<T>()) hold data, never widgets.
records=""
for type in $(grep -rhoE 'state<[A-Za-z_:]+>' src | sed 's/state<\(.*\)>/\1/' | sort -u); do
  file=$(grep -rlE "^(struct|class) $type\b" src | head -1)
  [ -n "$file" ] || continue
  body=$(awk -v t="$type" '$0 ~ "^(struct|class) " t "( |\\{|$)" {on=1} on {print} on && /^};/ {exit}' "$file")
  hits=$(grep -nE 'QPointer|QWidget|Dialog\*|Window\*|QTimer' <<<"$body")
  [ -z "$hits" ] || records+="$type ($file): $hits"$'\n'
done
rule "records kept in Program hold no widget or timer" "$records"

rule "no message box or file dialog is opened past the Prompter" \
  "$(grep -rnE 'QMessageBox::(information|warning|critical|question)|QFileDialog::get|QInputDialog::get|QColorDialog::getColor|QFontDialog::getFont' src |
     grep -v '^src/settings/qt_prompter\.')"

rule "tests wait for a condition, not for a fixed time (waitUntil, tests/support/wait.h)" \
  "$(grep -rnE 'qWait\([0-9]{2,}\)' tests)"

exit $failed
