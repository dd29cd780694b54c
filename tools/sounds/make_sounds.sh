#!/usr/bin/env bash
# Regenerates the game's sound effects (wave/) and call-out voices (voice/) beside this
# script: the effects are synthesised with sox, the voices spoken by espeak-ng's Japanese
# voice. The results are committed; the build only copies them, so it needs neither tool.
# Needs: apt-get install -y sox espeak-ng
set -euo pipefail
cd "$(dirname "$0")"
for tool in sox espeak-ng; do
  command -v "$tool" >/dev/null || { echo "missing $tool: apt-get install -y sox espeak-ng" >&2; exit 1; }
done

rate=22050
out_fmt=(-r "$rate" -c 1 -b 16 -e signed-integer)
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
mkdir -p wave voice

# sox -R -D: repeatable noise and no dither, so a rerun gives the same files.
sx() { sox -R -D "$@"; }
synth() { sx -n "${out_fmt[@]}" "$@"; }

# ok: a soft two-note chime (E6 then A6), each note a sine with its fifth, fading out.
synth "$tmp/ok1.wav" synth 0.16 sine 1318.5 sine 1975.5 remix 1,2 channels 1 fade q 0.005 0.16 0.14 vol 0.5
synth "$tmp/ok2.wav" synth 0.30 sine 1760 sine 2637 remix 1,2 channels 1 fade q 0.005 0.30 0.27 vol 0.45
sx "$tmp/ok1.wav" "$tmp/ok2.wav" "${out_fmt[@]}" wave/ok.wav norm -3

# select: a short, soft click.
synth wave/select.wav synth 0.045 sine 2200 fade q 0.002 0.045 0.04 norm -6

# cut: a tile set down on the table: a crisp filtered noise crack over a short wooden knock.
synth "$tmp/crack.wav" synth 0.07 whitenoise vol 0.5 highpass 1800 lowpass 6000 fade q 0.001 0.07 0.065
synth "$tmp/knock.wav" synth 0.09 pluck 380 fade q 0.001 0.09 0.08 vol 0.8
sx -m "$tmp/crack.wav" "$tmp/knock.wav" "${out_fmt[@]}" wave/cut.wav norm -2

# open: a rising flourish, C6 E6 G6 C7, the last note ringing.
notes=(1046.5 1318.5 1568.0 2093.0)
parts=()
for i in 0 1 2 3; do
  len=0.07
  [ "$i" -eq 3 ] && len=0.40
  synth "$tmp/open$i.wav" synth "$len" pluck "${notes[$i]}" fade q 0.002 "$len" 0.03
  parts+=("$tmp/open$i.wav")
done
sx "${parts[@]}" "${out_fmt[@]}" wave/open.wav norm -3

# naki: a distinct two-tone call, low then high, with a square edge so it cuts through.
synth "$tmp/naki1.wav" synth 0.11 square 587.3 lowpass 3000 fade q 0.003 0.11 0.02
synth "$tmp/naki2.wav" synth 0.20 square 880 lowpass 3000 fade q 0.003 0.20 0.12
sx "$tmp/naki1.wav" "$tmp/naki2.wav" "${out_fmt[@]}" wave/naki.wav norm -5

# dora: a bright bell: a high plucked tone with an octave above, ringing out.
synth "$tmp/dora1.wav" synth 0.7 pluck 2349.3 fade q 0.001 0.7 0.6
synth "$tmp/dora2.wav" synth 0.7 sine 4698.6 fade l 0.001 0.7 0.68 vol 0.25
sx -m "$tmp/dora1.wav" "$tmp/dora2.wav" "${out_fmt[@]}" wave/dora.wav norm -3

# Call-outs: espeak-ng's Japanese voice, slightly fast and high, trimmed and normalised.
speak() {  # file text
  espeak-ng -v ja -s 190 -p 60 -a 180 -w "$tmp/voice.wav" "$2"
  sx "$tmp/voice.wav" "${out_fmt[@]}" "voice/$1" \
    silence 1 0.01 0.5% reverse silence 1 0.01 0.5% reverse norm -1
}
speak char1_ron.wav "ロン"
speak char1_pon.wav "ポン"
speak char1_chi.wav "チー"
speak char1_kan.wav "カン"
speak char1_tsu.wav "ツモ"
speak char1_rea.wav "リーチ"
speak char1_no.wav "ノーテン"
speak char1_ten.wav "テンパイ"

for f in wave/*.wav voice/*.wav; do
  printf '%-24s %6d bytes  %ss\n' "$f" "$(stat -c %s "$f")" "$(soxi -D "$f")"
done
