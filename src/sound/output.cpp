#include "sound/output.h"

namespace kavanti {
namespace {

// Each voice has all but one of its pieces queued ahead after feeding, so a few feeds a second
// keep it going through the longest frame.
constexpr Millis feedInterval = Voice::piece;

// A slice of the loopback mix plays at most one piece of each voice, so it never runs past what
// the voice has queued, and the mix stays the same however the clock is moved.
constexpr std::int64_t samplesPerSlice = Voice::piece.count() * Output::loopbackRate / 1000;

constexpr int endless = std::numeric_limits<int>::max();

} // namespace

Output::Output(Clock& clock, std::unique_ptr<AudioDevice> device)
    : clock_(clock), device_(std::move(device))
{
    if (device_->kind() == Kind::Loopback)
        mixing_ = clock.ticks(feedInterval, endless, [this](int) { flush(); });
}

Output::~Output() = default;

std::optional<Output::Source> Output::start(Decoder decoder, Rounds rounds, double volume)
{
    flush();
    std::erase_if(voices_, [](const auto& entry) { return entry.second->finished(); });
    auto voice = std::make_unique<Voice>(std::move(decoder), rounds, volume);
    if (voice->empty())
        return std::nullopt;
    voices_[++lastSource_] = std::move(voice);
    keepFed();
    return lastSource_;
}

void Output::setVolume(Source source, double volume)
{
    flush();
    if (const auto voice = voices_.find(source); voice != voices_.end())
        voice->second->setVolume(volume);
}

void Output::stop(Source source)
{
    flush();
    voices_.erase(source);
}

void Output::flush()
{
    if (device_->kind() != Kind::Loopback)
        return;
    const std::int64_t due = clock_.now().count() * loopbackRate / 1000;
    while (samplesMixed_ < due) {
        feed();
        std::vector<std::int16_t> block(std::min(due - samplesMixed_, samplesPerSlice));
        device_->mix(block);
        samplesMixed_ += std::ssize(block);
        mixed.notify(block);
    }
}

void Output::feed()
{
    for (const auto& [source, voice] : voices_)
        voice->feed();
}

/// The sound card plays on by itself, so it is fed by a tick of its own, for as long as a voice
/// has more to decode.
void Output::keepFed()
{
    if (device_->kind() == Kind::Loopback || feeding_)
        return;
    feeding_ = clock_.ticks(feedInterval, endless, [this](int) {
        feed();
        if (std::ranges::all_of(voices_,
                                [](const auto& entry) { return entry.second->decodedToEnd(); }))
            feeding_.reset();
    });
}

} // namespace kavanti
