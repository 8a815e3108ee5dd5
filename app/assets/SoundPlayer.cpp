#include "assets/SoundPlayer.h"

#include "assets/WaveFormat.h"

#include <QAudioDevice>
#include <QAudioSink>
#include <QDebug>
#include <QMediaDevices>

namespace kelvane {

SoundPlayer::SoundPlayer(QObject* parent) : QObject(parent)
{
    m_format.setSampleRate(SoundBank::kSampleRate);
    m_format.setChannelCount(1);
    m_format.setSampleFormat(QAudioFormat::Int16);

    const QAudioDevice device = QMediaDevices::defaultAudioOutput();
    if (device.isNull()) {
        qDebug("Kelvane BlackJack: no audio output device, sounds are off");
        return;
    }
    if (!device.isFormatSupported(m_format)) {
        qDebug("Kelvane BlackJack: the audio device does not take 16-bit mono PCM, sounds are off");
        return;
    }
    m_sink = std::make_unique<QAudioSink>(device, m_format);
    connect(m_sink.get(), &QAudioSink::stateChanged, this, &SoundPlayer::OnStateChanged);
    m_available = true;
}

SoundPlayer::~SoundPlayer()
{
    if (m_sink) {
        m_sink->disconnect(this);
        m_sink->stop();
    }
}

bool SoundPlayer::available() const { return m_available; }

void SoundPlayer::Play(Sound id)
{
    if (id == Sound::Stop) {
        Stop();
        return;
    }
    emit requested(static_cast<int>(id));
    if (!m_available || id < kFirstSound || id > kLastSound) {
        return;
    }
    const QByteArray image = m_bank.WaveImage(id);
    const std::optional<WaveInfo> info = ParseWave(image);
    if (!info || info->sampleRate != m_format.sampleRate() || info->channels != 1 || info->bitsPerSample != 16) {
        return;
    }
    Stop();
    m_pcm = image.mid(info->dataOffset, info->dataSize);
    m_buffer.setData(m_pcm);
    m_buffer.open(QIODevice::ReadOnly);
    m_sink->start(&m_buffer);
}

void SoundPlayer::Stop()
{
    if (!m_sink) {
        return;
    }
    m_sink->stop();
    m_buffer.close();
}

void SoundPlayer::OnStateChanged()
{
    // A sound that has run out releases the device until the next one.
    if (m_sink->state() == QAudio::IdleState) {
        Stop();
    }
}

}  // namespace kelvane
