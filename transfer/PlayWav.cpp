/*
 * Finds a named sound in the resources folder. Its path goes to the installed player, or else to a
 * QSoundEffect owned by the application.
 */
#include "transfer/PlayWav.h"

#include <QAudioDevice>
#include <QCoreApplication>
#include <QMediaDevices>
#include <QSoundEffect>
#include <QUrl>

#include "disc/Module1.h"

namespace ModHard {

namespace {

std::function<void(const QString&)> installed;

// The effect lives until it has played (or failed to load), then goes.
void PlayThroughAudioOutput(const QString& path) {
    // With no application object, or no audio output, no effect is created.
    if (!QCoreApplication::instance() || QMediaDevices::audioOutputs().isEmpty()) return;
    auto* effect = new QSoundEffect(QCoreApplication::instance());
    // The effect is deleted on a load error or when playing stops. playingChanged also fires as
    // play starts, while isPlaying is true, so that call keeps it.
    QObject::connect(effect, &QSoundEffect::statusChanged, effect, [effect] {
        if (effect->status() == QSoundEffect::Error) effect->deleteLater();
    });
    QObject::connect(effect, &QSoundEffect::playingChanged, effect, [effect] {
        if (!effect->isPlaying()) effect->deleteLater();
    });
    effect->setSource(QUrl::fromLocalFile(path));
    effect->play();
}

}  // namespace

void PlayWAV(const QString& name) {
    const Platform::FileRef folder = Module1::GetResourceFolder();
    if (folder.IsNone()) return;
    const Platform::FileRef sound = folder.Child(name);
    if (!sound.IsRegularFile()) return;
    // When a player is installed, the system's audio output is not used at all.
    if (installed)
        installed(sound.Path());
    else
        PlayThroughAudioOutput(sound.Path());
}

void SetSoundPlayer(std::function<void(const QString&)> player) { installed = std::move(player); }

}  // namespace ModHard
