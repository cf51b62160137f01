#!/bin/bash
# Makes the shake game's two sounds: a rattle while the halves open (start) and a
# rising two-note chime when they close again (match). Synthesised with sox, encoded
# with lame; both are small mono MP3s.
set -e
cd "$(dirname "$0")/../.."
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

# Start: four short bursts of filtered noise, like dice shaken in a cup.
for i in 1 2 3 4; do
    sox -n -r 44100 -c 1 "$tmp/b$i.wav" synth 0.07 pinknoise band $((1400 + i * 300)) 600 fade 0 0.07 0.05 gain -6
    sox -n -r 44100 -c 1 "$tmp/s$i.wav" trim 0 0.05
done
sox "$tmp"/b1.wav "$tmp"/s1.wav "$tmp"/b2.wav "$tmp"/s2.wav "$tmp"/b3.wav "$tmp"/s3.wav "$tmp"/b4.wav \
    "$tmp/start.wav" norm -3
lame --quiet -m m -b 64 "$tmp/start.wav" chains/tiskel/assets/shake_start.mp3

# Match: two bell-like notes, E6 then A6, the second one ringing out.
sox -n -r 44100 -c 1 "$tmp/n1.wav" synth 0.18 sine 1318.5 sine 2637 remix 1,2 fade 0 0.18 0.12
sox -n -r 44100 -c 1 "$tmp/n2.wav" synth 0.6 sine 1760 sine 3520 remix 1,2 fade 0 0.6 0.5
sox "$tmp/n1.wav" "$tmp/n2.wav" "$tmp/match.wav" norm -3
lame --quiet -m m -b 64 "$tmp/match.wav" chains/tiskel/assets/shake_match.mp3
