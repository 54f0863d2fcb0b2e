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
  plop)
    # A chat bubble popping up: a short falling drop.
    synth "$work/sound.wav" synth 0.1 sine 900-300 fade 0 0.1 0.06 norm -6
    ;;
  ting)
    # A blow glancing off a shield: a bright bell.
    synth "$work/a.wav" synth 0.7 sine 2800 fade 0 0.7 0.65
    synth "$work/b.wav" synth 0.7 sine 4100 fade 0 0.7 0.5
    sox -V1 -m "$work/a.wav" "$work/b.wav" "$work/sound.wav" norm -4
    ;;
  buisson[0-2])
    # Leaves brushed aside: a short swell of bright noise, three lengths and pitches.
    n=${name#buisson}
    length=0.$((30 + n * 6))
    low=$((900 + n * 250))
    synth "$work/sound.wav" synth "$length" pinknoise fade q 0.08 "$length" 0.2 sinc "$low"-$((low * 5)) tremolo $((14 + n * 4)) 50 norm -8
    ;;
  coup[12])
    # A blow: a thud of low noise, two weights.
    n=${name#coup}
    synth "$work/sound.wav" synth 0.$((12 + n * 4)) brownnoise fade 0 0.$((12 + n * 4)) 0.1 sinc 60-$((500 + n * 300)) norm -4
    ;;
  foret|foret2|prairie|vent)
    # Ambiences of a few seconds that the world plays one after another: rustling leaves, grass, wind.
    case "$name" in
      foret) synth "$work/sound.wav" synth 4 pinknoise sinc 300-3000 tremolo 0.7 60 fade 0.5 4 0.8 norm -14 ;;
      foret2) synth "$work/sound.wav" synth 4 brownnoise sinc 150-1800 tremolo 1.3 50 fade 0.5 4 0.8 norm -14 ;;
      prairie) synth "$work/sound.wav" synth 4 pinknoise sinc 2000-7000 tremolo 9 40 fade 0.5 4 0.8 norm -18 ;;
      vent) synth "$work/sound.wav" synth 4 brownnoise sinc 80-600 tremolo 0.4 80 fade 0.5 4 0.8 norm -12 ;;
    esac
    ;;
  lkstrk_musique[23] | lkstrk_combat[1-4])
    # Short tunes: calm plucked arpeggios, or fast low square notes for combat.
    case "$name" in
      lkstrk_musique2) notes=(C4 E4 G4 E4 F4 A4 C5 A4 G4 B4 D5 B4 C5 G4 E4 C4) wave=pluck length=0.3 ;;
      lkstrk_musique3) notes=(A3 C4 E4 C4 D4 F4 A4 F4 E4 G4 B4 G4 A4 E4 C4 A3) wave=pluck length=0.3 ;;
      lkstrk_combat1) notes=(D3 D3 F3 D3 G3 D3 A3 G3 D3 D3 F3 D3 C4 A3 G3 F3) wave=square length=0.18 ;;
      lkstrk_combat2) notes=(E3 E3 G3 E3 A3 E3 B3 A3 E3 E3 G3 E3 D4 B3 A3 G3) wave=square length=0.18 ;;
      lkstrk_combat3) notes=(C3 C3 D#3 C3 F3 C3 G3 F3 C3 C3 D#3 C3 A#3 G3 F3 D#3) wave=square length=0.18 ;;
      lkstrk_combat4) notes=(A2 A2 C3 A2 D3 A2 E3 D3 A2 A2 C3 A2 G3 E3 D3 C3) wave=square length=0.18 ;;
    esac
    i=0
    for note in "${notes[@]}"; do
      synth "$work/n$(printf %02d $i).wav" synth "$length" "$wave" "$note" fade 0 "$length" 0.08 vol 0.5
      i=$((i + 1))
    done
    sox -V1 "$work"/n*.wav "$work/sound.wav" norm -6
    ;;
  attaque)
    # A creature's lunge: a rising squelch.
    synth "$work/sound.wav" synth 0.3 sawtooth 180-420 fade 0 0.3 0.2 lowpass 1200 norm -6
    ;;
  mort)
    # A creature's end: a falling groan.
    synth "$work/sound.wav" synth 0.8 sawtooth 300-70 fade 0 0.8 0.5 lowpass 900 norm -6
    ;;
  touche)
    # A creature hit: a short wet slap.
    synth "$work/sound.wav" synth 0.15 pinknoise fade 0 0.15 0.12 sinc 200-1500 norm -5
    ;;
  course)
    # A creature's run, looped while it moves: soft squishy steps.
    synth "$work/step.wav" synth 0.12 brownnoise fade 0.005 0.12 0.08 sinc 100-900
    synth "$work/gap.wav" trim 0 0.13
    sox -V1 "$work/step.wav" "$work/gap.wav" "$work/step.wav" "$work/gap.wav" "$work/sound.wav" norm -10
    ;;
  *)
    echo "synthesise.sh: no recipe for \"$name\"" >&2
    exit 2
    ;;
esac
lame --quiet --preset cbr 96 "$work/sound.wav" "$out"
