/*
 * Picks the reader for a film's sound by the first twelve bytes of the file, not by its name. The
 * yes-or-no check and the opening share one header probe, so both agree on what counts as sound.
 */
#include "operations/work/auto_sync/sound_file.h"

#include "operations/work/auto_sync/avi_sound.h"
#include "operations/work/auto_sync/wave_file.h"

namespace {

std::string riffType(const std::string& path)
{
    File file(path, "rb");
    if (!file) return std::string();
    char head[12];
    if (std::fread(head, 1, sizeof head, file.get()) != sizeof head) return std::string();
    if (std::string(head, 4) != "RIFF") return std::string();
    return std::string(head + 8, 4);
}

}  // namespace

bool isSoundFile(const std::string& path)
{
    const std::string type = riffType(path);
    return type == "WAVE" || type == "AVI ";
}

std::unique_ptr<SoundSource> openSoundSource(const std::string& path, SoundOpening& why)
{
    // Opened apart from the probe's own handle, so a file that cannot be read is told from one of
    // the wrong kind.
    File file(path, "rb");
    if (!file) {
        why = SoundOpening::CannotOpen;
        return nullptr;
    }
    const std::string type = riffType(path);
    if (type == "WAVE") return openWaveFile(std::move(file), why);
    if (type == "AVI ") return openAviSound(std::move(file), why);
    why = SoundOpening::NotSound;
    return nullptr;
}
