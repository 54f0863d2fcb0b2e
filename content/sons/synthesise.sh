#!/usr/bin/env bash
# synthesise.sh NAME OUT.mp3 — makes one demo sound with sox and encodes it with lame.
# sox -R keeps the noise the same on every run, so rebuilds give the same files.
set -euo pipefail
name=$1
out=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
synth() { sox -V1 -R -n -r 44100 -c 1 "$@"; }

case "$name" in
  intro)
    # A short rising arpeggio with a held chord: the title music.
    notes=(C4 E4 G4 C5 G4 E4 A3 C4 E4 A4 E4 C4 F3 A3 C4 F4 G3 B3 D4 G4)
    i=0
    for note in "${notes[@]}"; do
      synth "$work/n$(printf %02d $i).wav" synth 0.28 pluck "$note" fade 0 0.28 0.1 vol 0.7
      i=$((i + 1))
    done
    for note in C4 E4 G4; do synth "$work/c$note.wav" synth 2.5 pluck "$note" fade 0 2.5 1.5; done
    sox -V1 -m "$work"/cC4.wav "$work"/cE4.wav "$work"/cG4.wav "$work/chord.wav"
    sox -V1 "$work"/n*.wav "$work/chord.wav" "$work/sound.wav" reverb 40 norm -3
    ;;
  bouton1)
    synth "$work/sound.wav" synth 0.07 sine 1300 fade 0 0.07 0.06 norm -6
    ;;
  epee)
    # A metallic ring over a short burst of noise.
    synth "$work/low.wav" synth 0.6 sine 2350 fade 0 0.6 0.55
    synth "$work/high.wav" synth 0.6 sine 3170 fade 0 0.6 0.5
    synth "$work/hit.wav" synth 0.6 whitenoise fade 0 0.6 0.58 highpass 2000
    sox -V1 -m "$work/low.wav" "$work/high.wav" "$work/hit.wav" "$work/sound.wav" norm -3
    ;;
  swoosh)
    synth "$work/sound.wav" synth 0.45 pinknoise fade q 0.2 0.45 0.25 sinc 600-3000 norm -4
    ;;
  herbe[1-4])
    # A footstep on grass: a short rustle of filtered noise; the four steps differ in length and pitch.
    n=${name#herbe}
    length=0.$((90 + n * 15))
    low=$((200 + n * 60))
    synth "$work/sound.wav" synth "$length" brownnoise fade 0.005 "$length" 0.06 sinc "$low"-$((low * 8)) norm -8
    ;;
  gaz)
    # The pot's gas catching: a soft whoosh of low noise.
    synth "$work/sound.wav" synth 0.8 brownnoise fade q 0.05 0.8 0.5 sinc 80-900 norm -8
    ;;
  cuisson[12])
    # Something dropped into the boiling pot: a plop and a few bubbles, two pitches.
    n=${name#cuisson}
    synth "$work/plop.wav" synth 0.12 sine $((300 + n * 80))-$((120 + n * 40)) fade 0 0.12 0.08
    synth "$work/bubbles.wav" synth 0.5 pinknoise fade 0.05 0.5 0.3 sinc 400-1600 tremolo $((9 + n * 3)) 90 vol 0.4
    sox -V1 "$work/plop.wav" "$work/bubbles.wav" "$work/sound.wav" norm -6
    ;;
  *)
    echo "synthesise.sh: no recipe for \"$name\"" >&2
    exit 2
    ;;
esac
lame --quiet --preset cbr 96 "$work/sound.wav" "$out"
