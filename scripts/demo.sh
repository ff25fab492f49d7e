#!/usr/bin/env bash
# Lays out the sample application in build/demo and lets it crash. For `make demo`.
source "$(dirname "$0")/common.sh"

app=$build/demo
rm -rf "$app"
mkdir -p "$app"
cd "$app"
cp "$build"/release/bin/*.dll "$build"/release/examples/*.{dll,exe} .

say "Enciphering examples/config.json"
"$root/scripts/encipher-config.sh" <"$root/examples/config.json" >qx_crash_reporter_config.dat

say "Running the sample host"
# Through cmd, because only a Windows parent sees all 32 bits of an exit code.
printf '@%s\r\n' sample_host.exe 'echo %errorlevel% >exit_code.txt' 'exit 0' >run.cmd
timeout 50 wine cmd /c run.cmd </dev/null | tr -d '\r' | tee output.txt ||
  die "the sample host did not run to its end"
exit_code=$(printf '0x%08X' $(($(tr -cd '0-9-' <exit_code.txt) & 0xFFFFFFFF)))
say "The host ended with exit code $exit_code"

for line in 'lumora: Upload()' 'exception *0xC0000005' 'crash info *open document'; do
  grep -q "$line" output.txt || die "the output lacks \"$line\""
done
[[ $exit_code == 0xC0000005 ]] || die "the host should have ended with its access violation"
