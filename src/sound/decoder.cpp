#include "sound/decoder.h"

#include <QFile>
#include <numeric>

namespace kavanti {
namespace {

constexpr sf_count_t framesPerRead = 4096;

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

/// Starts decoding `file` from its beginning.
SNDFILE* startDecoding(QFile& file, SF_INFO& info)
{
    file.seek(0);
    SF_VIRTUAL_IO access = fileAccess();
    // The decoder keeps a copy of `access`.
    return sf_open_virtual(&access, SFM_READ, &info, &file);
}

} // namespace

std::optional<Decoder> Decoder::open(const QString& path)
{
    auto file = std::make_unique<QFile>(path);
    if (!file->open(QIODevice::ReadOnly))
        return std::nullopt;
    SF_INFO info{};
    SNDFILE* const decoder = startDecoding(*file, info);
    if (!decoder)
        return std::nullopt;
    Decoder opened(std::move(file), decoder, info);
    if (opened.samples_ <= 0 || opened.rate_ <= 0)
        return std::nullopt;
    return opened;
}

Decoder::Decoder(std::unique_ptr<QFile> file, SNDFILE* decoder, const SF_INFO& info)
    : file_(std::move(file)), decoder_(decoder, sf_close), channels_(info.channels),
      rate_(info.samplerate), samples_(info.frames),
      frames_(static_cast<std::size_t>(framesPerRead * info.channels))
{
}

Decoder::Decoder(Decoder&&) noexcept = default;
Decoder& Decoder::operator=(Decoder&&) noexcept = default;
Decoder::~Decoder() = default;

std::size_t Decoder::read(std::span<std::int16_t> samples)
{
    // Read as floats: an MP3 can overshoot full scale, which wraps around when read as integers.
    std::size_t filled = 0;
    while (filled < samples.size()) {
        const auto wanted =
            std::min(framesPerRead, static_cast<sf_count_t>(samples.size() - filled));
        sf_count_t frames = sf_readf_float(decoder_.get(), frames_.data(), wanted);
        if (frames <= 0)
            break;
        for (auto frame = frames_.begin(); frames-- > 0; frame += channels_) {
            const double mean = std::accumulate(frame, frame + channels_, 0.0) / channels_;
            samples[filled++] = static_cast<std::int16_t>(std::clamp(mean, -1.0, 1.0) * INT16_MAX);
        }
    }
    return filled;
}

void Decoder::rewind()
{
    // A seek back leaves the decoder's filters in another state than a fresh start, which moves
    // some samples by a step; starting afresh gives every round exactly the first one's samples.
    decoder_.reset();
    SF_INFO info{};
    decoder_.reset(startDecoding(*file_, info));
}

} // namespace kavanti
