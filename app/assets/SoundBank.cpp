#include "assets/SoundBank.h"

#include "assets/WaveFormat.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <random>
#include <vector>

namespace kelvane {
namespace {

using Track = std::vector<float>;
constexpr double kRate = SoundBank::kSampleRate;
constexpr double kTau = 2.0 * std::numbers::pi;

void Ensure(Track& t, std::size_t n)
{
    if (t.size() < n) {
        t.resize(n, 0.0f);
    }
}

std::size_t At(double seconds) { return static_cast<std::size_t>(std::max(0.0, seconds) * kRate); }

double Frequency(int midiNote) { return 440.0 * std::pow(2.0, (midiNote - 69) / 12.0); }

// Attack-then-exponential-decay envelope with a short release at the end, so that
// no note starts or stops with a click.
double Envelope(double t, double length, double attack, double decay)
{
    if (t < 0 || t >= length) {
        return 0.0;
    }
    const double rise = t < attack ? t / attack : 1.0;
    const double fall = decay > 0 ? std::exp(-(t - std::min(t, attack)) / decay) : 1.0;
    const double release = std::min(1.0, (length - t) / 0.012);
    return rise * fall * release;
}

enum class Timbre { Sine, Bell, Brass, Soft, Buzz };

// One note of a timbre; slideTo (Hz, 0 for none) glides the pitch over the note.
void Note(Track& track, double start, double length, double freq, double amp, Timbre timbre, double decay,
          double slideTo = 0.0)
{
    const std::size_t first = At(start);
    const std::size_t count = At(length);
    Ensure(track, first + count);
    double phase = 0.0;
    for (std::size_t i = 0; i < count; ++i) {
        const double t = static_cast<double>(i) / kRate;
        const double f = slideTo > 0 ? freq * std::pow(slideTo / freq, t / length) : freq;
        double v = 0.0;
        switch (timbre) {
        case Timbre::Sine:
            v = std::sin(phase);
            break;
        case Timbre::Soft:
            v = std::sin(phase) + 0.25 * std::sin(2 * phase) + 0.08 * std::sin(3 * phase);
            break;
        case Timbre::Bell:
            // Partials of a small bell, the upper ones dying away faster.
            v = std::sin(phase) + 0.5 * std::sin(2.0 * phase) * std::exp(-t * 6)
                + 0.3 * std::sin(3.01 * phase) * std::exp(-t * 10) + 0.18 * std::sin(4.2 * phase) * std::exp(-t * 16);
            break;
        case Timbre::Brass: {
            // Harmonics that open up after the attack, with a gentle vibrato.
            const double open = std::min(1.0, t / 0.06);
            for (int h = 1; h <= 8; ++h) {
                v += std::sin(h * phase) / h * (h == 1 ? 1.0 : open * std::pow(0.82, h));
            }
            v *= 0.75;
            break;
        }
        case Timbre::Buzz:
            for (int h = 1; h <= 11; h += 2) {
                v += std::sin(h * phase) / h;
            }
            for (int h = 2; h <= 8; h += 2) {
                v += 0.4 * std::sin(h * phase) / h;
            }
            break;
        }
        const double vibrato = timbre == Timbre::Brass ? 1.0 + 0.004 * std::sin(kTau * 5.5 * t) : 1.0;
        phase += kTau * f * vibrato / kRate;
        const double attack = timbre == Timbre::Soft ? 0.08 : (timbre == Timbre::Brass ? 0.025 : 0.004);
        track[first + i] += static_cast<float>(amp * v * Envelope(t, length, attack, decay));
    }
}

// A burst of noise through a band filter (two one-pole stages): card and chip noises.
void Noise(Track& track, std::mt19937& rng, double start, double length, double amp, double lowHz, double highHz,
           double decay, double attack = 0.001)
{
    std::uniform_real_distribution<double> white(-1.0, 1.0);
    const std::size_t first = At(start);
    const std::size_t count = At(length);
    Ensure(track, first + count);
    const double aLow = std::exp(-kTau * highHz / kRate);  // low-pass at highHz
    const double aHigh = std::exp(-kTau * lowHz / kRate);  // high-pass at lowHz
    double lp = 0.0;
    double slow = 0.0;
    for (std::size_t i = 0; i < count; ++i) {
        const double t = static_cast<double>(i) / kRate;
        lp = (1 - aLow) * white(rng) + aLow * lp;
        slow = (1 - aHigh) * lp + aHigh * slow;
        const double band = lp - slow;
        track[first + i] += static_cast<float>(amp * 3.0 * band * Envelope(t, length, attack, decay));
    }
}

// A hard little click: a few high partials that ring for milliseconds.
void Click(Track& track, double start, double amp, double pitch, double ring)
{
    Note(track, start, ring * 6, pitch, amp, Timbre::Sine, ring);
    Note(track, start, ring * 5, pitch * 1.47, amp * 0.6, Timbre::Sine, ring * 0.8);
    Note(track, start, ring * 4, pitch * 2.31, amp * 0.4, Timbre::Sine, ring * 0.6);
}

Track Fanfare()
{
    Track t;
    const struct {
        double at;
        double len;
        int note;
    } line[] = {{0.00, 0.20, 67}, {0.18, 0.20, 72}, {0.36, 0.20, 76}, {0.54, 0.42, 79},
                {0.98, 0.16, 76}, {1.14, 0.16, 79}};
    for (const auto& n : line) {
        Note(t, n.at, n.len + 0.05, Frequency(n.note), 0.45, Timbre::Brass, 0.5);
        Note(t, n.at, n.len + 0.05, Frequency(n.note - 12), 0.18, Timbre::Brass, 0.5);
    }
    for (const int n : {60, 64, 67, 72, 76}) {
        Note(t, 1.30, 1.30, Frequency(n), 0.24, Timbre::Brass, 0.7);
    }
    // Timpani-like thumps under the start and the final chord.
    Note(t, 0.0, 0.5, Frequency(43), 0.5, Timbre::Sine, 0.15);
    Note(t, 1.30, 0.9, Frequency(36), 0.6, Timbre::Sine, 0.25);
    Note(t, 1.30, 1.3, Frequency(84), 0.10, Timbre::Bell, 0.4);
    return t;
}

Track Riffle(std::mt19937& rng)
{
    Track t;
    // The two halves of the deck fall together: quick flaps that speed up, then
    // the bridge pushes the cards square.
    double at = 0.02;
    double gap = 0.022;
    for (int i = 0; i < 42; ++i) {
        const double loud = 0.35 + 0.25 * std::sin(i / 42.0 * std::numbers::pi);
        Noise(t, rng, at, 0.018, loud, 1500, 7000, 0.004);
        Noise(t, rng, at, 0.012, loud * 0.5, 150, 900, 0.004);
        at += gap * (0.85 + 0.3 * std::uniform_real_distribution<double>(0, 1)(rng));
        gap = std::max(0.010, gap * 0.975);
    }
    Noise(t, rng, at + 0.03, 0.22, 0.45, 300, 3000, 0.08, 0.04);
    Noise(t, rng, at + 0.24, 0.05, 0.5, 200, 2500, 0.012);
    return t;
}

Track ChipClack(std::mt19937& rng)
{
    Track t;
    Click(t, 0.0, 0.55, 3400, 0.008);
    Noise(t, rng, 0.0, 0.03, 0.35, 2000, 9000, 0.006);
    Click(t, 0.055, 0.4, 2900, 0.007);
    Noise(t, rng, 0.055, 0.025, 0.25, 2000, 9000, 0.005);
    Click(t, 0.095, 0.2, 3100, 0.006);
    Ensure(t, At(0.24));
    return t;
}

Track CardSnap(std::mt19937& rng, bool dealer)
{
    Track t;
    if (dealer) {
        // The card slides over the felt before it lands.
        Noise(t, rng, 0.0, 0.09, 0.22, 600, 4000, 0.2, 0.05);
        Noise(t, rng, 0.085, 0.06, 0.8, 900, 5000, 0.012);
        Noise(t, rng, 0.085, 0.05, 0.35, 80, 500, 0.015);
        Ensure(t, At(0.18));
    } else {
        Noise(t, rng, 0.0, 0.025, 0.3, 1500, 7000, 0.01, 0.008);
        Noise(t, rng, 0.02, 0.05, 0.85, 1200, 6500, 0.009);
        Noise(t, rng, 0.02, 0.04, 0.3, 100, 700, 0.012);
        Ensure(t, At(0.08));
    }
    return t;
}

Track Bust()
{
    Track t;
    Note(t, 0.0, 0.95, 330, 0.5, Timbre::Buzz, 0.9, 82);
    Note(t, 0.0, 0.95, 333, 0.3, Timbre::Buzz, 0.9, 83);
    return t;
}

Track Lose()
{
    Track t;
    Note(t, 0.0, 0.22, Frequency(55), 0.5, Timbre::Soft, 0.4);
    Note(t, 0.2, 0.32, Frequency(50), 0.5, Timbre::Soft, 0.25);
    return t;
}

Track DoubleLoss()
{
    Track t;
    Note(t, 0.00, 0.26, Frequency(59), 0.45, Timbre::Soft, 0.4);
    Note(t, 0.26, 0.26, Frequency(55), 0.45, Timbre::Soft, 0.4);
    Note(t, 0.52, 0.26, Frequency(52), 0.45, Timbre::Soft, 0.4);
    Note(t, 0.78, 0.72, Frequency(47), 0.5, Timbre::Soft, 0.45, Frequency(43));
    Note(t, 0.78, 0.72, Frequency(35), 0.25, Timbre::Soft, 0.45, Frequency(31));
    return t;
}

Track Push()
{
    Track t;
    Note(t, 0.0, 0.75, Frequency(76), 0.45, Timbre::Bell, 0.35);
    Note(t, 0.0, 0.75, Frequency(64), 0.15, Timbre::Sine, 0.35);
    Note(t, 0.7, 0.8, Frequency(72), 0.45, Timbre::Bell, 0.4);
    Note(t, 0.7, 0.8, Frequency(60), 0.15, Timbre::Sine, 0.4);
    return t;
}

Track Win()
{
    Track t;
    Note(t, 0.0, 0.45, Frequency(84), 0.4, Timbre::Bell, 0.2);
    Note(t, 0.07, 0.45, Frequency(88), 0.4, Timbre::Bell, 0.2);
    return t;
}

Track DoubleWin()
{
    Track t;
    const int notes[] = {72, 76, 79, 84, 88};
    for (int i = 0; i < 5; ++i) {
        Note(t, i * 0.09, 1.0, Frequency(notes[i]), 0.32, Timbre::Bell, 0.35);
    }
    Note(t, 0.45, 0.9, Frequency(91), 0.3, Timbre::Bell, 0.35);
    Note(t, 0.45, 0.9, Frequency(96), 0.15, Timbre::Bell, 0.3);
    return t;
}

Track Blackjack()
{
    Track t;
    const int notes[] = {67, 72, 76, 79};
    for (int i = 0; i < 4; ++i) {
        Note(t, i * 0.1, 0.16, Frequency(notes[i]), 0.45, Timbre::Brass, 0.4);
    }
    for (const int n : {72, 76, 79, 84}) {
        Note(t, 0.42, 0.6, Frequency(n), 0.24, Timbre::Brass, 0.45);
    }
    Note(t, 0.42, 0.6, Frequency(96), 0.18, Timbre::Bell, 0.25);
    return t;
}

Track ExitChord()
{
    Track t;
    for (const int n : {53, 60, 64, 69, 72}) {
        Note(t, 0.0, 2.0, Frequency(n), 0.2, Timbre::Soft, 1.2);
    }
    return t;
}

Track TutorError()
{
    Track t;
    Note(t, 0.0, 0.28, Frequency(76), 0.42, Timbre::Soft, 0.3);
    Note(t, 0.26, 0.45, Frequency(72), 0.42, Timbre::Soft, 0.3);
    return t;
}

Track TutorPing()
{
    Track t;
    Note(t, 0.0, 0.8, Frequency(88), 0.4, Timbre::Sine, 0.22);
    Note(t, 0.0, 0.6, Frequency(100), 0.1, Timbre::Sine, 0.12);
    return t;
}

Track Synthesize(Sound id)
{
    std::mt19937 rng(static_cast<unsigned>(id) * 7919u);
    switch (id) {
    case Sound::Fanfare: return Fanfare();
    case Sound::Shuffle: return Riffle(rng);
    case Sound::Chips: return ChipClack(rng);
    case Sound::PlayerCard: return CardSnap(rng, false);
    case Sound::DealerCard: return CardSnap(rng, true);
    case Sound::Bust: return Bust();
    case Sound::Lose: return Lose();
    case Sound::DoubleLoss: return DoubleLoss();
    case Sound::Push: return Push();
    case Sound::Win: return Win();
    case Sound::DoubleWin: return DoubleWin();
    case Sound::Blackjack: return Blackjack();
    case Sound::ExitQuestion: return ExitChord();
    case Sound::TutorError: return TutorError();
    case Sound::TutorRecommendation: return TutorPing();
    default: return {};
    }
}

// Scales the track to a common peak, rounds off both ends and converts to 16 bits.
std::vector<qint16> ToPcm(const Track& track, double peak)
{
    float loudest = 0.0f;
    for (const float v : track) {
        loudest = std::max(loudest, std::abs(v));
    }
    const double gain = loudest > 0 ? peak / loudest : 0.0;
    const std::size_t fade = At(0.004);
    std::vector<qint16> pcm(track.size());
    for (std::size_t i = 0; i < track.size(); ++i) {
        double edge = 1.0;
        if (i < fade) {
            edge = static_cast<double>(i) / fade;
        } else if (track.size() - i <= fade) {
            edge = static_cast<double>(track.size() - i - 1) / fade;
        }
        const double v = std::clamp(track[i] * gain * edge, -1.0, 1.0);
        pcm[i] = static_cast<qint16>(std::lround(v * 32767.0));
    }
    return pcm;
}

double PeakFor(Sound id)
{
    switch (id) {
    case Sound::Shuffle:
    case Sound::Chips:
    case Sound::PlayerCard:
    case Sound::DealerCard: return 0.55;  // table noises sit under the music
    case Sound::ExitQuestion:
    case Sound::TutorRecommendation: return 0.45;  // soft prompts
    default: return 0.62;
    }
}

}  // namespace

QByteArray SoundBank::WaveImage(Sound id)
{
    if (id < kFirstSound || id > kLastSound) {
        return {};
    }
    const auto found = m_cache.find(id);
    if (found != m_cache.end()) {
        return found->second;
    }
    const std::vector<qint16> pcm = ToPcm(Synthesize(id), PeakFor(id));
    QByteArray image = BuildWave(pcm, kSampleRate);
    m_cache.emplace(id, image);
    return image;
}

}  // namespace kelvane
