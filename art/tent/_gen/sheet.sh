#!/bin/sh
# Contact sheet of a few tent pictures: sheet.sh OUT.png ID... (run from the repository root)
out=$1; shift
rm -rf build/sel && mkdir -p build/sel/art/tent && ln -s "$PWD/art/_shared" build/sel/art/_shared
for i in "$@"; do cp art/tent/$i.svg build/sel/art/tent/; done
./build/art-baker --sheet build/sel/art/tent "$out" --zoom ${ZOOM:-2}
