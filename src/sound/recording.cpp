#include "sound/recording.h"

#include <QFile>
#include <numeric>
#include <sndfile.h>

namespace kavanti {
namespace {

QFile& fileFrom(void* user)
{
    return *static_cast<QFile*>(user);
}

/// Reads through QFile, which also reaches the assets inside a phone's package.
SF_VIRTUAL_IO fileAccess()
{
    return {
        .get_filelen = [](void* user) -> sf_count_t { return fileFrom(user).size(); },
        .seek = [](sf_count_t offset, int whence, void* user) -> sf_count_t {
            QFile& file = fileFrom(user);
            if (whence != SEEK_SET)
                offset += whence == SEEK_CUR ? file.pos() : file.size();
            return offset >= 0 && file.seek(offset) ? offset : -1;
        },
        .read = [](void* data, sf_count_t count, void* user) -> sf_count_t {
            return fileFrom(user).read(static_cast<char*>(data), count);
        },
        .write = nullptr,
        .tell = [](void* user) -> sf_count_t { return fileFrom(user).pos(); },
    };
}

} // namespace

std::optional<Recording> decode(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    SF_VIRTUAL_IO access = fileAccess();
    SF_INFO info{};
    const std::unique_ptr<SNDFILE, decltype(&sf_close)> decoder(
        sf_open_virtual(&access, SFM_READ, &info, &file), sf_close);
    if (!decoder)
        return std::nullopt;

    // Read as floats: an MP3 can overshoot full scale, which wraps around when read as integers.
    constexpr sf_count_t framesPerRead = 4096;
    Recording recording{.samples = {}, .rate = info.samplerate};
    std::vector<float> block(framesPerRead * info.channels);
    for (sf_count_t frames = 0;
         (frames = sf_readf_float(decoder.get(), block.data(), framesPerRead)) > 0;) {
        for (auto frame = block.begin(); frames-- > 0; frame += info.channels) {
            const double mean = std::accumulate(frame, frame + info.channels, 0.0) / info.channels;
            recording.samples.push_back(
                static_cast<std::int16_t>(std::clamp(mean, -1.0, 1.0) * INT16_MAX));
        }
    }
    if (recording.samples.empty())
        return std::nullopt;
    return recording;
}

} // namespace kavanti
