#pragma once

#include "assets/SoundBank.h"

#include <QAudioFormat>
#include <QBuffer>
#include <QByteArray>
#include <QObject>

#include <memory>

class QAudioSink;

namespace kelvane {

// Plays the built-in sounds from memory, one at a time: a new sound cuts off the
// one playing. Playback runs beside the program; no call ever waits for it. With
// no audio output device the player stays silent.
class SoundPlayer : public QObject {
    Q_OBJECT

public:
    explicit SoundPlayer(QObject* parent = nullptr);
    ~SoundPlayer() override;

    // Starts a sound; Sound::Stop stops the sound playing.
    void Play(Sound id);
    void Stop();

    // False when there is no audio output: Play then does nothing.
    bool available() const;

signals:
    // A sound was asked for, whether or not there is a device to play it on;
    // id is the sound's number in the script.
    void requested(int id);

private:
    void OnStateChanged();

    SoundBank m_bank;
    QAudioFormat m_format;
    QByteArray m_pcm;  // samples of the sound playing, alive until replaced
    QBuffer m_buffer;  // reads m_pcm while the sink plays it
    std::unique_ptr<QAudioSink> m_sink;  // declared last: destroyed before the data it reads
    bool m_available = false;
};

}  // namespace kelvane
